// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The least-cost assignment of a column of its own to every row of a table
// of costs (the Hungarian method), for the lower bounds that give each
// switch a crate of its own.
#pragma once

#include <span>

// The least total of cost[row * columns + col] over an assignment of a
// column of its own to every row (rows <= columns); `never` or more when
// every assignment takes a cost of `never` or more. Safe from several
// threads at once.
int leastAssignment(std::span<const int> cost, int rows, int columns, int never);

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A double quote whose closing quote was lost: the quoted text runs on to the
// next double quote, and every item after it shifts. The checker names that
// quote as the cause and folds what follows from it into one finding.
#pragma once

#include <cstddef>
#include <vector>

#include "checker/check_context.h"

// Looks for the first quoted item that runs over the end of its line, or that
// was closed by a quote meant to open the next item; when there is one, the
// findings from `out[from]` on that lie after it are folded into its own.
void foldLostQuote(CheckContext& cx, std::vector<Finding>& out, std::size_t from);

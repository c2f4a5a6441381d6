// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Whether two paths name one file, so that a recording is never written
// over a file the same run reads (a script, a level set).
#pragma once

#include <string>

// True when both exist and are one file (links followed), or when neither
// exists yet and they spell the same place.
bool sameFile(const std::string& a, const std::string& b);

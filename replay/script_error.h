// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A script that cannot be run as written: the runner stops with exit 2.
#pragma once

#include <stdexcept>
#include <string>

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

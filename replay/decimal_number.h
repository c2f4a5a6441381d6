// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Reading and writing a decimal number such as a random draw ("0.25", "-0",
// "5e-1") the same way on every platform the script runner is built for, and
// with a decimal point whatever the C library's locale: a windowed program
// takes the user's, which may write a comma.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The whole of `text` as a double: an optional minus sign, digits with at
// most one decimal point (at least one digit), and an optional exponent
// ("e" or "E", an optional sign, digits). Nothing else is accepted: no
// leading plus or space, no hexadecimal, no "inf" or "nan", and no value too
// small or too large to be a double. Rounded to nearest.
std::optional<double> parseDecimal(std::string_view text);

// A text that parseDecimal reads back as exactly `x` (17 significant digits
// are always enough for a double).
std::string decimalText(double x);

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "replay/decimal_number.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether `text` has the shape described in the header.
bool wellFormed(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// The C library's decimal point in the locale of the moment.
std::string_view localePoint()
{
    return std::localeconv()->decimal_point;
}

// `text` with its first `from` made `to`.
std::string swapped(std::string text, std::string_view from, std::string_view to)
{
    if (from != to)
        if (const std::size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::optional<double> parseDecimal(std::string_view text)
{
    if (!wellFormed(text)) return std::nullopt;
    // strtod accepts more than the shape checked above, but never less; it
    // reads the point the locale writes.
    const std::string copy = swapped(std::string(text), ".", localePoint());
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    // Out of range: overflow to infinity, or a non-zero number that came out
    // as zero. A subnormal result stands, as it is a double.
    if (std::isinf(value)) return std::nullopt;
    if (errno == ERANGE && value == 0.0) return std::nullopt;
    return value;
}

std::string decimalText(double x)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.17g", x);
    return swapped(text, localePoint(), ".");
}

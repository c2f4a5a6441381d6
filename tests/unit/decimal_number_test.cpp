// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The script runner's decimal numbers: the portable reading takes the same
// random draws as the standard library's from_chars does here, rounded alike,
// so that every build of brimvale-script reads a script's draws the same.
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "replay/decimal_number.h"
#include "tests/support/comma_locale.h"

namespace {

std::optional<double> fromChars(const char* text)
{
    double value = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A random draw: a number with 0 <= x < 1 (NaN fails both comparisons).
bool isDraw(const std::optional<double>& x)
{
    return x && *x >= 0.0 && *x < 1.0;
}

}  // namespace

TEST(DecimalNumber, TakesTheSameDrawsAsFromChars)
{
    const char* const cases[] = {
        // draws
        "0", "0.5", ".5", "5.", "-0", "-0.25e-1", "0.999999999999999999", "0.1", "0.30000000000000004", "5e-1",
        "5E-1", "25e-2", "0.0000000000000000000000001", "1e-310", "0e999999", "000.75",
        // numbers, not draws
        "1", "1e+0", "123456789012345678901234567890", "1e308", "-0.5",
        // neither (from_chars reads inf and nan; they are no draws either)
        "", "-", ".", "+0.5", " 0.5", "0.5 ", "0,5", "0x0.8p0", "0x1", "inf", "-inf", "nan", "infinity", "1e",
        "1e+", "e5", "--1", "0.5.5", "1e5.5", "1e-400", "1e309", "-1e309", "0.5x", "1_0",
    };
    for (const char* text : cases) {
        const std::optional<double> expected = fromChars(text);
        const std::optional<double> got = parseDecimal(text);
        EXPECT_EQ(isDraw(got), isDraw(expected)) << '"' << text << '"';
        if (got && expected) {
            EXPECT_EQ(std::memcmp(&*got, &*expected, sizeof(double)), 0)
                << '"' << text << "\": " << *got << " vs " << *expected;
        }
    }
}

TEST(DecimalNumber, ReadsTheValuesScriptsUse)
{
    EXPECT_EQ(parseDecimal("0.25"), 0.25);
    EXPECT_EQ(parseDecimal("0"), 0.0);
    EXPECT_TRUE(std::signbit(*parseDecimal("-0")));
    EXPECT_EQ(parseDecimal("0.8"), 0.8);
    EXPECT_EQ(parseDecimal("0.5x"), std::nullopt);
}

// A windowed program takes the user's locale, where a comma may be the
// decimal point: draws are still written and read with a point.
TEST(DecimalNumber, APointInEveryLocale)
{
    std::string point, written;
    std::optional<double> read, comma_read;
    if (!inCommaLocale([&] {
            point = std::localeconv()->decimal_point;
            written = decimalText(0.54674671184193613);
            read = parseDecimal("0.25");
            comma_read = parseDecimal("0,25");
        }))
        GTEST_SKIP() << "no comma locale named in BRIMVALE_COMMA_LOCALE";
    ASSERT_EQ(point, ",");
    EXPECT_EQ(written, "0.54674671184193613");
    EXPECT_EQ(read, 0.25);
    EXPECT_EQ(comma_read, std::nullopt);
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A tile code: the text a level-set row gives for one cell of one layer.
// Proper codes are two decimal digits ("00".."99"); a malformed row can leave
// any one- or two-character text, or the empty text, and the game must carry
// such a cell without misreading it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// The numeric values a code can spell, "00".."99": the whole code space of
// the level-set format. "00" is no tile; every other value is one.
constexpr int kCodeValues = 100;

class Code {
public:
    // The empty text: what cells 225..255 hold. Equal to no two-digit code.
    constexpr Code() = default;
    // A literal code such as "18": the tile names and the rules' tables are written so.
    constexpr Code(const char (&s)[3]) : bits_(pack(s[0], s[1], 2)) {}

    // The code for a number 0..99, always two characters ("05", never "5").
    static constexpr Code of(int value)
    {
        Code c;
        c.bits_ = pack(static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10), 2);
        return c;
    }
    // Up to the first two characters of a text; any character outside ASCII
    // is kept as '?', which no rule tests for.
    static Code fromText(std::string_view s)
    {
        // Two ASCII characters: what a level set holds in almost every cell.
        if (s.size() >= 2 && static_cast<unsigned char>(s[0]) < 0x80 && static_cast<unsigned char>(s[1]) < 0x80) {
            Code c;
            c.bits_ = pack(s[0], s[1], 2);
            return c;
        }
        return fromOtherText(s);
    }

    // The number the leading digits spell: "09" is 9, "7x" is 7, "" and "x7" are 0.
    constexpr int value() const { return static_cast<int>(bits_ >> kValueShift); }
    // True for the hundred proper codes "00".."99".
    constexpr bool isTwoDigit() const { return (bits_ & kTwoDigitBit) != 0; }
    constexpr int length() const { return static_cast<int>((bits_ >> kLengthShift) & 3); }
    std::string text() const
    {
        std::string s;
        if (length() >= 1) s += first();
        if (length() == 2) s += second();
        return s;
    }

    // One compare of the whole packed word: the rules test codes in every
    // pass over the board.
    friend constexpr bool operator==(Code x, Code y) { return x.bits_ == y.bits_; }

private:
    // The characters and the length, with the numeric value and the
    // two-digit test worked out once when the code is made. Characters past
    // the length are zero, so equal texts give equal words.
    static constexpr int kLengthShift = 16;
    static constexpr std::uint32_t kTwoDigitBit = 1u << 18;
    static constexpr int kValueShift = 24;

    static constexpr bool digit(char c) { return c >= '0' && c <= '9'; }
    static constexpr int valueOf(char a, char b, int len)
    {
        if (len == 0 || !digit(a)) return 0;
        if (len == 2 && digit(b)) return (a - '0') * 10 + (b - '0');
        return a - '0';
    }
    static constexpr std::uint32_t pack(char a, char b, int len)
    {
        const bool twoDigit = len == 2 && digit(a) && digit(b);
        return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
               static_cast<std::uint32_t>(len) << kLengthShift | (twoDigit ? kTwoDigitBit : 0u) |
               static_cast<std::uint32_t>(valueOf(a, b, len)) << kValueShift;
    }
    static Code fromOtherText(std::string_view s);
    constexpr char first() const { return static_cast<char>(bits_ & 0xFF); }
    constexpr char second() const { return static_cast<char>((bits_ >> 8) & 0xFF); }

    std::uint32_t bits_ = 0;
};

// Writes the code's text in double quotes ("31", "7x", ""), so that test
// failures and diagnostics show which code they mean.
std::ostream& operator<<(std::ostream& out, Code c);

// The picture a code shows: its numeric value for a proper code "01".."99",
// else 0, which the view draws as a plain black square.
constexpr int pictureOf(Code c) { return c.isTwoDigit() ? c.value() : 0; }

// A tile code: the text a level-set row gives for one cell of one layer.
// Proper codes are two decimal digits ("00".."99"); a malformed row can leave
// any one- or two-character text, or the empty text, and the game must carry
// such a cell without misreading it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Code {
public:
    // The empty text: what cells 225..255 hold. Equal to no two-digit code.
    constexpr Code() = default;
    // A literal code such as "18"; lets rules read `lv1[t] == "18"`.
    constexpr Code(const char (&s)[3]) : a_(s[0]), b_(s[1]), len_(2) {}

    // The code for a number 0..99, always two characters ("05", never "5").
    static constexpr Code of(int value)
    {
        Code c;
        c.a_ = static_cast<char>('0' + value / 10);
        c.b_ = static_cast<char>('0' + value % 10);
        c.len_ = 2;
        return c;
    }
    // Up to the first two characters of a text; any character outside ASCII
    // is kept as '?', which no rule tests for.
    static Code fromText(std::string_view s);

    // The number the leading digits spell: "09" is 9, "7x" is 7, "" and "x7" are 0.
    constexpr int value() const
    {
        if (len_ == 0 || !digit(a_)) return 0;
        if (len_ == 2 && digit(b_)) return (a_ - '0') * 10 + (b_ - '0');
        return a_ - '0';
    }
    // True for the hundred proper codes "00".."99".
    constexpr bool isTwoDigit() const { return len_ == 2 && digit(a_) && digit(b_); }
    constexpr int length() const { return len_; }
    std::string text() const
    {
        std::string s;
        if (len_ >= 1) s += a_;
        if (len_ == 2) s += b_;
        return s;
    }

    friend constexpr bool operator==(Code x, Code y)
    {
        return x.len_ == y.len_ && x.a_ == y.a_ && x.b_ == y.b_;
    }

private:
    static constexpr bool digit(char c) { return c >= '0' && c <= '9'; }

    char a_ = 0;
    char b_ = 0;
    std::uint8_t len_ = 0;
};

// The picture a code shows: its numeric value for a proper code "01".."99",
// else 0, which the view draws as a plain black square.
constexpr int pictureOf(Code c) { return c.isTwoDigit() ? c.value() : 0; }

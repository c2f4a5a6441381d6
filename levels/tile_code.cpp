// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "levels/tile_code.h"

#include <ostream>

// Builds codes from texts that do not start with two ASCII characters, taking at most two
// characters and packing them with their count; also prints codes in quotes.
Code Code::fromOtherText(std::string_view s)
{
    std::size_t pos = 0;
    auto next = [&]() -> char {
        const auto byte = static_cast<unsigned char>(s[pos]);
        if (byte < 0x80) {
            ++pos;
            return static_cast<char>(byte);
        }
        // Skip the whole UTF-8 sequence of a non-ASCII character.
        ++pos;
        while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
        return '?';
    };
    char first = 0;
    char second = 0;
    int len = 0;
    if (pos < s.size()) {
        first = next();
        len = 1;
    }
    if (pos < s.size()) {
        second = next();
        len = 2;
    }
    Code c;
    // A three-byte character followed by "7" is packed as '?', '7' and 2; an empty text packs to
    // zero, equal to Code().
    c.bits_ = pack(first, second, len);
    return c;
}

std::ostream& operator<<(std::ostream& out, Code c)
{
    return out << '"' << c.text() << '"';
}

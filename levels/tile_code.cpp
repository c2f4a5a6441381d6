#include "levels/tile_code.h"

Code Code::fromText(std::string_view s)
{
    Code c;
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
    if (pos < s.size()) {
        c.a_ = next();
        c.len_ = 1;
    }
    if (pos < s.size()) {
        c.b_ = next();
        c.len_ = 2;
    }
    return c;
}

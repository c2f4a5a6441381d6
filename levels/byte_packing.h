// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Whole numbers and draws packed into bytes, for what keeps many positions:
// the solver's table and the timeline of the level in play. Readers trust
// their bytes: they read only what a writer here wrote.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Seven bits a byte, the high bit set on every byte but the last.
inline void putVarint(std::uint64_t v, Bytes& out)
{
    while (v >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(v));
}

// The same into memory the caller has room in (ten bytes at most); returns
// where it ends.
inline std::uint8_t* putVarint(std::uint64_t v, std::uint8_t* at)
{
    while (v >= 0x80) {
        *at++ = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    *at++ = static_cast<std::uint8_t>(v);
    return at;
}

inline std::uint64_t getVarint(const std::uint8_t*& data)
{
    std::uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = *data++;
        v |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return v;
    }
}

// Small numbers of either sign in few bytes.
inline std::uint32_t zigzag(int v) { return (static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31); }
inline int unzigzag(std::uint64_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    return static_cast<int>(u >> 1) ^ -static_cast<int>(u & 1);
}

// Eight bytes as they are: a generator's state, or a draw bit for bit.
inline void putWord(std::uint64_t v, Bytes& out)
{
    std::uint8_t bytes[8];
    for (int k = 0; k < 8; ++k) bytes[k] = static_cast<std::uint8_t>(v >> (8 * k));
    out.insert(out.end(), bytes, bytes + 8);
}

inline std::uint64_t getWord(const std::uint8_t*& data)
{
    std::uint64_t v = 0;
    for (int k = 0; k < 8; ++k) v |= static_cast<std::uint64_t>(*data++) << (8 * k);
    return v;
}

inline void putDraw(double x, Bytes& out)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    putWord(bits, out);
}

inline double getDraw(const std::uint8_t*& data)
{
    const std::uint64_t bits = getWord(data);
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

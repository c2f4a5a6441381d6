// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A set of board cells (0..224) as bits: which cells a move touched, which
// cells of a position differ from the level's start.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "levels/grid.h"

class CellSet {
public:
    static CellSet all()
    {
        CellSet s;
        for (int cell = 0; cell < kGridCells; ++cell) s.add(cell);
        return s;
    }

    void add(int cell) { words_[cell >> 6] |= std::uint64_t{1} << (cell & 63); }
    bool has(int cell) const { return (words_[cell >> 6] >> (cell & 63)) & 1; }
    bool empty() const { return (words_[0] | words_[1] | words_[2] | words_[3]) == 0; }
    int size() const
    {
        return std::popcount(words_[0]) + std::popcount(words_[1]) + std::popcount(words_[2]) + std::popcount(words_[3]);
    }
    void clear() { words_ = {}; }

    CellSet operator|(const CellSet& other) const
    {
        CellSet s;
        for (int w = 0; w < 4; ++w) s.words_[w] = words_[w] | other.words_[w];
        return s;
    }
    bool operator==(const CellSet&) const = default;

    // Calls f(cell) for every cell of the set, in increasing order.
    template <class F>
    void forEach(F f) const
    {
        for (int w = 0; w < 4; ++w)
            for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1) f(w * 64 + std::countr_zero(bits));
    }

private:
    std::array<std::uint64_t, 4> words_{};
};

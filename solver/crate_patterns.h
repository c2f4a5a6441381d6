// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Tables of exact moves for a few crates alone with the character, for the
// lower bound of a level whose way out opens only while every crate stands
// on a switch of one colour (a crate puzzle).
//
// A table holds, for every placement of k crates (one, two or three) and the
// character in the relaxed room (what never opens shut, everything else
// open), the least moves that bring those crates onto switches of the colour
// with the character in one of its laser cells, and then to an exit. Any
// route of the real level, with every other crate taken away, is a route of
// that small room of the same length: the other crates only ever stand in the
// way, and a push of one of them becomes a plain step. So the largest entry
// over every k of the crates on the board is a lower bound on the moves still
// needed, and it counts the walking between pushes that a bound by pushes
// alone leaves out. An entry with no way at all means that those crates can
// never all reach switches: no position with them there can be won.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "levels/grid.h"

class CratePatterns {
public:
    static constexpr int kNever = INT_MAX / 4;

    struct Room {
        std::array<bool, kGridCells> closed{};          // what the character never enters
        std::array<bool, kGridCells> closedToCrates{};  // where a crate never goes
        std::array<bool, kGridCells> stuck{};           // a crate there is never pushed again
        std::vector<int> switches;                      // where every crate must stand at once
        // The laser cells of the colour, each with the least walk from it to
        // an exit, taken while every switch holds a crate.
        std::vector<std::pair<int, int>> gates;
    };

    // No table yet: deepen() makes them, one crate more each time.
    explicit CratePatterns(Room room);

    // Makes the table for one crate more than the largest so far (three at
    // most), unless it would take more than `maxEntries` entries of a byte;
    // false when it makes none.
    bool deepen(std::size_t maxEntries);

    // The largest table's bound for the crates at `crates` (every crate on
    // the board, all of which must reach switches) and the character at
    // `character`: at least this many moves, or kNever. 0 when there is no
    // table for as few crates.
    int estimate(const std::vector<int>& crates, int character) const;

    // How many crates the largest table is for.
    int most() const { return static_cast<int>(tables_.size()); }
    std::size_t memoryBytes() const;

private:
    static constexpr std::uint8_t kUnreached = 255;
    static constexpr std::uint8_t kFarthest = 254;  // this many moves or more

    std::size_t rank(const int* sorted, int k) const;

    Room room_;

    int cells_ = 0;                       // the relaxed room's open cells
    std::array<int, kGridCells> index_{};  // a board cell's place among them, or -1
    std::vector<int> cellAt_;
    // tables_[k - 1][rank of the k crates' places * cells_ + the character's place]
    std::vector<std::vector<std::uint8_t>> tables_;
};

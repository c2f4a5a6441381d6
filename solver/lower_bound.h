// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A lower bound on the moves a position still needs to win, worked out once
// from the level's board by the rules, for a search that tries the most
// promising positions first and still finds a shortest win.
//
// Two things are counted, and the larger is the bound:
// - the character's way to an exit or credits token over the board relaxed
//   to what can never open (walls, and only where nothing could destroy
//   them), one move a step, nothing for what ice or a pipe adds to a move;
// - on a level without ice where one character and nothing else moves crates
//   or stands on switches: for a colour of hold lasers that stands across
//   every way out, the walk to the first crate pushed, the pushes that bring
//   a crate onto every free switch of that colour at once (each crate on one
//   switch, at its relaxed pushing distance; a crate frozen in place by
//   walls and other frozen crates serves only the switch it stands on), then
//   the walk from beside a switch to the exit;
// - where that colour has a switch for every crate, so that every crate must
//   stand on one of them at once, the exact moves of every two or three of
//   the crates alone with the character (crate_patterns.h), walking between
//   the pushes included.
// A colour whose switches the crates can no longer all reach, or a position
// whose character can reach no exit at all, can never be won: the bound is
// kNever, and a search drops the position.
#pragma once

#include <array>
#include <climits>
#include <memory>
#include <vector>

#include "levels/cell_set.h"
#include "play/game_state.h"
#include "solver/crate_patterns.h"

class LowerBound {
public:
    static constexpr int kNever = INT_MAX / 4;

    // `start` is the level as loaded: where its hold lasers return to.
    explicit LowerBound(const Board& start);

    // At least this many moves win from the position of board b (at least 1,
    // since a position a search keeps is not won yet), or kNever.
    int estimate(const Board& b) const;

    // Counts three crates at a time with the character where two were
    // counted (crate_patterns.h): a table that takes a moment to make and
    // pays only on a level whose search is long.
    void deepen();

    // The memory of its tables.
    std::size_t memoryBytes() const;

private:
    struct Colour {
        std::vector<int> switches;
        std::vector<std::vector<int>> crateDistance;  // per switch: pushes from every cell
        std::array<int, kGridCells> exitDistance{};   // with this colour's lasers closed
        int afterLastPush = 0;  // the least walk to the exit from beside one of its switches
        // Where the colour has a switch for every crate of the start.
        std::unique_ptr<CratePatterns> patterns;
    };

    int crateBound(const Board& b, int character) const;
    // Whether the crate at `crate` can never be pushed again: shut in along
    // both axes by walls and crates that are frozen too (those in `holding`
    // taken as frozen).
    bool frozen(const Board& b, int crate, CellSet holding) const;

    std::array<int, kGridCells> exitDistance_{};
    std::array<bool, kGridCells> closedToCrates_{};  // what never lets a crate, or the character, in
    std::array<bool, kGridCells> stuckFloor_{};      // sticky and anti-character floor: a crate there stays
    std::vector<std::array<int, kGridCells>> walk_;   // walk_[from][to]: the character's least moves
    std::vector<Colour> colours_;
    int crates_ = 0;  // at the start
};

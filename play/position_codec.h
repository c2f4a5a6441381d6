// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Positions packed into a few bytes, so that a search can keep millions of
// them and a timeline an hour of play: the values of play/play_position.h,
// then the cells of each layer that differ from the level's start. Equal
// positions pack to equal bytes.
//
// Packing and restoring look only at the cells they are told may differ: a
// search knows them, since every change of a cell is drawn through the view.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "levels/cell_set.h"
#include "play/game_state.h"
#include "play/play_position.h"

using PlayValues = std::array<int, std::size(kPlayValues)>;

// A position taken apart: what a search restores into a live game.
struct Position {
    Board board;
    PlayValues values{};
    CellSet changed;  // the cells where a layer differs from the start
};

class PositionCodec {
public:
    // Every position is stored as its difference from `start`, the level's
    // board as loaded.
    explicit PositionCodec(const Board& start);

    // The position of g, packed into `out` (which is cleared first); cells
    // outside `mayDiffer` must be as at the start.
    void pack(const GameState& g, const CellSet& mayDiffer, std::vector<std::uint8_t>& out) const;
    // The position packed at `data`; returns where its bytes end.
    const std::uint8_t* unpack(const std::uint8_t* data, Position& p) const;
    // The start as a position.
    Position start() const;

    // Makes g's position p; cells outside `mayDiffer` must already be as in p.
    static void restore(GameState& g, const CellSet& mayDiffer, const Position& p);
    // Whether g's position is p; cells outside `mayDiffer` must be as in p.
    static bool holds(const GameState& g, const CellSet& mayDiffer, const Position& p);
    static PlayValues valuesOf(const GameState& g);

    // The codes of the level by number, as positions store them: "00".."99"
    // at their values, then the malformed codes of the start. A number takes
    // two bytes when `wide()`.
    int indexOf(Code c) const;
    Code codeAt(int index) const { return codes_[static_cast<std::size_t>(index)]; }
    bool wide() const { return wide_; }
    const Board& startBoard() const { return start_; }

private:
    void packLayer(const std::uint8_t* cells, int n, const std::array<Code, kCells>& layer,
                   std::vector<std::uint8_t>& out) const;
    const std::uint8_t* unpackLayer(const std::uint8_t* data, std::array<Code, kCells>& layer, CellSet& changed) const;

    Board start_;
    // The codes a board can hold, by index: "00".."99" at their values, then
    // the malformed codes of the level's start (the rules make no new ones).
    std::vector<Code> codes_;
    bool wide_ = false;  // more than 256 codes: two bytes each
};

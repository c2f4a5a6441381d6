// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the drawing tools touch, worked out on the codes alone: the cells of
// a rectangle or a selection of any shape, the area a bucket fill takes, and
// the stamp a brush paints with (a tile, or a block copied from a level),
// turned and mirrored.
#pragma once

#include <bitset>
#include <vector>

#include "editor/level_set.h"
#include "editor/tile_turns.h"

// How the board is shown: the bucket and Select Same go by what a cell looks
// like in the view in use.
enum class LayerView { Both, FloorOnly, ObjectsOverDimmedFloor };

// The layer a tile is painted on: the one the catalogue gives it ("00", no
// object, erases objects).
Layer paintLayer(Code code);

// The cells on the straight line from `a` to `b`, both included: a fast
// drag still paints every cell it passes.
std::vector<int> lineCells(int a, int b);

struct CellRect {
    int top, left, bottom, right;  // inclusive, clamped to the board

    // The rectangle with corners `a` and `b`, in either order.
    static CellRect spanning(int a, int b);
    bool contains(int cell) const;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

std::vector<int> rectangleCells(const CellRect& rect);

// A set of cells of any shape: a selection.
struct CellMask {
    std::bitset<kGridCells> cells;

    static CellMask of(const CellRect& rect);
    bool contains(int cell) const { return cells[static_cast<std::size_t>(cell)]; }
    bool empty() const { return cells.none(); }
    // The smallest rectangle holding every cell (of a mask that has one).
    CellRect bounds() const;
    std::vector<int> list() const;
    bool operator==(const CellMask&) const = default;
};

// What a cell looks like in `view`: cells that look alike have equal keys.
int looksOf(const StoredLevel& level, LayerView view, int cell);

// The cells joined to `start` through neighbours up, down, left and right
// that look as `start` does in `view`, `start` first; only cells of
// `within` when it is given (none when `start` is outside it).
std::vector<int> floodByLooks(const StoredLevel& level, LayerView view, int start, const CellMask* within = nullptr);
// Every cell of the board that looks as `start` does in `view`.
CellMask sameLooks(const StoredLevel& level, LayerView view, int start);

// A block of both layers of a level, cut or copied, or one tile: the stamp
// a brush paints with. A cell whose code is not a proper one (a cell outside
// a selection's shape, the other layer of a tile, or one the file left
// malformed) is never put: the cell under it stays as it is.
struct BoardClip {
    int width = 0;
    int height = 0;
    std::vector<Code> codes[2];  // row by row
    bool empty() const { return width == 0; }
    // Whether cell (row, col) of the block puts a code on either layer.
    bool puts(int row, int col) const;
    friend bool operator==(const BoardClip&, const BoardClip&) = default;
};

// The tile alone, on the layer it is painted on.
BoardClip tileStamp(Code code);
BoardClip copyCells(const StoredLevel& level, const CellRect& rect);
// The cells of `mask` within its bounds; the others put nothing.
BoardClip copyCells(const StoredLevel& level, const CellMask& mask);
// The block turned or mirrored, every tile in it pointing the turned way.
BoardClip turned(const BoardClip& clip, Turn turn);

// The puts that stamp `clip` with its top-left at (top, left), which may lie
// off the board, less what falls off it.
std::vector<CellPut> stampPuts(const BoardClip& clip, int top, int left);
// The cells of `mask` that `clip` puts a code on, placed so.
CellMask stampMask(const BoardClip& clip, int top, int left);
// The stamp repeated over `cells`, one copy's top-left on `origin`: what a
// shape fill or a bucket fill with a block puts.
std::vector<CellPut> patternPuts(const BoardClip& clip, const std::vector<int>& cells, int origin);
// What cutting or clearing leaves: grass with no object.
std::vector<CellPut> clearPuts(const std::vector<int>& cells);

// A selection turned in place about its middle: the puts that clear where
// it was and stamp it turned, and where it is then.
struct TurnedSelection {
    std::vector<CellPut> puts;
    CellMask selection;
};
TurnedSelection turnSelection(const StoredLevel& level, const CellMask& selection, Turn turn);

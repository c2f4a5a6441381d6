// What the drawing tools touch, worked out on the codes alone: the cells of
// a rectangle, the area a flood fill takes, and a block of cells copied
// from one level to be pasted into another.
#pragma once

#include <vector>

#include "editor/level_set.h"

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

// The cells joined to `start` through neighbours up, down, left and right
// that hold the same code as `start` on `layer`, `start` first.
std::vector<int> floodArea(const StoredLevel& level, Layer layer, int start);

// A block of both layers of a level, cut or copied.
struct BoardClip {
    int width = 0;
    int height = 0;
    std::vector<Code> codes[2];  // row by row
    bool empty() const { return width == 0; }
};

BoardClip copyCells(const StoredLevel& level, const CellRect& rect);

// The puts that paste `clip` with its top-left at `at`, less what falls off
// the board. A copied cell without a proper code (one the file left
// malformed) is not pasted: the cell under it stays as it is.
std::vector<CellPut> pastePuts(const BoardClip& clip, int at);
// What cutting leaves: grass with no object.
std::vector<CellPut> clearPuts(const CellRect& rect);

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/board_tools.h"
#include "levels/tiles.h"

#include <algorithm>
#include <cstdlib>

// Works out which cells a drawing tool touches and which codes go in them, leaving the level
// itself unchanged. A cell is one number, row * kSide + col, and lines, rectangles, fills and
// masks are lists or bit sets of such numbers. A tile or a copied block becomes a BoardClip, which
// can be turned and is then laid out as a list of CellPut, either once or as a repeating pattern.
// Codes that fail isTwoDigit() act as holes in a clip and give no put. A code the catalogue does
// not know counts as an object.
Layer paintLayer(Code code)
{
    const TileInfo* tile = findTile(code);
    return tile ? tile->layer : Layer::Object;
}

std::vector<int> lineCells(int a, int b)
{
    int r = a / kSide, c = a % kSide;
    const int r1 = b / kSide, c1 = b % kSide;
    const int dr = std::abs(r1 - r), dc = std::abs(c1 - c);
    const int sr = r < r1 ? 1 : -1, sc = c < c1 ? 1 : -1;
    std::vector<int> cells{a};
    // Bresenham's line, stepping one row or one column at a time so that
    // the cells touch by a side.
    int error = dc - dr;
    // Each pass moves one row or one column, so a line has dr + dc + 1 cells. From row 0, column 0
    // to row 2, column 2 the error runs 0, -2, 0, -2, 0 and the cells are (0,0), (0,1), (1,1),
    // (1,2), (2,2).
    while (r != r1 || c != c1) {
        // Once one coordinate has arrived only the other may step; otherwise the line could
        // overshoot its end and the loop would not stop there.
        if (c != c1 && (r == r1 || 2 * error > -dr)) {
            error -= dr;
            c += sc;
        } else {
            error += dc;
            r += sr;
        }
        cells.push_back(r * kSide + c);
    }
    return cells;
}

CellRect CellRect::spanning(int a, int b)
{
    const int rowA = a / kSide, rowB = b / kSide, colA = a % kSide, colB = b % kSide;
    return {std::min(rowA, rowB), std::min(colA, colB), std::max(rowA, rowB), std::max(colA, colB)};
}

bool CellRect::contains(int cell) const
{
    const int row = cell / kSide, col = cell % kSide;
    return row >= top && row <= bottom && col >= left && col <= right;
}

std::vector<int> rectangleCells(const CellRect& rect)
{
    std::vector<int> cells;
    for (int row = rect.top; row <= rect.bottom; ++row)
        for (int col = rect.left; col <= rect.right; ++col) cells.push_back(row * kSide + col);
    return cells;
}

CellMask CellMask::of(const CellRect& rect)
{
    CellMask mask;
    for (const int cell : rectangleCells(rect)) mask.cells.set(static_cast<std::size_t>(cell));
    return mask;
}

CellRect CellMask::bounds() const
{
    // Starts inside out, so that the first cell sets all four sides. A mask with no cells gives
    // these values back, and its width and height are then negative: callers need at least one
    // cell.
    CellRect r{kSide, kSide, -1, -1};
    for (const int cell : list()) {
        r.top = std::min(r.top, cell / kSide);
        r.bottom = std::max(r.bottom, cell / kSide);
        r.left = std::min(r.left, cell % kSide);
        r.right = std::max(r.right, cell % kSide);
    }
    return r;
}

std::vector<int> CellMask::list() const
{
    std::vector<int> out;
    for (int cell = 0; cell < kGridCells; ++cell)
        if (contains(cell)) out.push_back(cell);
    return out;
}

int looksOf(const StoredLevel& level, LayerView view, int cell)
{
    const Code floor = codesOf(level, Layer::Floor)[cell], object = codesOf(level, Layer::Object)[cell];
    switch (view) {
    case LayerView::Both: return displayPicture(floor, object);
    case LayerView::FloorOnly: return pictureOf(floor);
    case LayerView::ObjectsOverDimmedFloor: break;
    }
    // Both layers show: the dimmed floor and the object over it.
    return pictureOf(floor) << 8 | pictureOf(object);
}

std::vector<int> floodByLooks(const StoredLevel& level, LayerView view, int start, const CellMask* within)
{
    if (within && !within->contains(start)) return {};
    const int match = looksOf(level, view, start);
    std::bitset<kGridCells> seen;
    std::vector<int> area{start};
    seen.set(static_cast<std::size_t>(start));
    // The result doubles as the queue of a breadth-first search: cells before `next` have had
    // their neighbours looked at, the rest are waiting. It is walked by index because push_back
    // may move the vector's storage.
    for (std::size_t next = 0; next < area.size(); ++next) {
        const int cell = area[next];
        const int row = cell / kSide, col = cell % kSide;
        const int neighbours[4][2] = {{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}};
        for (const auto& [r, c] : neighbours) {
            // Checked as row and column, not as a cell number: the cell after the last column
            // would otherwise be the first one of the next row, and the fill would leak round the
            // edge.
            if (r < 0 || r >= kSide || c < 0 || c >= kSide) continue;
            const int n = r * kSide + c;
            if (seen[static_cast<std::size_t>(n)] || (within && !within->contains(n))) continue;
            if (looksOf(level, view, n) != match) continue;
            // Marked when queued rather than when visited, so a cell reached from two sides enters
            // the list once.
            seen.set(static_cast<std::size_t>(n));
            area.push_back(n);
        }
    }
    return area;
}

CellMask sameLooks(const StoredLevel& level, LayerView view, int start)
{
    CellMask mask;
    const int match = looksOf(level, view, start);
    for (int cell = 0; cell < kGridCells; ++cell)
        if (looksOf(level, view, cell) == match) mask.cells.set(static_cast<std::size_t>(cell));
    return mask;
}

bool BoardClip::puts(int row, int col) const
{
    const auto at = static_cast<std::size_t>(row * width + col);
    return codes[0][at].isTwoDigit() || codes[1][at].isTwoDigit();
}

BoardClip tileStamp(Code code)
{
    BoardClip clip{1, 1, {{Code()}, {Code()}}};
    // The other layer keeps an empty code, so painting an object leaves the floor below it alone,
    // and the reverse.
    clip.codes[static_cast<int>(paintLayer(code))][0] = code;
    return clip;
}

BoardClip copyCells(const StoredLevel& level, const CellRect& rect)
{
    BoardClip clip;
    clip.width = rect.width();
    clip.height = rect.height();
    for (const int cell : rectangleCells(rect))
        for (int layer = 0; layer < 2; ++layer) clip.codes[layer].push_back(level.layer[layer][cell]);
    return clip;
}

BoardClip copyCells(const StoredLevel& level, const CellMask& mask)
{
    // Copies the whole bounding rectangle, then blanks what lies outside the mask. Clip positions
    // count from the corner of the bounds: with top 3, left 5 and width 4, the cell at row 4,
    // column 7 is at 1 * 4 + 2 = 6.
    BoardClip clip = copyCells(level, mask.bounds());
    const CellRect r = mask.bounds();
    for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col)
            if (!mask.contains(row * kSide + col))
                for (auto& layer : clip.codes) layer[static_cast<std::size_t>((row - r.top) * clip.width + col - r.left)] = Code();
    return clip;
}

BoardClip turned(const BoardClip& clip, Turn turn)
{
    const bool across = turn == Turn::Clockwise || turn == Turn::Anticlockwise;
    BoardClip out;
    out.width = across ? clip.height : clip.width;
    out.height = across ? clip.width : clip.height;
    for (int layer = 0; layer < 2; ++layer) {
        out.codes[layer].resize(clip.codes[layer].size());
        for (int r = 0; r < clip.height; ++r)
            for (int c = 0; c < clip.width; ++c) {
                int tr = r, tc = c;
                switch (turn) {
                case Turn::MirrorLeftRight: tc = clip.width - 1 - c; break;
                case Turn::MirrorUpDown: tr = clip.height - 1 - r; break;
                // In a block 3 wide and 2 tall, the top-right cell (0,2) goes to row 2, column 2 -
                // 1 - 0 = 1, the bottom right of a block 2 wide and 3 tall. Its index is reckoned
                // with the new width: 2 * 2 + 1 = 5.
                case Turn::Clockwise: tr = c, tc = clip.height - 1 - r; break;
                case Turn::Anticlockwise: tr = clip.width - 1 - c, tc = r; break;
                }
                const Code code = clip.codes[layer][static_cast<std::size_t>(r * clip.width + c)];
                out.codes[layer][static_cast<std::size_t>(tr * out.width + tc)] = turnedCode(code, turn);
            }
    }
    return out;
}

std::vector<CellPut> stampPuts(const BoardClip& clip, int top, int left)
{
    std::vector<CellPut> puts;
    // Skips the part of the clip above the board: with top at -2, r starts at 2, which lands on
    // board row 0. Columns work the same way, so a clip overhanging a side is cut off there and
    // does not run into the next row.
    for (int r = std::max(0, -top); r < clip.height && top + r < kSide; ++r) {
        for (int c = std::max(0, -left); c < clip.width && left + c < kSide; ++c) {
            const int cell = (top + r) * kSide + left + c;
            for (const Layer layer : kLayers) {
                const Code code = clip.codes[static_cast<int>(layer)][static_cast<std::size_t>(r * clip.width + c)];
                if (code.isTwoDigit()) puts.push_back({layer, cell, code});
            }
        }
    }
    return puts;
}

CellMask stampMask(const BoardClip& clip, int top, int left)
{
    CellMask mask;
    for (const CellPut& put : stampPuts(clip, top, left)) mask.cells.set(static_cast<std::size_t>(put.cell));
    return mask;
}

std::vector<CellPut> patternPuts(const BoardClip& clip, const std::vector<int>& cells, int origin)
{
    std::vector<CellPut> puts;
    // In C++ the remainder of a negative number is negative or zero, and cells may lie above or
    // left of `origin`. One column to the left with a clip 3 wide gives -1, then (-1 + 3) % 3 = 2,
    // the clip's last column. The clip must not be empty, as its size is the divisor.
    const auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
    for (const int cell : cells) {
        const int r = wrap(cell / kSide - origin / kSide, clip.height), c = wrap(cell % kSide - origin % kSide, clip.width);
        for (const Layer layer : kLayers) {
            const Code code = clip.codes[static_cast<int>(layer)][static_cast<std::size_t>(r * clip.width + c)];
            if (code.isTwoDigit()) puts.push_back({layer, cell, code});
        }
    }
    return puts;
}

std::vector<CellPut> clearPuts(const std::vector<int>& cells)
{
    std::vector<CellPut> puts;
    for (const int cell : cells) {
        puts.push_back({Layer::Floor, cell, tile::Grass});
        puts.push_back({Layer::Object, cell, tile::None});
    }
    return puts;
}

TurnedSelection turnSelection(const StoredLevel& level, const CellMask& selection, Turn turn)
{
    const CellRect from = selection.bounds();
    const BoardClip clip = turned(copyCells(level, selection), turn);
    // Turned about its middle: a block wider than tall moves by half the
    // difference, and in from an edge it would reach past, so that no tile
    // falls off the board.
    const int top = std::clamp(from.top + (from.height() - clip.height) / 2, 0, kSide - clip.height);
    // A selection 4 wide and 2 tall at row 5, column 5 turns into one 2 wide and 4 tall at row 4,
    // column 6. The halves round towards zero in both directions, so turning back returns to the
    // same corner unless the clamp moved it.
    const int left = std::clamp(from.left + (from.width() - clip.width) / 2, 0, kSide - clip.width);
    TurnedSelection out{{}, stampMask(clip, top, left)};
    std::vector<int> leftBehind;
    // Clears only the cells that the turned block does not put a code on, so the two lists of puts
    // never name the same cell.
    for (const int cell : selection.list())
        if (!out.selection.contains(cell)) leftBehind.push_back(cell);
    out.puts = clearPuts(leftBehind);
    for (const CellPut& put : stampPuts(clip, top, left)) out.puts.push_back(put);
    return out;
}

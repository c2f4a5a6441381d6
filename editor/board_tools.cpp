/*
 * Works out which cells a drawing action covers and which codes it would put there, without
 * changing a level. A cell is one number, row * kSide + column, which the functions split and
 * rebuild as needed. rectangleCells sets the row-by-row order that copyCells stores and pastePuts
 * reads back. pastePuts and clearPuts return their changes as CellPut lists for the caller to
 * apply.
 */
#include "editor/board_tools.h"
#include "levels/tiles.h"

#include <algorithm>
#include <cstdlib>

// A code that the catalogue lacks falls to the object layer.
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
    while (r != r1 || c != c1) {
        // The two end tests keep either coordinate from passing its target. From cell 0 to cell 32
        // (row 2, column 2), error goes 0, -2, 0, -2, 0 and the cells are 0, 1, 16, 17, 32.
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

std::vector<int> floodArea(const StoredLevel& level, Layer layer, int start)
{
    const auto& codes = codesOf(level, layer);
    const Code match = codes[start];
    std::vector<bool> seen(kGridCells, false);
    std::vector<int> area{start};
    seen[start] = true;
    // area is both the result and the queue. The loop goes by index because push_back may move the
    // elements, and cells are marked as seen when queued so that none enters twice.
    for (std::size_t next = 0; next < area.size(); ++next) {
        const int cell = area[next];
        const int row = cell / kSide, col = cell % kSide;
        const int neighbours[4][2] = {{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}};
        for (const auto& [r, c] : neighbours) {
            // Row and column are tested apart: cells 14 and 15 are consecutive numbers but lie at
            // opposite ends of two rows.
            if (r < 0 || r >= kSide || c < 0 || c >= kSide) continue;
            const int n = r * kSide + c;
            if (!seen[n] && codes[n] == match) {
                seen[n] = true;
                area.push_back(n);
            }
        }
    }
    return area;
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

std::vector<CellPut> pastePuts(const BoardClip& clip, int at)
{
    std::vector<CellPut> puts;
    const int top = at / kSide, left = at % kSide;
    // Both loops stop at the edge of the board. A clip 3 wide pasted at cell 14 lands with its
    // first column alone, yet the index still steps by the full clip.width.
    for (int r = 0; r < clip.height && top + r < kSide; ++r) {
        for (int c = 0; c < clip.width && left + c < kSide; ++c) {
            const int cell = (top + r) * kSide + left + c;
            for (const Layer layer : kLayers) {
                const Code code = clip.codes[static_cast<int>(layer)][static_cast<std::size_t>(r * clip.width + c)];
                if (code.isTwoDigit()) puts.push_back({layer, cell, code});
            }
        }
    }
    return puts;
}

std::vector<CellPut> clearPuts(const CellRect& rect)
{
    std::vector<CellPut> puts;
    for (const int cell : rectangleCells(rect)) {
        puts.push_back({Layer::Floor, cell, tile::Grass});
        puts.push_back({Layer::Object, cell, tile::None});
    }
    return puts;
}

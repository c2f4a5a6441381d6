// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The drawing tools' geometry: rectangles, bucket fills by looks, selections
// of any shape, stamps copied, turned and repeated.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/board_tools.h"
#include "editor/new_level.h"

namespace {

// A level whose floor is drawn by a picture of 15 strings of 15 letters:
// '.' grass "21", '#' wall-coloured floor "44", '~' "69".
StoredLevel floorFrom(const std::vector<std::string>& picture)
{
    // Rows below the picture keep the floor of a new level, which is the grass "21"; the flood
    // fill cases count on that.
    StoredLevel level = newLevel("f");
    for (std::size_t r = 0; r < picture.size(); ++r)
        for (std::size_t c = 0; c < picture[r].size(); ++c) {
            const char ch = picture[r][c];
            codesOf(level, Layer::Floor)[r * kSide + c] = ch == '#' ? Code("44") : ch == '~' ? Code("69") : Code("21");
        }
    return level;
}

std::vector<int> sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

TEST(Rectangle, SpansItsCornersInEitherOrder)
{
    struct Case {
        int a, b;
        CellRect want;
        std::size_t cells;
    };
    // A cell is row * 15 + column, so 16 is (1,1) and 48 is (3,3), which span 3 x 3 = 9 cells.
    // Cells 17 and 29 are (1,2) and (1,14): 13 cells in one row. The expected rectangles are
    // written top, left, bottom, right.
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0}, 1},
        {16, 48, {1, 1, 3, 3}, 9},
        {48, 16, {1, 1, 3, 3}, 9},
        {14, 210, {0, 0, 14, 14}, 225},   // top-right to bottom-left
        {224, 0, {0, 0, 14, 14}, 225},
        {17, 29, {1, 2, 1, 14}, 13},      // one row
    };
    for (const Case& c : cases) {
        const CellRect r = CellRect::spanning(c.a, c.b);
        EXPECT_EQ(r.top, c.want.top) << c.a << "-" << c.b;
        EXPECT_EQ(r.left, c.want.left) << c.a << "-" << c.b;
        EXPECT_EQ(r.bottom, c.want.bottom) << c.a << "-" << c.b;
        EXPECT_EQ(r.right, c.want.right) << c.a << "-" << c.b;
        const std::vector<int> cells = rectangleCells(r);
        EXPECT_EQ(cells.size(), c.cells) << c.a << "-" << c.b;
        for (int cell : cells) EXPECT_TRUE(r.contains(cell)) << cell;
    }
}

TEST(Stroke, ADragPaintsEveryCellItPassesThrough)
{
    const std::pair<int, int> drags[] = {{0, 0}, {0, 14}, {14, 0}, {0, 224}, {224, 0}, {3, 200}, {100, 107}, {7, 217}};
    for (const auto& [a, b] : drags) {
        const std::vector<int> cells = lineCells(a, b);
        EXPECT_EQ(cells.front(), a);
        EXPECT_EQ(cells.back(), b);
        // Going by sides only, a line needs one cell for each row and column crossed, plus the
        // first: from 3, which is (0,3), to 200, which is (13,5), that is 13 + 2 + 1 = 16 cells.
        const int rows = std::abs(a / kSide - b / kSide), cols = std::abs(a % kSide - b % kSide);
        EXPECT_EQ(cells.size(), static_cast<std::size_t>(rows + cols + 1)) << a << "-" << b;
        for (std::size_t k = 1; k < cells.size(); ++k) {
            const int dr = std::abs(cells[k] / kSide - cells[k - 1] / kSide);
            const int dc = std::abs(cells[k] % kSide - cells[k - 1] % kSide);
            // A sum of 1 rules out both a diagonal step, which would give 2, and a repeated cell,
            // which would give 0.
            EXPECT_EQ(dr + dc, 1) << a << "-" << b << " at step " << k;
        }
    }
}

TEST(BucketFill, TakesTheAreaThatLooksAlikeThroughSidesOnly)
{
    const std::vector<std::string> room = {
        "###############",
        "#.....#.......#",
        "#.....#.......#",
        "#.....#.......#",
        "#######.......#",
        "#~~~~~#.......#",
        "#~~~~~#########",
        "#~~~~~~#......#",
        "#######.#######",  // (8,7) meets the room above it only at a corner
        "#.............#",
        "###############",
    };
    const StoredLevel level = floorFrom(room);
    struct Case {
        const char* what;
        int start;
        std::size_t size;
    };
    const Case cases[] = {
        {"the closed room top left", 1 * kSide + 1, 15},
        {"the mine pool, one cell wider on its last row", 5 * kSide + 1, 16},
        {"the room right", 1 * kSide + 7, 35},
        {"the small room, which meets (8,7) only at a corner", 7 * kSide + 8, 6},
        {"the lower room with the cell (8,7) above it", 9 * kSide + 1, 14},
        {"the open grass below, to the board's edges", 12 * kSide, 60},
        {"the walls", 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<int> area = floodByLooks(level, LayerView::FloorOnly, c.start);
        EXPECT_EQ(area.front(), c.start) << c.what;
        const Code code = codesOf(level, Layer::Floor)[c.start];
        for (int cell : area) EXPECT_TRUE(codesOf(level, Layer::Floor)[cell] == code) << c.what << ": cell " << cell;
        if (c.size) {
            EXPECT_EQ(area.size(), c.size) << c.what;
        }
        // No cell twice, and every same-code side neighbour of the area in it.
        const std::vector<int> s = sorted(area);
        EXPECT_TRUE(std::adjacent_find(s.begin(), s.end()) == s.end()) << c.what;
        for (int cell : area) {
            const int row = cell / kSide, col = cell % kSide;
            for (int n : {cell - kSide, cell + kSide, col > 0 ? cell - 1 : -1, col < kSide - 1 ? cell + 1 : -1}) {
                if (n < 0 || n >= kGridCells || (n / kSide != row && n % kSide != col)) continue;
                if (codesOf(level, Layer::Floor)[n] == code) {
                    EXPECT_TRUE(std::binary_search(s.begin(), s.end(), n)) << c.what;
                }
            }
        }
    }
}

TEST(BucketFill, GoesByWhatTheViewInUseShows)
{
    StoredLevel level = newLevel("f");
    // A wall across the objects splits the grass that shows, not the floor
    // under it; a crate on grass looks like no bare grass cell.
    for (int col = 0; col < kSide; ++col) codesOf(level, Layer::Object)[7 * kSide + col] = "11";
    codesOf(level, Layer::Object)[0] = "31";
    const int objectsOverGrass = pictureOf(Code("21")) << 8 | pictureOf(Code("31"));
    EXPECT_EQ(looksOf(level, LayerView::ObjectsOverDimmedFloor, 0), objectsOverGrass);
    // The wall row covers the new level's start and exit; the crate stands apart.
    const std::size_t aboveWall = 7 * kSide - 1;
    struct Case {
        const char* what;
        LayerView view;
        int start;
        std::size_t size;
    };
    const Case cases[] = {
        {"the floor alone: one grass field", LayerView::FloorOnly, 1, 225},
        {"both layers: the grass above the wall", LayerView::Both, 1, aboveWall},
        {"objects over the floor: the same", LayerView::ObjectsOverDimmedFloor, 1, aboveWall},
        {"both layers: the wall itself", LayerView::Both, 7 * kSide, 15},
        {"both layers: the crate alone", LayerView::Both, 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(floodByLooks(level, c.view, c.start).size(), c.size) << c.what;

    // Inside a selection: only its cells, and nothing from outside it.
    CellMask within = CellMask::of(CellRect::spanning(kSide + 1, 3 * kSide + 3));
    within.cells.set(12 * kSide);  // a cell apart from the rest: not joined
    const std::vector<int> area = floodByLooks(level, LayerView::Both, 2 * kSide + 2, &within);
    EXPECT_EQ(area.size(), 9u);
    for (const int cell : area) EXPECT_TRUE(within.contains(cell)) << cell;
    EXPECT_TRUE(floodByLooks(level, LayerView::Both, 5 * kSide + 5, &within).empty());
}

TEST(SelectSame, TakesEveryCellThatLooksAlikeJoinedOrNot)
{
    StoredLevel level = newLevel("s");
    for (const int cell : {3, 40, 200}) codesOf(level, Layer::Object)[cell] = "31";
    const CellMask same = sameLooks(level, LayerView::Both, 40);
    EXPECT_EQ(same.list(), (std::vector<int>{3, 40, 200}));
    const CellRect r = same.bounds();
    EXPECT_EQ((std::vector<int>{r.top, r.left, r.bottom, r.right}), (std::vector<int>{0, 3, 13, 10}));
    // With the floor alone, the crates' cells are grass like all the rest.
    EXPECT_EQ(sameLooks(level, LayerView::FloorOnly, 40).list().size(), 225u);
}

TEST(Clip, PastesWhereAskedAndStopsAtTheEdges)
{
    StoredLevel level = newLevel("c");
    codesOf(level, Layer::Floor)[0] = "44";
    codesOf(level, Layer::Object)[1] = "31";
    codesOf(level, Layer::Object)[kSide] = "7x";  // malformed: never pasted
    const BoardClip clip = copyCells(level, CellRect::spanning(0, kSide + 1));
    ASSERT_EQ(clip.width, 2);
    ASSERT_EQ(clip.height, 2);

    struct Case {
        int top, left;
        std::size_t puts;
    };
    // Two layers of four cells, less the malformed one; at the right edge one
    // column falls off, at the corner three cells do, and so past the top or
    // left edge.
    const Case cases[] = {{0, 0, 7}, {3, 5, 7}, {0, 14, 3}, {14, 14, 2}, {-1, 0, 3}, {0, -1, 4}, {-1, -1, 2}, {-2, 0, 0}};
    for (const Case& c : cases) {
        const std::vector<CellPut> puts = stampPuts(clip, c.top, c.left);
        EXPECT_EQ(puts.size(), c.puts) << c.top << "," << c.left;
        for (const CellPut& p : puts) {
            EXPECT_TRUE(p.code.isTwoDigit());
            const int dr = p.cell / kSide - c.top, dc = p.cell % kSide - c.left;
            ASSERT_TRUE(dr >= 0 && dr < 2 && dc >= 0 && dc < 2) << c.top << "," << c.left << " put " << p.cell;
            EXPECT_TRUE(p.code == codesOf(level, p.layer)[dr * kSide + dc]) << c.top << "," << c.left;
        }
    }
}

TEST(Stamp, ATilePutsItsOwnLayerOnlyAndRepeatsOverAShape)
{
    const BoardClip floor = tileStamp("44"), object = tileStamp("31");
    ASSERT_EQ(stampPuts(floor, 2, 3).size(), 1u);
    EXPECT_EQ(stampPuts(floor, 2, 3)[0].layer, Layer::Floor);
    EXPECT_EQ(stampPuts(object, 2, 3)[0].layer, Layer::Object);
    EXPECT_EQ(stampPuts(object, 2, 3)[0].cell, 2 * kSide + 3);

    // A 2 x 1 block of crate and wall repeated over a row from column 1.
    StoredLevel level = newLevel("p");
    codesOf(level, Layer::Object)[0] = "31";
    codesOf(level, Layer::Object)[1] = "11";
    const BoardClip block = copyCells(level, CellRect::spanning(0, 1));
    std::vector<int> row;
    for (int col = 0; col < 5; ++col) row.push_back(5 * kSide + col);
    std::vector<std::string> objects;
    for (const CellPut& put : patternPuts(block, row, 5 * kSide + 1))
        if (put.layer == Layer::Object) objects.push_back(put.code.text());
    EXPECT_EQ(objects, (std::vector<std::string>{"11", "31", "11", "31", "11"}));
}

TEST(Stamp, ASelectionOfAnyShapeCopiesOnlyItsCells)
{
    StoredLevel level = newLevel("m");
    for (int cell = 0; cell < 3 * kSide; ++cell) codesOf(level, Layer::Object)[cell] = "11";
    CellMask mask;
    for (const int cell : {1, kSide, kSide + 1, kSide + 2, 2 * kSide + 1}) mask.cells.set(cell);  // a plus sign
    const BoardClip clip = copyCells(level, mask);
    ASSERT_EQ(clip.width, 3);
    ASSERT_EQ(clip.height, 3);
    EXPECT_EQ(stampPuts(clip, 5, 5).size(), 10u);  // five cells, two layers each
    EXPECT_EQ(stampMask(clip, 5, 5), [] {
        CellMask want;
        for (const int cell : {5 * kSide + 6, 6 * kSide + 5, 6 * kSide + 6, 6 * kSide + 7, 7 * kSide + 6}) want.cells.set(cell);
        return want;
    }());
}

TEST(Turn, ABlockTurnsWithItsTiles)
{
    // A 3 x 2 block: cannons pointing right along its top row.
    StoredLevel level = newLevel("t");
    for (const int cell : {0, 1, 2}) codesOf(level, Layer::Object)[cell] = "01";
    codesOf(level, Layer::Floor)[kSide] = "59";  // right arrow under the bottom left
    const BoardClip block = copyCells(level, CellRect::spanning(0, kSide + 2));
    struct Case {
        Turn turn;
        int width, height;
        int cannonRow, cannonCol;  // where the first top-left cannon went
        const char* cannon;
        int arrowCell;  // index of the arrow's cell in the turned block
        const char* arrow;
    };
    const Case cases[] = {
        {Turn::Clockwise, 2, 3, 0, 1, "04", 0, "60"},
        {Turn::Anticlockwise, 2, 3, 2, 0, "03", 5, "57"},
        {Turn::MirrorLeftRight, 3, 2, 0, 2, "02", 5, "58"},
        {Turn::MirrorUpDown, 3, 2, 1, 0, "01", 0, "59"},
    };
    for (const Case& c : cases) {
        const BoardClip t = turned(block, c.turn);
        EXPECT_EQ(t.width, c.width);
        EXPECT_EQ(t.height, c.height);
        EXPECT_EQ(t.codes[1][static_cast<std::size_t>(c.cannonRow * t.width + c.cannonCol)].text(), c.cannon);
        EXPECT_EQ(t.codes[0][static_cast<std::size_t>(c.arrowCell)].text(), c.arrow);
    }
    // Four quarter turns, or a mirror twice, give the block back.
    BoardClip round = block;
    for (int k = 0; k < 4; ++k) round = turned(round, Turn::Clockwise);
    EXPECT_EQ(round.codes[0], block.codes[0]);
    EXPECT_EQ(round.codes[1], block.codes[1]);
    EXPECT_EQ(turned(turned(block, Turn::MirrorUpDown), Turn::MirrorUpDown).codes[1], block.codes[1]);
}

TEST(Turn, ASelectionTurnsAboutItsMiddleAndClearsWhereItWas)
{
    // A 3 wide, 1 high row of walls at row 5, columns 4..6, turned upright.
    StoredLevel level = newLevel("r");
    for (const int col : {4, 5, 6}) codesOf(level, Layer::Object)[5 * kSide + col] = "11";
    codesOf(level, Layer::Object)[5 * kSide + 4] = "01";
    const TurnedSelection t = turnSelection(level, CellMask::of(CellRect::spanning(5 * kSide + 4, 5 * kSide + 6)), Turn::Clockwise);
    EXPECT_EQ(t.selection, CellMask::of(CellRect::spanning(4 * kSide + 5, 6 * kSide + 5)));
    StoredLevel after = level;
    for (const CellPut& put : t.puts) codesOf(after, put.layer)[put.cell] = put.code;
    EXPECT_EQ(codesOf(after, Layer::Object)[4 * kSide + 5].text(), "04");  // the cannon, now at the top, points down
    EXPECT_EQ(codesOf(after, Layer::Object)[6 * kSide + 5].text(), "11");
    EXPECT_EQ(codesOf(after, Layer::Object)[5 * kSide + 4].text(), "00");  // where the row was
    EXPECT_EQ(codesOf(after, Layer::Object)[5 * kSide + 6].text(), "00");
}

TEST(Turn, ASelectionAtTheEdgeTurnsWithinTheBoard)
{
    // Turned about their middles, a row by the top and a column by the
    // right edge would reach past it: they move in, and keep every tile.
    const std::vector<Code> tiles = {"11", "14", "31", "40", "19", "87"};
    struct Case {
        const char* what;
        int first, step;  // the selected cells: first, first + step, ...
        CellRect turnedTo;
    };
    const Case cases[] = {
        {"a row by the top", 1 * kSide + 2, 1, CellRect{0, 4, 5, 4}},
        {"a column by the right edge", 3 * kSide + 14, kSide, CellRect{5, 9, 5, 14}},
    };
    for (const Case& c : cases) {
        StoredLevel level = newLevel("r");
        std::vector<int> cells;
        for (std::size_t k = 0; k < tiles.size(); ++k) {
            cells.push_back(c.first + static_cast<int>(k) * c.step);
            codesOf(level, Layer::Object)[cells.back()] = tiles[k];
        }
        const TurnedSelection t =
            turnSelection(level, CellMask::of(CellRect::spanning(cells.front(), cells.back())), Turn::Clockwise);
        EXPECT_EQ(t.selection, CellMask::of(c.turnedTo)) << c.what;
        StoredLevel after = level;
        for (const CellPut& put : t.puts) codesOf(after, put.layer)[put.cell] = put.code;
        for (const Code tile : tiles)
            EXPECT_EQ(std::count(codesOf(after, Layer::Object).begin(), codesOf(after, Layer::Object).end(), tile), 1)
                << c.what << ": " << tile.text();
    }
}

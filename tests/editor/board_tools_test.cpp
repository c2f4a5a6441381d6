// The drawing tools' geometry: rectangles, flood fills, copy and paste.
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

TEST(FloodFill, TakesTheSameCodeAreaThroughSidesOnly)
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
    // The sizes can be counted in the picture: the left room is 3 rows of 5, the pool 5 + 5 + 6,
    // the right room 5 rows of 7, and the lower room 13 cells plus the one above it. The picture
    // has 11 rows, so the open grass is rows 11 to 14, 4 x 15 = 60 cells.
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
        const std::vector<int> area = floodArea(level, Layer::Floor, c.start);
        EXPECT_EQ(area.front(), c.start) << c.what;
        const Code code = codesOf(level, Layer::Floor)[c.start];
        for (int cell : area) EXPECT_TRUE(codesOf(level, Layer::Floor)[cell] == code) << c.what << ": cell " << cell;
        // A size of 0 means that the count is not checked, as for the walls; the other checks
        // still apply to them.
        if (c.size) {
            EXPECT_EQ(area.size(), c.size) << c.what;
        }
        // No cell twice, and every same-code side neighbour of the area in it.
        const std::vector<int> s = sorted(area);
        EXPECT_TRUE(std::adjacent_find(s.begin(), s.end()) == s.end()) << c.what;
        for (int cell : area) {
            const int row = cell / kSide, col = cell % kSide;
            // At the left and right edges -1 stands in for the missing neighbour, because cell 14
            // + 1 is 15, the first cell of the next row, and not a neighbour at all.
            for (int n : {cell - kSide, cell + kSide, col > 0 ? cell - 1 : -1, col < kSide - 1 ? cell + 1 : -1}) {
                if (n < 0 || n >= kGridCells || (n / kSide != row && n % kSide != col)) continue;
                if (codesOf(level, Layer::Floor)[n] == code) {
                    EXPECT_TRUE(std::binary_search(s.begin(), s.end(), n)) << c.what;
                }
            }
        }
    }
}

TEST(FloodFill, ReadsOnlyTheLayerAsked)
{
    StoredLevel level = newLevel("f");
    // A wall across the objects does not split the grass under it.
    for (int col = 0; col < kSide; ++col) codesOf(level, Layer::Object)[7 * kSide + col] = "11";
    EXPECT_EQ(floodArea(level, Layer::Floor, 0).size(), 225u);
    // The wall fills row 7 and closes off the rows above it, leaving 7 x 15 = 105 cells; started
    // on the wall itself, the fill takes its 15 cells.
    EXPECT_EQ(floodArea(level, Layer::Object, 0).size(), 7u * kSide);
    EXPECT_EQ(floodArea(level, Layer::Object, 7 * kSide).size(), 15u);
}

TEST(Clip, PastesWhereAskedAndStopsAtTheEdges)
{
    StoredLevel level = newLevel("c");
    // The marks lie on three different cells of the copied 2 x 2 square, so a paste that swaps
    // rows, columns or layers shows up as a wrong code.
    codesOf(level, Layer::Floor)[0] = "44";
    codesOf(level, Layer::Object)[1] = "31";
    codesOf(level, Layer::Object)[kSide] = "7x";  // malformed: never pasted
    const BoardClip clip = copyCells(level, CellRect::spanning(0, kSide + 1));
    ASSERT_EQ(clip.width, 2);
    ASSERT_EQ(clip.height, 2);

    struct Case {
        int at;
        std::size_t puts;
    };
    // Two layers of four cells, less the malformed one; at the right edge one
    // column falls off, at the corner three cells do.
    const Case cases[] = {{0, 7}, {3 * kSide + 5, 7}, {14, 3}, {224, 2}};
    for (const Case& c : cases) {
        const std::vector<CellPut> puts = pastePuts(clip, c.at);
        EXPECT_EQ(puts.size(), c.puts) << c.at;
        for (const CellPut& p : puts) {
            EXPECT_TRUE(p.code.isTwoDigit());
            const int dr = p.cell / kSide - c.at / kSide, dc = p.cell % kSide - c.at % kSide;
            // An assertion that ends the test, since dr and dc index the source level next. The
            // clip was copied from cell 0, so its offsets are also the source's row and column.
            ASSERT_TRUE(dr >= 0 && dr < 2 && dc >= 0 && dc < 2) << c.at << " put " << p.cell;
            EXPECT_TRUE(p.code == codesOf(level, p.layer)[dr * kSide + dc]) << c.at << " put " << p.cell;
        }
    }
}

// The tile list that travels with the game, Tiles.txt, says what the
// catalogue in the code says: the same headings, codes and names.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "levels/tile_catalogue.h"

namespace {

// Binary mode leaves line ends as stored, so the one trailing carriage return is dropped by hand
// and CRLF and LF copies of a file compare equal. A file that cannot be opened gives an empty
// list.
std::vector<std::string> lines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

TEST(TileCatalogue, TileListMatchesTheCatalogue)
{
    std::vector<std::string> expected;
    for (const TileInfo& tile : tileCatalogue()) {
        // A heading goes before each code one past a multiple of ten: 21 gives 20 % 10 = 0, 22
        // gives 1. This relies on the catalogue running in code order.
        if ((tile.code.value() - 1) % 10 == 0) expected.emplace_back(seriesHeading(seriesOf(tile.code)));
        expected.push_back(" " + tile.code.text() + " " + std::string(tile.name));
    }
    expected.emplace_back("lv1 is over lv0.");
    EXPECT_EQ(lines(BRIMVALE_SOURCE_DIR "/assets/Tiles.txt"), expected);
}

TEST(TileCatalogue, LayersFollowTheSeriesButPipesStandOnObjects)
{
    for (const TileInfo& tile : tileCatalogue()) {
        const bool headingSaysFloor = seriesHeading(seriesOf(tile.code)).ends_with("Lv0");
        // Codes 48 to 56 are expected on the object layer whatever their heading says; 47 and 57
        // go by the heading again.
        const bool pipe = tile.code.value() >= 48 && tile.code.value() <= 56;
        const Layer expected = headingSaysFloor && !pipe ? Layer::Floor : Layer::Object;
        EXPECT_EQ(tile.layer, expected) << tile.code.text();
    }
    EXPECT_EQ(findTile("00"), nullptr);
    EXPECT_EQ(findTile(Code::fromText("7x")), nullptr);
    EXPECT_EQ(findTile("46")->name, "Anti-Character Floor. [Can't step on it]");
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The tile list that travels with the game, Tiles.txt, and the pictures
// the game is built with say what the catalogue in the code says: the same
// headings, codes and names, and a picture file for every tile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "levels/tile_catalogue.h"
#include "levels/tiles.h"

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

// Each tile's picture is a resource of the game, and the resource a file.
TEST(TileCatalogue, EveryTileHasItsPictureFile)
{
    const std::string pictures = BRIMVALE_SOURCE_DIR "/assets/pictures/";
    std::map<std::string, std::string> files;  // resource name -> file
    const std::regex entry(R"re(<file alias="([^"]+)">([^<]+)</file>)re");
    for (const std::string& line : lines(pictures + "pictures.qrc"))
        if (std::smatch m; std::regex_search(line, m, entry)) files[m[1]] = m[2];
    for (const TileInfo& tile : tileCatalogue()) {
        const auto file = files.find(std::string(tile.picture));
        ASSERT_NE(file, files.end()) << tile.code << " " << tile.picture << " is not in pictures.qrc";
        EXPECT_TRUE(std::filesystem::is_regular_file(pictures + file->second)) << tile.code << " " << file->second;
    }
}

TEST(TileCatalogue, LayersFollowTheSeriesButPipesStandOnObjects)
{
    for (const TileInfo& tile : tileCatalogue()) {
        const bool headingSaysFloor = seriesHeading(seriesOf(tile.code)).ends_with("Lv0");
        const Layer expected = headingSaysFloor && !isPipe(tile.code) ? Layer::Floor : Layer::Object;
        EXPECT_EQ(tile.layer, expected) << tile.code.text();
    }
    EXPECT_EQ(findTile("00"), nullptr);
    EXPECT_EQ(findTile(Code::fromText("7x")), nullptr);
    EXPECT_EQ(findTile("46")->name, "Anti-Character Floor. [Can't step on it]");
}

}  // namespace

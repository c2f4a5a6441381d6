// The catalogue of the 99 tiles: each code's name, its series and the layer
// the rules act on it in. Designers' tools (the checker, the editor) and the
// tile list that travels with the game (Tiles.txt) agree with it.
#pragma once

#include <span>
#include <string_view>

#include "levels/tile_code.h"

enum class Layer { Floor = 0, Object = 1 };  // lv0 and lv1

struct TileInfo {
    Code code;
    std::string_view name;  // as the tile list spells it, trailing dots and all
    Layer layer;
};

// The tiles "01".."99" in order; tile v is element v - 1.
std::span<const TileInfo> tileCatalogue();
// The tile of a proper code "01".."99", or nullptr ("00", malformed codes).
const TileInfo* findTile(Code c);

// The ten series of ten codes (the last has nine): series s holds the codes
// 10 * s + 1 .. 10 * s + 10; its heading names the layer of most of them.
constexpr int kSeriesCount = 10;
constexpr int seriesOf(Code c) { return (c.value() - 1) / 10; }
std::string_view seriesHeading(int series);

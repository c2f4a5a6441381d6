/*
 * Keeps the name and acting layer of tiles "01".."99" in one compile-time table, with a second
 * table for the ten series headings. The tile table is positional: findTile turns a code's number
 * straight into an index and does not compare the stored code, so each row must stay at its code's
 * place. Swapping two rows would still compile and make lookups return the wrong tile.
 * tileCatalogue gives out the same rows for walking in order, and seriesHeading takes the index
 * that seriesOf computes. Both tables are constant and live as long as the program, so callers may
 * keep what they are given.
 */
#include "levels/tile_catalogue.h"

#include <array>

namespace {

// Pipes stand in floor series but act only on the object layer.
constexpr std::array<TileInfo, 99> kTiles{{
    {"01", "Cannon [right]", Layer::Object},
    {"02", "Cannon [left]", Layer::Object},
    {"03", "Cannon [up]", Layer::Object},
    {"04", "Cannon [down]", Layer::Object},
    {"05", "Cannonball [right]", Layer::Object},
    {"06", "Cannonball [left]", Layer::Object},
    {"07", "Cannonball [up]", Layer::Object},
    {"08", "Cannonball [down]", Layer::Object},
    {"09", "Random-Movement Enemy", Layer::Object},
    {"10", "Seeker Enemy", Layer::Object},
    {"11", "Stone Wall.", Layer::Object},
    {"12", "Deep Hole.", Layer::Object},
    {"13", "Water.", Layer::Object},
    {"14", "Brick Wall.", Layer::Object},
    {"15", "Lava.", Layer::Object},
    {"16", "Character Start.", Layer::Object},
    {"17", "Exit.", Layer::Object},
    {"18", "You.", Layer::Object},
    {"19", "Face Block.", Layer::Object},
    {"20", "Large Rock.", Layer::Object},
    {"21", "Grass.", Layer::Floor},
    {"22", "Red Switch.", Layer::Floor},
    {"23", "Blue Switch.", Layer::Floor},
    {"24", "Purple Switch.", Layer::Floor},
    {"25", "Red Hold Switch.", Layer::Floor},
    {"26", "Blue Hold Switch.", Layer::Floor},
    {"27", "Purple Hold Switch.", Layer::Floor},
    {"28", "Yellow Hold Switch.", Layer::Floor},
    {"29", "Dark Green Hold Switch", Layer::Floor},
    {"30", "Messagebox.", Layer::Floor},
    {"31", "Crate [on grass].", Layer::Object},
    {"32", "Red Laser.", Layer::Object},
    {"33", "Blue Laser.", Layer::Object},
    {"34", "Purple Laser.", Layer::Object},
    {"35", "Red Hold Laser.", Layer::Object},
    {"36", "Blue Hold Laser.", Layer::Object},
    {"37", "Purple Hold Laser.", Layer::Object},
    {"38", "Yellow Hold Laser.", Layer::Object},
    {"39", "Dark Green Hold Laser.", Layer::Object},
    {"40", "Cannon Target.", Layer::Object},
    {"41", "Falling Floor. [Anything stepping on it falls, & it turns into a hole]", Layer::Floor},
    {"42", "Sticky Floor. [An enemy stepping on it will stay there; a crate will stay there]", Layer::Floor},
    {"43", "Fake Floor. [You will die if you step on it]", Layer::Floor},
    {"44", "Icy Floor. [Slide]", Layer::Floor},
    {"45", "END.", Layer::Floor},
    {"46", "Anti-Character Floor. [Can't step on it]", Layer::Floor},
    {"47", "Anti-Enemy Floor. [Enemies can't step on it]", Layer::Floor},
    {"48", "Horizontal Pipe.", Layer::Object},
    {"49", "Vertical Pipe.", Layer::Object},
    {"50", "Horizontal & Vertical Pipe.", Layer::Object},
    {"51", "UL Pipe.", Layer::Object},
    {"52", "UR Pipe.", Layer::Object},
    {"53", "DR Pipe.", Layer::Object},
    {"54", "DL Pipe.", Layer::Object},
    {"55", "DL/UR Pipe.", Layer::Object},
    {"56", "DR/UL Pipe.", Layer::Object},
    {"57", "U Arrow.", Layer::Floor},
    {"58", "L Arrow.", Layer::Floor},
    {"59", "R Arrow.", Layer::Floor},
    {"60", "D Arrow.", Layer::Floor},
    {"61", "Horizontal Arrow.", Layer::Floor},
    {"62", "Vertical Arrow.", Layer::Floor},
    {"63", "UL Arrow.", Layer::Floor},
    {"64", "UR Arrow.", Layer::Floor},
    {"65", "DR Arrow.", Layer::Floor},
    {"66", "DL Arrow.", Layer::Floor},
    {"67", "ULd/DRd Arrow.", Layer::Floor},
    {"68", "URd/DLd Arrow.", Layer::Floor},
    {"69", "Mine. [Die]", Layer::Floor},
    {"70", "Enemy Mine. [Only enemies die]", Layer::Floor},
    {"71", "Right Truck (facing right)", Layer::Object},
    {"72", "Right Truck (facing left)", Layer::Object},
    {"73", "Right Truck (facing up)", Layer::Object},
    {"74", "Right Truck (facing down)", Layer::Object},
    {"75", "Left Truck (facing right)", Layer::Object},
    {"76", "Left Truck (facing left)", Layer::Object},
    {"77", "Left Truck (facing up)", Layer::Object},
    {"78", "Left Truck (facing down)", Layer::Object},
    {"79", "Random Bomb.", Layer::Object},
    {"80", "Ultra Random-Movement Enemy.", Layer::Object},
    {"81", "Horizontal Hole.", Layer::Object},
    {"82", "Vertical Hole.", Layer::Object},
    {"83", "Adjacent Hole.", Layer::Object},
    {"84", "Diagonal Hole.", Layer::Object},
    {"85", "Gun.", Layer::Object},
    {"86", "Bomb.", Layer::Object},
    {"87", "Shield.", Layer::Object},
    {"88", "Rock (down)", Layer::Object},
    {"89", "Rock (up)", Layer::Object},
    {"90", "Rock (left)", Layer::Object},
    {"91", "Rock (right)", Layer::Object},
    {"92", "Blue Key.", Layer::Object},
    {"93", "Red Key.", Layer::Object},
    {"94", "Purple Key.", Layer::Object},
    {"95", "Blue Keydoor.", Layer::Object},
    {"96", "Red Keydoor.", Layer::Object},
    {"97", "Purple Keydoor.", Layer::Object},
    {"98", "Explosion.", Layer::Object},
    {"99", "Character, with Shield.", Layer::Object},}};

// Entry s heads the codes 10 * s + 1 to 10 * s + 10: "40" falls under entry 3, since (40 - 1) / 10
// is 3, and "41" under entry 4. The Lv0 or Lv1 in a heading does not decide a tile's layer: entry
// 5 says Lv0, yet "51".."56" are Layer::Object in kTiles. Leaving out a heading would still
// compile, with an empty one at the end.
constexpr std::array<std::string_view, kSeriesCount> kSeriesHeadings{
    "01 Series.Enemy. Lv1",
    "11 Series.Solid. Lv1",
    "21 Series.Nonsolid. Lv0",
    "31 Series. Movable obstacles. Lv1",
    "41 Series. Floor types. Lv0",
    "51 Series. Floor types (cont.). Lv0",
    "61 Series. Floor types (cont.). Lv0",
    "71 Series. Enemies (cont.). Lv1",
    "81 Series. Solid Objects (cont.). Lv1",
    "91 Series. Miscellaneous. Lv1",
};

}  // namespace

std::span<const TileInfo> tileCatalogue()
{
    // The span refers to the table itself, so its elements have the same addresses as the pointers
    // from findTile.
    return kTiles;
}

const TileInfo* findTile(Code c)
{
    // Both tests are needed before the subtraction below. "7x" has the value 7 and would pass for
    // tile "07" if only the number were checked, while "00" is a proper code whose value 0 would
    // give index -1.
    if (!c.isTwoDigit() || c.value() == 0) return nullptr;
    // The value is now 1..99, so the index is 0..98: "46" reads element 45, the anti-character
    // floor.
    return &kTiles[static_cast<std::size_t>(c.value() - 1)];
}

std::string_view seriesHeading(int series)
{
    // The bounds check of at() covers negative numbers too: -1 becomes a huge unsigned index, so
    // it throws std::out_of_range just as 10 does.
    return kSeriesHeadings.at(static_cast<std::size_t>(series));
}

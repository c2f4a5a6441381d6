// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The catalogue of the tiles: one row for each code "01".."99" holding every
// fact about that kind of tile: its name as the tile list spells it, the
// layer the rules act on it in, the families the rules test it in, its
// picture and the help viewer's caption for it. The rules' family tests
// (tiles.h), the help pages, the designers' tools and the tile list that
// travels with the game (assets/Tiles.txt, checked against this by a test)
// all read it. Every code the file format can spell is taken.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "levels/message.h"
#include "levels/tile_code.h"

enum class Layer { Floor = 0, Object = 1 };  // lv0 and lv1

// The families of tiles that the rules test together, one bit each.
using Families = std::uint16_t;
namespace family {
inline constexpr Families None = 0;
// The start square "16": the character before its first step.
inline constexpr Families Start = 1 << 0;
// The character once it has stepped, with or without a shield: what dies
// when it is removed.
inline constexpr Families Character = 1 << 1;
// Cannonballs, the enemies, trucks, random bombs and ultra enemies: what a
// shot or a ball destroys, and what hurts the character.
inline constexpr Families EnemyOrCannonball = 1 << 2;
// Right trucks "71".."74", left trucks "75".."78".
inline constexpr Families Truck = 1 << 3;
// Pipes stand in a floor series but act only on the object layer.
inline constexpr Families Pipe = 1 << 4;
// Holes swallow their neighbours.
inline constexpr Families Hole = 1 << 5;
// Switches (red, blue, purple) clear the lasers of their colour.
inline constexpr Families Switch = 1 << 6;
// Keys and keydoors, blue, red and purple in that order.
inline constexpr Families Key = 1 << 7;
inline constexpr Families Keydoor = 1 << 8;
}  // namespace family

struct TileInfo {
    Code code;
    std::string_view name;          // as the tile list spells it, trailing dots and all
    // The name in plain words, what the tools show: the tile list's without
    // its closing stop and its remark in brackets ("Falling Floor"); a
    // translators' text of the context "Tiles", as the caption is.
    const char* label;
    Layer layer;
    Families families;
    std::string_view picture;       // its picture: a resource of assets/pictures/pictures.qrc
    const char* caption = nullptr;  // the help viewer's caption; none for a tile no help row shows
};

// Row v - 1 is the tile of code v.
inline constexpr std::array<TileInfo, kCodeValues - 1> kTileCatalogue{{
    {"01", "Cannon [right]", BRIMVALE_NOOP("Tiles", "Cannon [right]"), Layer::Object, family::None, "tiles/01.xpm",
     BRIMVALE_NOOP("Tiles", "This is a cannon. It randomly shoots cannonballs, which are deadly to you.")},
    {"02", "Cannon [left]", BRIMVALE_NOOP("Tiles", "Cannon [left]"), Layer::Object, family::None, "tiles/02.xpm"},
    {"03", "Cannon [up]", BRIMVALE_NOOP("Tiles", "Cannon [up]"), Layer::Object, family::None, "tiles/03.xpm"},
    {"04", "Cannon [down]", BRIMVALE_NOOP("Tiles", "Cannon [down]"), Layer::Object, family::None, "tiles/04.xpm"},
    {"05", "Cannonball [right]", BRIMVALE_NOOP("Tiles", "Cannonball [right]"), Layer::Object, family::EnemyOrCannonball, "tiles/05.xpm",
     BRIMVALE_NOOP("Tiles", "This is a cannonball. They move at a constant speed, and can destroy many things.")},
    {"06", "Cannonball [left]", BRIMVALE_NOOP("Tiles", "Cannonball [left]"), Layer::Object, family::EnemyOrCannonball, "tiles/06.xpm"},
    {"07", "Cannonball [up]", BRIMVALE_NOOP("Tiles", "Cannonball [up]"), Layer::Object, family::EnemyOrCannonball, "tiles/07.xpm"},
    {"08", "Cannonball [down]", BRIMVALE_NOOP("Tiles", "Cannonball [down]"), Layer::Object, family::EnemyOrCannonball, "tiles/08.xpm"},
    {"09", "Random-Movement Enemy", BRIMVALE_NOOP("Tiles", "Random-Movement Enemy"), Layer::Object, family::EnemyOrCannonball, "tiles/09.xpm",
     BRIMVALE_NOOP("Tiles", "This is a random movement enemy. It will hurt you if you touch it, so try to get it trapped.")},
    {"10", "Seeker Enemy", BRIMVALE_NOOP("Tiles", "Seeker Enemy"), Layer::Object, family::EnemyOrCannonball, "tiles/10.xpm",
     BRIMVALE_NOOP("Tiles", "This is a seeker enemy. It will try to move toward you.")},
    {"11", "Stone Wall.", BRIMVALE_NOOP("Tiles", "Stone Wall"), Layer::Object, family::None, "tiles/11.xpm",
     BRIMVALE_NOOP("Tiles", "This is a wall. You can't walk through it or remove it.")},
    {"12", "Deep Hole.", BRIMVALE_NOOP("Tiles", "Deep Hole"), Layer::Object, family::None, "tiles/12.xpm",
     BRIMVALE_NOOP("Tiles", "The deep hole acts like a standard wall.")},
    {"13", "Water.", BRIMVALE_NOOP("Tiles", "Water"), Layer::Object, family::None, "tiles/13.xpm",
     BRIMVALE_NOOP("Tiles", "Water also acts like a wall.")},
    {"14", "Brick Wall.", BRIMVALE_NOOP("Tiles", "Brick Wall"), Layer::Object, family::None, "tiles/14.xpm",
     BRIMVALE_NOOP("Tiles", "A brick wall is just like a stone one.")},
    {"15", "Lava.", BRIMVALE_NOOP("Tiles", "Lava"), Layer::Object, family::None, "tiles/15.xpm",
     BRIMVALE_NOOP("Tiles", "Lava seems dangerous, but is similar to a stone wall.")},
    {"16", "Character Start.", BRIMVALE_NOOP("Tiles", "Character Start"), Layer::Object, family::Start, "tiles/16.xpm",
     BRIMVALE_NOOP("Tiles", "This is your starting point. Press an arrow key to move off of it.")},
    {"17", "Exit.", BRIMVALE_NOOP("Tiles", "Exit"), Layer::Object, family::None, "tiles/17.xpm",
     BRIMVALE_NOOP("Tiles", "This is the exit. The object of every level is to get here.")},
    {"18", "You.", BRIMVALE_NOOP("Tiles", "You"), Layer::Object, family::Character, "tiles/18.xpm",
     BRIMVALE_NOOP("Tiles", "This is your character. You can move around using the arrow keys; be careful not to get hurt.")},
    {"19", "Face Block.", BRIMVALE_NOOP("Tiles", "Face Block"), Layer::Object, family::None, "tiles/19.xpm",
     BRIMVALE_NOOP("Tiles", "This is a block. It acts like a wall but can be destroyed by an explosion.")},
    {"20", "Large Rock.", BRIMVALE_NOOP("Tiles", "Large Rock"), Layer::Object, family::None, "tiles/20.xpm",
     BRIMVALE_NOOP("Tiles", "This is a small rock. It is exactly like a block.")},
    {"21", "Grass.", BRIMVALE_NOOP("Tiles", "Grass"), Layer::Floor, family::None, "tiles/21.xpm",
     BRIMVALE_NOOP("Tiles", "This is grass. You can walk on it, no matter what.")},
    {"22", "Red Switch.", BRIMVALE_NOOP("Tiles", "Red Switch"), Layer::Floor, family::Switch, "tiles/22.xpm",
     BRIMVALE_NOOP("Tiles", "This is a switch. It comes in three colors: red, blue, and purple.")},
    {"23", "Blue Switch.", BRIMVALE_NOOP("Tiles", "Blue Switch"), Layer::Floor, family::Switch, "tiles/23.xpm"},
    {"24", "Purple Switch.", BRIMVALE_NOOP("Tiles", "Purple Switch"), Layer::Floor, family::Switch, "tiles/24.xpm"},
    {"25", "Red Hold Switch.", BRIMVALE_NOOP("Tiles", "Red Hold Switch"), Layer::Floor, family::None, "tiles/25.xpm",
     BRIMVALE_NOOP("Tiles", "This is a hold switch. It comes in five colors and is similar to a switch.")},
    {"26", "Blue Hold Switch.", BRIMVALE_NOOP("Tiles", "Blue Hold Switch"), Layer::Floor, family::None, "tiles/26.xpm"},
    {"27", "Purple Hold Switch.", BRIMVALE_NOOP("Tiles", "Purple Hold Switch"), Layer::Floor, family::None, "tiles/27.xpm"},
    {"28", "Yellow Hold Switch.", BRIMVALE_NOOP("Tiles", "Yellow Hold Switch"), Layer::Floor, family::None, "tiles/28.xpm"},
    {"29", "Dark Green Hold Switch", BRIMVALE_NOOP("Tiles", "Dark Green Hold Switch"), Layer::Floor, family::None, "tiles/29.xpm"},
    {"30", "Messagebox.", BRIMVALE_NOOP("Tiles", "Messagebox"), Layer::Floor, family::None, "tiles/30.xpm",
     BRIMVALE_NOOP("Tiles", "This is a message square. Step on it once to view the level message.")},
    {"31", "Crate [on grass].", BRIMVALE_NOOP("Tiles", "Crate [on grass]"), Layer::Object, family::None, "tiles/31.xpm",
     BRIMVALE_NOOP("Tiles", "This is a crate. You can push it around to open and block passages.")},
    {"32", "Red Laser.", BRIMVALE_NOOP("Tiles", "Red Laser"), Layer::Object, family::None, "tiles/32.xpm",
     BRIMVALE_NOOP("Tiles", "This is a switch laser. Step on the similarly colored switch to deactivate it.")},
    {"33", "Blue Laser.", BRIMVALE_NOOP("Tiles", "Blue Laser"), Layer::Object, family::None, "tiles/33.xpm"},
    {"34", "Purple Laser.", BRIMVALE_NOOP("Tiles", "Purple Laser"), Layer::Object, family::None, "tiles/34.xpm"},
    {"35", "Red Hold Laser.", BRIMVALE_NOOP("Tiles", "Red Hold Laser"), Layer::Object, family::None, "tiles/35.xpm",
     BRIMVALE_NOOP("Tiles", "This is a hold switch laser. You need to hold the hold switch down to permanently deactivate this.")},
    {"36", "Blue Hold Laser.", BRIMVALE_NOOP("Tiles", "Blue Hold Laser"), Layer::Object, family::None, "tiles/36.xpm"},
    {"37", "Purple Hold Laser.", BRIMVALE_NOOP("Tiles", "Purple Hold Laser"), Layer::Object, family::None, "tiles/37.xpm"},
    {"38", "Yellow Hold Laser.", BRIMVALE_NOOP("Tiles", "Yellow Hold Laser"), Layer::Object, family::None, "tiles/38.xpm"},
    {"39", "Dark Green Hold Laser.", BRIMVALE_NOOP("Tiles", "Dark Green Hold Laser"), Layer::Object, family::None, "tiles/39.xpm"},
    {"40", "Cannon Target.", BRIMVALE_NOOP("Tiles", "Cannon Target"), Layer::Object, family::None, "tiles/40.xpm",
     BRIMVALE_NOOP("Tiles", "This is a cannon target. It can only be destroyed by cannonballs.")},
    {"41", "Falling Floor. [Anything stepping on it falls, & it turns into a hole]", BRIMVALE_NOOP("Tiles", "Falling Floor"),
     Layer::Floor, family::None, "tiles/41.xpm",
     BRIMVALE_NOOP("Tiles", "A falling floor will turn into a hole if anything (including you) steps on it.")},
    {"42", "Sticky Floor. [An enemy stepping on it will stay there; a crate will stay there]", BRIMVALE_NOOP("Tiles", "Sticky Floor"),
     Layer::Floor, family::None, "tiles/42.xpm",
     BRIMVALE_NOOP("Tiles", "If you push a crate onto this square, it can't be pushed off.")},
    {"43", "Fake Floor. [You will die if you step on it]", BRIMVALE_NOOP("Tiles", "Fake Floor"), Layer::Floor, family::None, "tiles/43.xpm",
     BRIMVALE_NOOP("Tiles", "The fake floor is dangerous only to you - enemies can walk over it freely.")},
    {"44", "Icy Floor. [Slide]", BRIMVALE_NOOP("Tiles", "Icy Floor"), Layer::Floor, family::None, "tiles/44.xpm",
     BRIMVALE_NOOP("Tiles", "You can slide on the icy floor until there is normal ground or a solid object.")},
    {"45", "END.", BRIMVALE_NOOP("Tiles", "END"), Layer::Floor, family::None, "tiles/45.xpm",
     BRIMVALE_NOOP("Tiles", "The Credits Token only appears on the last level. Step on it to view the game's credits!")},
    {"46", "Anti-Character Floor. [Can't step on it]", BRIMVALE_NOOP("Tiles", "Anti-Character Floor"), Layer::Floor, family::None, "tiles/46.xpm",
     BRIMVALE_NOOP("Tiles", "You are not allowed to walk on this floor, but enemies can.")},
    {"47", "Anti-Enemy Floor. [Enemies can't step on it]", BRIMVALE_NOOP("Tiles", "Anti-Enemy Floor"), Layer::Floor, family::None, "tiles/47.xpm",
     BRIMVALE_NOOP("Tiles", "But this floor allows you, and not enemies, to move.")},
    {"48", "Horizontal Pipe.", BRIMVALE_NOOP("Tiles", "Horizontal Pipe"), Layer::Object, family::Pipe, "tiles/48.xpm",
     BRIMVALE_NOOP("Tiles", "Step through this pipe and exit out the other side. You can only do this, though, if it is unblocked.")},
    {"49", "Vertical Pipe.", BRIMVALE_NOOP("Tiles", "Vertical Pipe"), Layer::Object, family::Pipe, "tiles/49.xpm"},
    {"50", "Horizontal & Vertical Pipe.", BRIMVALE_NOOP("Tiles", "Horizontal & Vertical Pipe"), Layer::Object, family::Pipe, "tiles/50.xpm"},
    {"51", "UL Pipe.", BRIMVALE_NOOP("Tiles", "UL Pipe"), Layer::Object, family::Pipe, "tiles/51.xpm",
     BRIMVALE_NOOP("Tiles", "Some pipes can be curved.")},
    {"52", "UR Pipe.", BRIMVALE_NOOP("Tiles", "UR Pipe"), Layer::Object, family::Pipe, "tiles/52.xpm"},
    {"53", "DR Pipe.", BRIMVALE_NOOP("Tiles", "DR Pipe"), Layer::Object, family::Pipe, "tiles/53.xpm"},
    {"54", "DL Pipe.", BRIMVALE_NOOP("Tiles", "DL Pipe"), Layer::Object, family::Pipe, "tiles/54.xpm"},
    {"55", "DL/UR Pipe.", BRIMVALE_NOOP("Tiles", "DL/UR Pipe"), Layer::Object, family::Pipe, "tiles/55.xpm"},
    {"56", "DR/UL Pipe.", BRIMVALE_NOOP("Tiles", "DR/UL Pipe"), Layer::Object, family::Pipe, "tiles/56.xpm"},
    {"57", "U Arrow.", BRIMVALE_NOOP("Tiles", "U Arrow"), Layer::Floor, family::None, "tiles/57.xpm",
     BRIMVALE_NOOP("Tiles", "This is an arrow. You can only step off this space in the indicated direction.")},
    {"58", "L Arrow.", BRIMVALE_NOOP("Tiles", "L Arrow"), Layer::Floor, family::None, "tiles/58.xpm"},
    {"59", "R Arrow.", BRIMVALE_NOOP("Tiles", "R Arrow"), Layer::Floor, family::None, "tiles/59.xpm"},
    {"60", "D Arrow.", BRIMVALE_NOOP("Tiles", "D Arrow"), Layer::Floor, family::None, "tiles/60.xpm"},
    {"61", "Horizontal Arrow.", BRIMVALE_NOOP("Tiles", "Horizontal Arrow"), Layer::Floor, family::None, "tiles/61.xpm",
     BRIMVALE_NOOP("Tiles", "These North/South and East/West arrows allow two directions of movement.")},
    {"62", "Vertical Arrow.", BRIMVALE_NOOP("Tiles", "Vertical Arrow"), Layer::Floor, family::None, "tiles/62.xpm"},
    {"63", "UL Arrow.", BRIMVALE_NOOP("Tiles", "UL Arrow"), Layer::Floor, family::None, "tiles/63.xpm",
     BRIMVALE_NOOP("Tiles", "Other arrows allow you to move only up and left, for example.")},
    {"64", "UR Arrow.", BRIMVALE_NOOP("Tiles", "UR Arrow"), Layer::Floor, family::None, "tiles/64.xpm"},
    {"65", "DR Arrow.", BRIMVALE_NOOP("Tiles", "DR Arrow"), Layer::Floor, family::None, "tiles/65.xpm"},
    {"66", "DL Arrow.", BRIMVALE_NOOP("Tiles", "DL Arrow"), Layer::Floor, family::None, "tiles/66.xpm"},
    {"67", "ULd/DRd Arrow.", BRIMVALE_NOOP("Tiles", "ULd/DRd Arrow"), Layer::Floor, family::None, "tiles/67.xpm",
     BRIMVALE_NOOP("Tiles", "These very strange arrows let you move diagonally! Press up, for example, to go up and left.")},
    {"68", "URd/DLd Arrow.", BRIMVALE_NOOP("Tiles", "URd/DLd Arrow"), Layer::Floor, family::None, "tiles/68.xpm"},
    {"69", "Mine. [Die]", BRIMVALE_NOOP("Tiles", "Mine"), Layer::Floor, family::None, "tiles/69.xpm",
     BRIMVALE_NOOP("Tiles", "If anything steps on this mine, it will be destroyed with an explosion.")},
    {"70", "Enemy Mine. [Only enemies die]", BRIMVALE_NOOP("Tiles", "Enemy Mine"), Layer::Floor, family::None, "tiles/70.xpm",
     BRIMVALE_NOOP("Tiles", "This acts like a normal mine, but you are safe.")},
    {"71", "Right Truck (facing right)", BRIMVALE_NOOP("Tiles", "Right Truck (facing right)"), Layer::Object, family::EnemyOrCannonball | family::Truck, "tiles/71.xpm",
     BRIMVALE_NOOP("Tiles", "A right truck will follow a wall on the right.")},
    {"72", "Right Truck (facing left)", BRIMVALE_NOOP("Tiles", "Right Truck (facing left)"), Layer::Object, family::EnemyOrCannonball | family::Truck, "tiles/72.xpm"},
    {"73", "Right Truck (facing up)", BRIMVALE_NOOP("Tiles", "Right Truck (facing up)"), Layer::Object, family::EnemyOrCannonball | family::Truck, "tiles/73.xpm"},
    {"74", "Right Truck (facing down)", BRIMVALE_NOOP("Tiles", "Right Truck (facing down)"), Layer::Object, family::EnemyOrCannonball | family::Truck, "tiles/74.xpm"},
    {"75", "Left Truck (facing right)", BRIMVALE_NOOP("Tiles", "Left Truck (facing right)"), Layer::Object, family::EnemyOrCannonball | family::Truck, "tiles/75.xpm"},
    {"76", "Left Truck (facing left)", BRIMVALE_NOOP("Tiles", "Left Truck (facing left)"), Layer::Object, family::EnemyOrCannonball | family::Truck, "tiles/76.xpm",
     BRIMVALE_NOOP("Tiles", "The left truck follows the left wall instead.")},
    {"77", "Left Truck (facing up)", BRIMVALE_NOOP("Tiles", "Left Truck (facing up)"), Layer::Object, family::EnemyOrCannonball | family::Truck, "tiles/77.xpm"},
    {"78", "Left Truck (facing down)", BRIMVALE_NOOP("Tiles", "Left Truck (facing down)"), Layer::Object, family::EnemyOrCannonball | family::Truck, "tiles/78.xpm"},
    {"79", "Random Bomb.", BRIMVALE_NOOP("Tiles", "Random Bomb"), Layer::Object, family::EnemyOrCannonball, "tiles/79.xpm",
     BRIMVALE_NOOP("Tiles", "This is a bomb enemy. It behaves exactly like the random movement enemy but will explode if trapped.")},
    {"80", "Ultra Random-Movement Enemy.", BRIMVALE_NOOP("Tiles", "Ultra Random-Movement Enemy"), Layer::Object, family::EnemyOrCannonball, "tiles/80.xpm",
     BRIMVALE_NOOP("Tiles", "An ultra-random movement enemy can move either adjacent or diagonal.")},
    {"81", "Horizontal Hole.", BRIMVALE_NOOP("Tiles", "Horizontal Hole"), Layer::Object, family::Hole, "tiles/81.xpm"},
    {"82", "Vertical Hole.", BRIMVALE_NOOP("Tiles", "Vertical Hole"), Layer::Object, family::Hole, "tiles/82.xpm"},
    {"83", "Adjacent Hole.", BRIMVALE_NOOP("Tiles", "Adjacent Hole"), Layer::Object, family::Hole, "tiles/83.xpm",
     BRIMVALE_NOOP("Tiles", "Any crate or animate object will disappear into this hole if it is right next to it.")},
    {"84", "Diagonal Hole.", BRIMVALE_NOOP("Tiles", "Diagonal Hole"), Layer::Object, family::Hole, "tiles/84.xpm"},
    {"85", "Gun.", BRIMVALE_NOOP("Tiles", "Gun"), Layer::Object, family::None, "tiles/85.xpm",
     BRIMVALE_NOOP("Tiles", "This is a gun. Pick it up, and then later use the Space bar to shoot four cannonballs.")},
    {"86", "Bomb.", BRIMVALE_NOOP("Tiles", "Bomb"), Layer::Object, family::None, "tiles/86.xpm",
     BRIMVALE_NOOP("Tiles", "This is a bomb. Pick it up, and then later use the Enter key to create explosions around you.")},
    {"87", "Shield.", BRIMVALE_NOOP("Tiles", "Shield"), Layer::Object, family::None, "tiles/87.xpm",
     BRIMVALE_NOOP("Tiles", "This is a shield. If you have one, you will be immune to one enemy hit.")},
    {"88", "Rock (down)", BRIMVALE_NOOP("Tiles", "Rock (down)"), Layer::Object, family::None, "tiles/88.xpm",
     BRIMVALE_NOOP("Tiles", "This is a rock. It usually falls downward, but watch out for other directions.")},
    {"89", "Rock (up)", BRIMVALE_NOOP("Tiles", "Rock (up)"), Layer::Object, family::None, "tiles/89.xpm"},
    {"90", "Rock (left)", BRIMVALE_NOOP("Tiles", "Rock (left)"), Layer::Object, family::None, "tiles/90.xpm"},
    {"91", "Rock (right)", BRIMVALE_NOOP("Tiles", "Rock (right)"), Layer::Object, family::None, "tiles/91.xpm"},
    {"92", "Blue Key.", BRIMVALE_NOOP("Tiles", "Blue Key"), Layer::Object, family::Key, "tiles/92.xpm"},
    {"93", "Red Key.", BRIMVALE_NOOP("Tiles", "Red Key"), Layer::Object, family::Key, "tiles/93.xpm",
     BRIMVALE_NOOP("Tiles", "You can hold many keys. They come in blue, red, and purple.")},
    {"94", "Purple Key.", BRIMVALE_NOOP("Tiles", "Purple Key"), Layer::Object, family::Key, "tiles/94.xpm"},
    {"95", "Blue Keydoor.", BRIMVALE_NOOP("Tiles", "Blue Keydoor"), Layer::Object, family::Keydoor, "tiles/95.xpm"},
    {"96", "Red Keydoor.", BRIMVALE_NOOP("Tiles", "Red Keydoor"), Layer::Object, family::Keydoor, "tiles/96.xpm",
     BRIMVALE_NOOP("Tiles", "Use a key to unlock a keydoor. You only lose one key when you do this.")},
    {"97", "Purple Keydoor.", BRIMVALE_NOOP("Tiles", "Purple Keydoor"), Layer::Object, family::Keydoor, "tiles/97.xpm"},
    {"98", "Explosion.", BRIMVALE_NOOP("Tiles", "Explosion"), Layer::Object, family::None, "tiles/98.xpm"},
    {"99", "Character, with Shield.", BRIMVALE_NOOP("Tiles", "Character, with Shield"), Layer::Object, family::Character, "tiles/99.xpm",
     BRIMVALE_NOOP("Tiles", "This is what you look like when you have a shield.")},
}};

// A tile list's name in plain words: without its remark in brackets after
// the closing stop, and without the stop.
constexpr std::string_view plainTileName(std::string_view name)
{
    if (const auto remark = name.find(". ["); remark != std::string_view::npos) name = name.substr(0, remark);
    if (name.ends_with('.')) name.remove_suffix(1);
    return name;
}
// Each label is its name in plain words, written out for the translators.
static_assert([] {
    for (const TileInfo& tile : kTileCatalogue)
        if (plainTileName(tile.name) != std::string_view(tile.label)) return false;
    return true;
}());

// The tiles "01".."99" in order; tile v is element v - 1.
constexpr std::span<const TileInfo> tileCatalogue() { return kTileCatalogue; }
// The tile of a proper code "01".."99", or nullptr ("00", malformed codes).
constexpr const TileInfo* findTile(Code c)
{
    if (!c.isTwoDigit() || c.value() == 0) return nullptr;
    return &kTileCatalogue[static_cast<std::size_t>(c.value() - 1)];
}

// The families of every numeric value 0..99, for the rules' family tests:
// they test a code by its value, so a malformed "7x" is tested as "07".
inline constexpr std::array<Families, kCodeValues> kFamiliesByValue = [] {
    std::array<Families, kCodeValues> families{};
    for (const TileInfo& tile : kTileCatalogue)
        families[static_cast<std::size_t>(tile.code.value())] = tile.families;
    return families;
}();
constexpr bool inFamily(Code c, Families f)
{
    return (kFamiliesByValue[static_cast<std::size_t>(c.value())] & f) != 0;
}

// The ten series of ten codes (the last has nine): series s holds the codes
// 10 * s + 1 .. 10 * s + 10; its heading names the layer of most of them.
constexpr int kSeriesCount = 10;
constexpr int seriesOf(Code c) { return (c.value() - 1) / 10; }
std::string_view seriesHeading(int series);
// The series in words, without its codes and layer: "Movable obstacles" of
// "31 Series. Movable obstacles. Lv1"; a translators' text of "Tiles".
const char* seriesName(int series);

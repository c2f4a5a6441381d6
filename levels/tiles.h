// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The tiles by name, and the families of tiles that the rules test together.
// A rule reads `lv0[t] == tile::AntiCharacterFloor`, never a bare "46"; the
// tables of the rules (arrows, pipes, trucks, shots) keep their columns of
// codes where that reads best. Which tile is in which family is a column of
// the catalogue (tile_catalogue.h), where every fact about a tile is.
#pragma once

#include "levels/tile_catalogue.h"
#include "levels/tile_code.h"

namespace tile {

// The object layer's "nothing stands here".
inline constexpr Code None{"00"};

// The character: on its start square, after its first step, with a shield.
inline constexpr Code Start{"16"};
inline constexpr Code Character{"18"};
inline constexpr Code ShieldedCharacter{"99"};
inline constexpr Code Exit{"17"};

inline constexpr Code RandomEnemy{"09"};
inline constexpr Code Seeker{"10"};
inline constexpr Code RandomBomb{"79"};
inline constexpr Code UltraEnemy{"80"};

inline constexpr Code DeepHole{"12"};
inline constexpr Code Crate{"31"};
inline constexpr Code CannonTarget{"40"};
inline constexpr Code Gun{"85"};
inline constexpr Code Bomb{"86"};
inline constexpr Code Shield{"87"};
inline constexpr Code Explosion{"98"};
inline constexpr Code BlueKey{"92"};
inline constexpr Code BlueKeydoor{"95"};

// Floors.
inline constexpr Code Grass{"21"};
inline constexpr Code MessageSquare{"30"};
inline constexpr Code FallingFloor{"41"};
inline constexpr Code StickyFloor{"42"};
inline constexpr Code FakeFloor{"43"};
inline constexpr Code Ice{"44"};
inline constexpr Code CreditsToken{"45"};
inline constexpr Code AntiCharacterFloor{"46"};
inline constexpr Code AntiEnemyFloor{"47"};
inline constexpr Code DiagonalArrowUpLeft{"67"};   // up-left and down-right
inline constexpr Code DiagonalArrowUpRight{"68"};  // up-right and down-left
inline constexpr Code Mine{"69"};
inline constexpr Code EnemyMine{"70"};

// Cannons and cannonballs of direction q (1..4: right, left, up, down).
constexpr Code cannonFacing(int q) { return Code::of(q); }
constexpr Code cannonballFlying(int q) { return Code::of(q + 4); }
// Rocks of direction q (1..4): right "91", left "90", up "89", down "88".
constexpr Code rockRolling(int q) { return Code::of(92 - q); }

}  // namespace tile

// ---- families ----

// The character once it has stepped: what dies when it is removed.
constexpr bool isCharacter(Code c) { return inFamily(c, family::Character); }
// The character in any of its forms, its start square included.
constexpr bool isCharacterOrStart(Code c) { return inFamily(c, family::Start | family::Character); }
// The code the character has once it has stepped: the start square is gone.
constexpr Code movingCode(Code c) { return c == tile::Start ? tile::Character : c; }

// What a shot or a ball destroys, and what hurts the character.
constexpr bool isEnemyOrCannonball(Code c) { return inFamily(c, family::EnemyOrCannonball); }
constexpr bool isTruck(Code c) { return inFamily(c, family::Truck); }
// Pipes stand on the object layer.
constexpr bool isPipe(Code c) { return inFamily(c, family::Pipe); }
constexpr bool isHole(Code c) { return inFamily(c, family::Hole); }

// Switches "22".."24" (red, blue, purple) clear the lasers "32".."34" of their
// colour; hold switches "25".."29" hold the hold lasers "35".."39" off.
constexpr bool isSwitch(Code c) { return inFamily(c, family::Switch); }
constexpr Code laserOf(Code aSwitch) { return Code::of(aSwitch.value() + 10); }

// Keys "92".."94" and keydoors "95".."97", blue, red, purple: the index of
// the colour in the keys held, or -1.
constexpr int keyColour(Code c) { return inFamily(c, family::Key) ? c.value() - tile::BlueKey.value() : -1; }
constexpr int keydoorColour(Code c)
{
    return inFamily(c, family::Keydoor) ? c.value() - tile::BlueKeydoor.value() : -1;
}

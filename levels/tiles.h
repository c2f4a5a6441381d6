// The tiles by name, and the families of tiles that the rules test together.
// A rule reads `lv0[t] == tile::AntiCharacterFloor`, never a bare "46"; the
// tables of the rules (arrows, pipes, trucks, shots) keep their columns of
// codes where that reads best. The catalogue of every tile's name and layer
// is in tile_catalogue.h.
#pragma once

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
constexpr bool isCharacter(Code c) { return c == tile::Character || c == tile::ShieldedCharacter; }
// The character in any of its forms, its start square included.
constexpr bool isCharacterOrStart(Code c) { return c == tile::Start || isCharacter(c); }
// The code the character has once it has stepped: the start square is gone.
constexpr Code movingCode(Code c) { return c == tile::Start ? tile::Character : c; }

// Cannonballs "05".."08", the enemies "09" and "10", trucks, random bombs and
// ultra enemies: what a shot or a ball destroys, and what hurts the character.
constexpr bool isEnemyOrCannonball(Code c)
{
    const int v = c.value();
    return (v >= 5 && v <= 10) || (v >= 71 && v <= 80);
}
// Trucks "71".."78": right trucks "71".."74", left trucks "75".."78".
constexpr bool isTruck(Code c) { return c.value() >= 71 && c.value() <= 78; }
// Pipes "48".."56" stand on the object layer.
constexpr bool isPipe(Code c) { return c.value() >= 48 && c.value() <= 56; }
// Holes "81".."84" swallow their neighbours.
constexpr bool isHole(Code c) { return c.value() >= 81 && c.value() <= 84; }

// Switches "22".."24" (red, blue, purple) clear the lasers "32".."34" of their
// colour; hold switches "25".."29" hold the hold lasers "35".."39" off.
constexpr bool isSwitch(Code c) { return c == Code("22") || c == Code("23") || c == Code("24"); }
constexpr Code laserOf(Code aSwitch) { return Code::of(aSwitch.value() + 10); }

// Keys "92".."94" and keydoors "95".."97", blue, red, purple: the index of
// the colour in the keys held, or -1.
constexpr int keyColour(Code c) { return c.value() >= 92 && c.value() <= 94 ? c.value() - 92 : -1; }
constexpr int keydoorColour(Code c) { return c.value() >= 95 && c.value() <= 97 ? c.value() - 95 : -1; }

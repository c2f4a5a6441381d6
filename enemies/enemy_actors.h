// The action of each enemy kind in a world tick.
#pragma once

struct GameState;

// Enemy kinds as the world tick's passes number them.
enum EnemyKind : int {
    kRandomEnemy = 1,  // "09"
    kRandomBomb = 2,   // "79"
    kUltraEnemy = 3,   // "80"
    kTrucks = 4,       // "71".."78"
    kSeeker = 5,       // "10"
};

// The action of the enemy of kind typ in row i, column j, if one stands
// there. q is the pass's direction (1..8) for kinds 1..3, 0 otherwise. After
// a step of kinds 1..3, i and j hold the enemy's new row and column.
void enemy(GameState& g, int typ, int q, int& i, int& j);

// The main window's key handler: one key press is one key turn.
#pragma once

struct GameState;

// Key codes as the platform layer delivers them.
enum KeyCode : int {
    kKeyEnter = 13,
    kKeySpace = 32,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyR = 82,
};

// Arrow keys move every character one step, R restarts, Space fires the gun,
// Enter sets off a bomb; every other key is ignored.
void keydown(GameState& g, int n);

// The key codes the game's key dispatch knows, from Qt's keys.
#pragma once

// The game's code for a Qt key: 37..40 for the arrows, 13 for Return and
// keypad Enter, 32 for Space, a letter's or digit's own upper-case code;
// 0 for a key the game has no code for.
int gameKeyCode(int qtKey);

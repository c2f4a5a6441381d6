// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The view operations: the only way the game logic reaches the screen.
// The Qt windows implement them for play; brimvale-script implements them as a
// recorder. Every operation runs on the game's one thread; the ones that wait
// for the player (message box, input box, file dialog) may let timer ticks and
// other events run before they return, exactly as a modal box does.
//
// A front end is a View and the loop that delivers the player's and the
// timers' events to the game (Game, game/game_events.h). While a box is open
// it must:
// - keep the timers running: a running timer's ticks go on reaching the game
//   as events of their own while the box waits;
// - take only ticks: the player's keys, menu commands, help buttons and
//   window closes go to the box, never to the game, until the box is closed;
// - allow a box inside a box: a tick inside a box may open a box of its own
//   (a death message over the level message), which returns first, and the
//   outer box stays open until the player closes it;
// - close every box when the game ends (endGame, perhaps from a tick inside
//   the box), so that the waiting operation returns at once;
// - leave the rest to the game: when a tick inside the box replaced the
//   level or ended the game, the game abandons the event that opened the box
//   once the box returns (play/game_state.h tells how); the view only returns
//   the box's answer.
// The front ends show how: the Qt windows (screens/qt/qt_view.cpp: a box's
// own event loop runs the timers' queued ticks while Qt keeps the player's
// input from the game's windows; endGame leaves every event loop), the
// browser's (web/view/web_view.cpp: waitForAnswer takes only ticks off the
// page's queue until its box is answered), brimvale-script's recorder
// (replay/recorder_view.cpp: a script's during-box commands run while the box
// is open) and the editor's Play in Place (editor/qt/play_in_place.cpp: its
// boxes are the window's modal ones, and it stops once they are closed).
#pragma once

#include <string>

#include "levels/message.h"
#include "play/sound_cue.h"

// The keys the game acts on, with the codes the platform layer delivers them
// as; the view turns its own key events into these before they reach the game.
enum KeyCode : int {
    kKeyEnter = 13,
    kKeySpace = 32,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyR = 82,
};

// EnemyCounter drives the world tick and HoldSwitch the hold-switch tick,
// every 75 ms each; CredTimer moves the credits every 50 ms.
enum class Timer { EnemyCounter, HoldSwitch, CredTimer };
enum class Window { Form1, Form2, Credits };
enum class WindowAction { Show, Hide, Enable, Disable, Restore };

class View {
public:
    virtual ~View() = default;

    // Show tile picture `pic` (1..99) in picture cell `cell` (0..224);
    // pic 0 is a cell whose codes give no picture: a plain black square.
    virtual void showPicture(int cell, int pic) = 0;
    // Every picture cell shows grass again (the board view is rebuilt).
    virtual void resetBoard() = 0;
    virtual void setCaption(const std::string& text) = 0;
    // The main window's icon becomes the game's icon.
    virtual void setIcon() = 0;

    // A modal box with one OK button; returns when it is closed. Texts are
    // plain text, never markup: the game's own words, which a view may show
    // in the player's language, or a level's own message from its file,
    // which is shown as it is (levels/message.h tells them apart).
    virtual void messageBox(const Message& title, const Message& text, bool infoIcon) = 0;
    // A modal input box with an empty default; returns the typed text, or the
    // empty text when cancelled.
    virtual std::string inputBox(const Message& title, const Message& prompt) = 0;
    // The file-open dialog, opening in the folder of the game's own level set.
    // `filter` is "Name|pattern|Name|pattern". Returns the chosen path, or the
    // empty text when cancelled.
    virtual std::string fileDialog(const std::string& filter) = 0;

    // Starts or stops a timer. A running timer delivers its ticks to the game
    // as events of their own, also while a modal box is open; the game
    // ignores a tick that arrives after it stopped the timer.
    virtual void setTimer(Timer timer, bool running) = 0;
    // Shows, hides, enables, disables or restores (from minimised) a window:
    // the main window Form1, the help viewer Form2 or the credits window. A
    // disabled window takes no keys or clicks; a shown window comes to the
    // front with the keys.
    virtual void window(Window window, WindowAction action) = 0;

    // The help viewer shows page `page` (1..5) with its two arrow buttons
    // enabled or not.
    virtual void helpPage(int page, bool prevEnabled, bool nextEnabled) = 0;
    // The credit lines have risen `risen` pixels since the credits window loaded.
    virtual void creditsRisen(int risen) = 0;
    // The last credit line reached the top: hide the logo, show the closing
    // paragraph and the "THE END" button.
    virtual void creditsFinished() = 0;

    // The game ends at once: every window closes, nothing more happens.
    virtual void endGame() = 0;

    // Something happened that the player may want to hear. The rules give a
    // cue where the thing happens, in the order things happen within the
    // event, and only when it changed something:
    // - Floor: the character landed on a special floor of another kind than
    //   the floor it left: ice, an arrow, sticky, falling or anti-enemy
    //   floor, a hold switch, a mine or an enemy mine (not once for every
    //   cell of a slide);
    // - Push: a crate moves; Key, Gun, Bomb, Shield: the character picks one
    //   up; Door: a keydoor opens; ShieldLost: a hazard, an enemy or a
    //   cannonball used the shield up;
    // - LasersOff: a switch or a hold switch took at least one laser away;
    //   LasersBack: at least one hold laser came back where it was not;
    // - Shot: the player's gun put at least one cannonball down; Cannon: a
    //   cannon fired at something it changes; Target: a cannonball destroyed
    //   a cannon target; Explosion: a bomb, a trapped random bomb or a mine
    //   went off and reached something;
    // - Rock: a rock that rolled this tick has come to rest against
    //   something or the edge; Swallow: a hole took an object next to it, or
    //   a falling floor the object on it;
    // - Pipe: the character came out of a pipe (after the cues of its
    //   landing); Message: the level message is about to open;
    // - Death: before the death message; Win: before the message of a won
    //   level, of the last level or of the credits token.
    // The view must return at once, never waiting on the sound, and must not
    // call back into the game: a cue never delays or changes play. The
    // default hears nothing.
    virtual void soundCue(Cue) {}
};

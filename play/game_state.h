// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The one game-state object: the board, the level set in memory, every
// counter and flag of play, and the state of the windows and timers that
// decides which events the game takes. The rules in turn/, world/ and
// enemies/ are procedures over this object.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "levels/grid.h"
#include "levels/level_data.h"
#include "levels/tile_code.h"
#include "levels/tiles.h"
#include "play/random_source.h"
#include "play/view.h"

// The main window's caption while no level is on the board.
inline constexpr const char* kNoLevelCaption = "Brimvale";

// ---- Abandoning an event ----
// An event (a key press, a tick, a menu command, a button) runs to its end
// unless one of two things happens inside it; then nothing more of it may run:
// - the game ends (Exit, the file dialog cancelled, the last level won, a
//   window closed): endGame() throws GameEnded;
// - the level is replaced (a death, a win, Reset, Password, Open): reload()
//   draws the new level and throws LevelReplaced, so that no rule goes on
//   working on a board that is no longer its own.
// Both are caught only at the event entry, Game::run (game/game_events),
// which returns as if the event had ended.
// A modal box lets other events run before it returns, and one of them may
// replace the level or end the game. A box that saw the game end throws
// GameEnded when it returns; a rule that must not go on after its box on a
// replaced level says so with abandonIfReplaced().
struct GameEnded {};
struct LevelReplaced {};

// The kinds of actor the world tick moves, as its passes number them; the
// present flags say which of them a level holds.
enum EnemyKind : int {
    kRandomEnemy = 1,  // "09"
    kRandomBomb = 2,   // "79"
    kUltraEnemy = 3,   // "80"
    kTrucks = 4,       // "71".."78"
    kSeeker = 5,       // "10"
};

struct HelpViewer {
    bool loaded = false;
    bool visible = false;
    bool enabled = true;
    int helppage = 1;
    bool prevEnabled = true;
    bool nxtEnabled = true;
};

struct CreditsRoll {
    bool shown = false;
    int risen = 0;  // pixels every credit line has risen since the load
    bool finished = false;
};

// The windows and timers, as far as they decide which events the game takes.
struct WindowState {
    bool form1Visible = false;
    bool form1Enabled = true;
    bool enemyCounterOn = false;
    bool holdSwitchOn = false;
    bool credTimerOn = false;
    HelpViewer help;
    CreditsRoll credits;
    std::string caption = kNoLevelCaption;
};

// Why the level on the board was loaded, and how often play has died,
// restarted and won: what the timeline of the level in play reads to tell a
// death or a restart (which stay on one level's timeline) from a new level.
enum class LoadCause : std::uint8_t { StartUp, Death, Restart, Win, Password, Open };
struct LevelHistory {
    LoadCause lastLoad = LoadCause::StartUp;
    unsigned long deaths = 0;
    unsigned long restarts = 0;  // R and Reset
    unsigned long wins = 0;      // the last level's too, which ends the game
};

struct GameState {
public:
    GameState(View& v, RandomSource& r) : view(v), random(r) { recount(); }

    View& view;
    RandomSource& random;

    // ---- the board ----
    // Every change of a cell goes through these, and the cell is redrawn by
    // the display rule: what the board holds is what the screen shows.
    const Board& board() const { return board_; }
    void setObject(int cell, Code c);
    void setFloor(int cell, Code c);
    void setCell(int cell, Code floor, Code object);
    // A whole board put in place at once (a test's fixture, a restored
    // position), drawn cell by cell.
    void placeBoard(const Board& b);
    // How many cells 0..224 hold an object, or a floor, whose code has the
    // numeric value v (0..99). Kept by the primitives above, so that a pass
    // over the board can tell at once that it has nothing to do.
    int objectsValued(int v) const { return objectCount_[v]; }
    int floorsValued(int v) const { return floorCount_[v]; }

    // ---- the level set in memory; level 0 is never filled ----
    std::string levelfile;
    // How the last level's message names the set when not by levelfile: the
    // level editor's Test-Play plays a copy of the designer's file.
    std::string levelfileShown;
    std::array<StoredLevel, kMaxLevels + 1> levelrows{};
    int numlevels = 0;
    int curlevel = 0;

    // ---- play ----
    int guns = 0;
    int bombs = 0;
    std::array<int, 3> keys{};  // blue, red, purple: never reset
    bool msgseen = false;
    std::array<bool, 6> present{};  // index: EnemyKind

    std::array<bool, kScanCells> moved{};
    std::array<bool, kScanCells> tickmoved{};
    // Set when a reload happened in the key turn; cleared when a key turn starts.
    bool frozen = false;
    // Set by a death; cleared when the next world tick starts.
    bool dead = false;
    bool truckstarted = false;

    WindowState windows;

    bool ended = false;
    // Counts level loads, so that a rule that waited on a modal box can tell
    // that the level was replaced in the meantime.
    unsigned long loads = 0;
    // Throws LevelReplaced when a level has been loaded since `loadsBefore`.
    void abandonIfReplaced(unsigned long loadsBefore) const
    {
        if (loads != loadsBefore) throw LevelReplaced{};
    }
    LevelHistory history;

    // ---- view operations as the rules use them ----
    void message(const Message& title, const Message& text, bool infoIcon);
    std::string input(const Message& title, const Message& prompt);
    std::string chooseFile(const std::string& filter);
    void setCaption(const std::string& text);
    void setTimer(Timer t, bool running);
    void window(Window w, WindowAction a) { view.window(w, a); }
    void cue(Cue c) { view.soundCue(c); }
    double rnd() { return random.draw(); }

    // The game ends at once: throws GameEnded.
    [[noreturn]] void endGame();

private:
    void redraw(int cell) { view.showPicture(cell, displayPicture(board_, cell)); }
    void recount();

    Board board_;
    std::array<std::uint8_t, kCodeValues> objectCount_{};
    std::array<std::uint8_t, kCodeValues> floorCount_{};
};

// The one game-state object: the board, the level set in memory, every
// counter and flag of play, and the state of the windows and timers that
// decides which events the game takes. The rules in turn/, world/ and
// enemies/ are procedures over this object.
#pragma once

#include <array>
#include <string>

#include "levels/random_source.h"
#include "levels/tile_code.h"
#include "levels/view.h"

constexpr int kSide = 15;
constexpr int kGridCells = 225;  // cells 0..224 form the board
constexpr int kCells = 256;      // 225..255 hold the empty text
constexpr int kScanCells = 255;  // scans run over 0..254
constexpr int kMaxLevels = 100;

// Thrown to unwind the whole call stack when the game ends, wherever that
// was asked for; only the event entry points catch it.
struct GameEnded {};

struct Board {
    std::array<Code, kCells> lv0{};  // floor
    std::array<Code, kCells> lv1{};  // objects; lv1 is over lv0
};

// One level of the set: message, name and its two layers, cell by cell as the
// rows give them (characters past the 30th of a row are not kept).
struct StoredLevel {
    std::string msg;
    std::string name;
    std::array<std::array<Code, kGridCells>, 2> layer{};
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

struct GameState {
    GameState(View& v, RandomSource& r) : view(v), random(r) {}

    View& view;
    RandomSource& random;

    Board board;

    // The level set in memory; level 0 is never filled.
    std::string levelfile;
    std::array<StoredLevel, kMaxLevels + 1> levelrows{};
    int numlevels = 0;
    int curlevel = 0;

    int guns = 0;
    int bombs = 0;
    std::array<int, 3> keys{};  // blue, red, purple: never reset
    bool msgseen = false;
    std::array<bool, 6> present{};  // index 1..5: "09", "79", "80", trucks, "10"

    std::array<bool, kScanCells> moved{};
    std::array<bool, kScanCells> tickmoved{};
    bool frozen = false;
    bool dead = false;
    bool truckstarted = false;

    int trapfree = 0;
    int truckfwd = 0;
    int truckside = 0;
    int aheadblocked = 0;
    int sideblocked = 0;
    int cornerblocked = 0;

    // Windows and timers, as far as they decide what the game does.
    bool form1Visible = false;
    bool form1Enabled = true;
    bool enemyCounterOn = false;
    bool holdSwitchOn = false;
    bool credTimerOn = false;
    HelpViewer help;
    CreditsRoll credits;
    std::string caption = "Brimvale";

    bool ended = false;
    // Counts level loads, so that a procedure can tell that the level it was
    // working on has been replaced under it.
    unsigned long loads = 0;

    // ---- view operations as the rules use them ----
    void show(int cell, int pic) { view.showPicture(cell, pic); }
    // Redraws a cell by the display rule.
    void redraw(int cell);
    void message(const std::string& title, const std::string& text, bool infoIcon);
    std::string input(const std::string& title, const std::string& prompt);
    std::string chooseFile(const std::string& filter);
    void setCaption(const std::string& text);
    void setTimer(Timer t, bool running);
    void window(Window w, WindowAction a) { view.window(w, a); }
    double rnd() { return random.draw(); }

    // The game ends at once; does not return.
    [[noreturn]] void endGame();
};

// The picture the display rule gives a cell: its object's, or its floor's
// when the object layer is "00".
inline int displayPicture(const Board& b, int cell)
{
    const Code top = b.lv1[cell];
    return pictureOf(top == "00" ? b.lv0[cell] : top);
}

inline bool isCharacter(Code c) { return c == "18" || c == "99"; }

// The words of the script format that more than one program speaks:
// brimvale-script reads them, the session recorder writes them and the
// game's window replay reads them again. Malformed words throw ScriptError.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/game_input.h"

struct GameState;

// ---- reading words ----
// The words of `text`, split at spaces.
std::vector<std::string> words(const std::string& text);
// Splits "word rest": the rest is everything after the word and one space.
std::pair<std::string, std::string> splitWord(const std::string& text);
int wholeNumber(const std::string& text, int low, int high, const char* what);
// A random draw as a script writes it: a decimal number with 0 <= X < 1.
double drawArgument(const std::string& text);
// KEY=VALUE fields, where a value in double quotes may hold spaces and the
// escapes of the transcript; values are kept as written.
std::map<std::string, std::string> fields(const std::string& text);

// ---- events ----
// One event command of a script: what is delivered to the game.
struct ScriptEvent {
    enum class Kind { Start, Key, Tick, Hold, Menu, Help, Credits, CreditsEnd, CloseMain, CloseCredits, Keys };
    Kind kind = Kind::Start;
    int value = 1;  // the key code, or how many times a timer fires
    MenuCommand menu = MenuCommand::Open;
    HelpButton button = HelpButton::Ok;
    std::array<int, 3> keys{};  // the keys held: blue, red, purple
};

// The event that `word` and `rest` make, or nothing when `word` names no
// event command.
std::optional<ScriptEvent> parseEvent(const std::string& word, const std::string& rest);
// The command that makes `event`, as a script writes it.
std::string eventText(const ScriptEvent& event);
// Delivers `event` to `game`; a count of ticks stops early when the game ends.
void deliver(GameInput& game, const ScriptEvent& event);

// ---- the state line and the board ----
// "state level=L/N caption=..." with `queued` draws left in the queue.
std::string stateLine(const GameState& g, std::size_t queued);
// A row of one layer, two characters a cell, "??" for a code that is not two
// characters long.
std::string rowText(const GameState& g, int row, int layer);
std::string cellText(const GameState& g, int cell, int layer);

// What is wrong with the game by an `expect state` or `expect row` line's
// arguments: one text for each field or layer that differs, nothing when all
// hold.
std::vector<std::string> stateMismatches(const GameState& g, std::size_t queued, const std::string& args);
std::vector<std::string> rowMismatches(const GameState& g, const std::string& args);

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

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
    enum class Kind {
        Start, Key, Tick, Hold, Menu, Help, Credits, CreditsEnd, CloseMain, CloseCredits, Keys,
        Undo, Rewind, Redo,  // taking moves back: never inside a box
    };
    Kind kind = Kind::Start;
    int value = 1;  // the key code, how many times a timer fires, or how many steps are taken
    MenuCommand menu = MenuCommand::Open;
    HelpButton button = HelpButton::Ok;
    std::array<int, 3> keys{};  // the keys held: blue, red, purple
};

// The event that `word` and `rest` make, or nothing when `word` names no
// event command.
std::optional<ScriptEvent> parseEvent(const std::string& word, const std::string& rest);
// The command that makes `event`, as a script writes it.
std::string eventText(const ScriptEvent& event);
// Whether `event` moves along the timeline (undo, rewind, redo).
bool takesBack(const ScriptEvent& event);
// Delivers `event` to `game`; a count of ticks stops early when the game ends.
// Returns what an undo, rewind or redo did.
TakeBack deliver(GameInput& game, const ScriptEvent& event);
// ---- writing what was played ----
// "rnd" lines that queue `draws` (as decimalText writes them), eight a line.
void appendDraws(const std::vector<std::string>& draws, std::vector<std::string>& lines);
// The line that queues an answer for a box ("answer TEXT", "file PATH"), or a
// comment when the text holds a line break, which no script line can.
std::string answerLine(const std::string& command, const std::string& text);
// An event's lines: for its k-th box, the lines of the events that ran inside
// it behind k "during-box " words, then its own command. The first box takes
// what was queued when it opened and runs it; each later box's lines are
// queued one level deeper, so that the boxes before it pass them on, one word
// at a time.
void appendBoxed(const std::vector<std::vector<std::string>>& boxes, const std::string& command,
                 std::vector<std::string>& lines);

// The transcript line for what an undo, rewind or redo did.
std::string takeBackLine(const ScriptEvent& event, const TakeBack& done);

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

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "replay/script_language.h"

#include <charconv>
#include <sstream>

#include "play/game_state.h"
#include "replay/decimal_number.h"
#include "replay/recorder_view.h"
#include "replay/script_error.h"

// ---- reading words ----

std::pair<std::string, std::string> splitWord(const std::string& text)
{
    // Only the first space divides: "tick 5" gives "tick" and "5", while a second space in a row
    // stays at the front of the rest.
    const std::size_t space = text.find(' ');
    if (space == std::string::npos) return {text, ""};
    return {text.substr(0, space), text.substr(space + 1)};
}

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    // Extraction skips runs of white space, so blank text gives an empty list and no word is ever
    // empty.
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

int wholeNumber(const std::string& text, int low, int high, const char* what)
{
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign and reports overflow through ec. It stops at
    // the first character that does not fit, so "12x" is caught by ptr != end.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
        throw ScriptError(std::string("bad ") + what + " '" + text + "' (a whole number " + std::to_string(low) +
                          ".." + std::to_string(high) + ")");
    return value;
}

double drawArgument(const std::string& text)
{
    const std::optional<double> x = parseDecimal(text);
    // Zero is allowed and one is not. "-0" passes too, since negative zero compares equal to zero.
    if (!x || !(*x >= 0.0 && *x < 1.0))
        throw ScriptError("bad random draw '" + text + "' (a decimal number with 0 <= X < 1)");
    return *x;
}

std::map<std::string, std::string> fields(const std::string& text)
{
    std::map<std::string, std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        // The key is everything up to the next '=', spaces included, so "a b=1" yields the key "a
        // b"; callers find such a slip when they look the name up.
        const std::size_t eq = text.find('=', pos);
        if (eq == std::string::npos) throw ScriptError("expected KEY=VALUE, found '" + text.substr(pos) + "'");
        const std::string key = text.substr(pos, eq - pos);
        pos = eq + 1;
        std::string value;
        if (pos < text.size() && text[pos] == '"') {
            // The quotes and escapes stay in the value, so that it can be compared as text with
            // what quoted writes into the state line.
            value += '"';
            ++pos;
            while (pos < text.size() && text[pos] != '"') {
                // A backslash is copied together with the character after it, so an escaped quote
                // does not end the value.
                if (text[pos] == '\\' && pos + 1 < text.size()) value += text[pos++];
                value += text[pos++];
            }
            if (pos >= text.size()) throw ScriptError("unclosed quote in '" + text + "'");
            value += '"';
            ++pos;
        } else {
            while (pos < text.size() && text[pos] != ' ') value += text[pos++];
        }
        // A key given twice keeps its last value.
        out[key] = value;
    }
    return out;
}

// ---- events ----

namespace {

using Kind = ScriptEvent::Kind;

// parseEvent and eventText share these three tables, so an entry added to one can be both read and
// written.
const std::map<std::string, int, std::less<>> kKeyNames = {
    {"left", kKeyLeft}, {"up", kKeyUp},       {"right", kKeyRight}, {"down", kKeyDown},
    {"r", kKeyR},       {"space", kKeySpace}, {"enter", kKeyEnter},
};
const std::map<std::string, MenuCommand, std::less<>> kMenuNames = {
    {"open", MenuCommand::Open}, {"password", MenuCommand::Password}, {"reset", MenuCommand::Reset},
    {"exit", MenuCommand::Exit}, {"about", MenuCommand::About},       {"howto", MenuCommand::HowToPlay},
};
const std::map<std::string, HelpButton, std::less<>> kButtonNames = {
    {"next", HelpButton::Next}, {"prev", HelpButton::Prev}, {"ok", HelpButton::Ok}};

// The name that `names` gives `value`.
template <class Value>
std::string nameOf(const std::map<std::string, Value, std::less<>>& names, Value value)
{
    // A search by value through a table ordered by name. The empty result matters to eventText,
    // which then writes a key as its code.
    for (const auto& [name, v] : names)
        if (v == value) return name;
    return {};
}

int countArgument(const std::string& rest)
{
    const auto w = words(rest);
    // A missing count means 1, which is why eventText can leave a 1 out.
    if (w.empty()) return 1;
    if (w.size() > 1) throw ScriptError("expected one count, found '" + rest + "'");
    // Zero is accepted, and the tick loops in deliver then do nothing.
    return wholeNumber(w[0], 0, 100000000, "count");
}

}  // namespace

std::optional<ScriptEvent> parseEvent(const std::string& word, const std::string& rest)
{
    // There are two ways to fail: an unknown word returns nothing, so the caller may try it as
    // something other than an event, while a known word with bad arguments throws.
    ScriptEvent e;
    if (word == "start") {
        if (!rest.empty()) throw ScriptError("start takes nothing more");
        e.kind = Kind::Start;
    } else if (word == "key") {
        const auto w = words(rest);
        if (w.size() != 1) throw ScriptError("key needs one key name or code");
        e.kind = Kind::Key;
        const auto it = kKeyNames.find(w[0]);
        // Names are tried first; other words must be a code from 0 to 65535, which lets a script
        // press keys that have no name here.
        e.value = it != kKeyNames.end() ? it->second : wholeNumber(w[0], 0, 65535, "key");
    } else if (word == "tick" || word == "hold") {
        e.kind = word == "tick" ? Kind::Tick : Kind::Hold;
        e.value = countArgument(rest);
    } else if (word == "undo" || word == "rewind" || word == "redo") {
        e.kind = word == "undo" ? Kind::Undo : word == "rewind" ? Kind::Rewind : Kind::Redo;
        e.value = countArgument(rest);
    } else if (word == "menu") {
        const auto it = kMenuNames.find(rest);
        // The rest is matched whole, so a trailing space makes the command unknown. The help
        // buttons are looked up in the same way.
        if (it == kMenuNames.end()) throw ScriptError("unknown menu command '" + rest + "'");
        e.kind = Kind::Menu;
        e.menu = it->second;
    } else if (word == "help") {
        const auto it = kButtonNames.find(rest);
        if (it == kButtonNames.end()) throw ScriptError("unknown help button '" + rest + "'");
        e.kind = Kind::Help;
        e.button = it->second;
    } else if (word == "credits") {
        // "credits end" is an event of its own; any other rest is read as a count of credits
        // ticks, so "credits" alone is one tick.
        e.kind = rest == "end" ? Kind::CreditsEnd : Kind::Credits;
        if (e.kind == Kind::Credits) e.value = countArgument(rest);
    } else if (word == "keys") {
        const auto w = words(rest);
        if (w.size() != 3) throw ScriptError("keys needs three counts: blue, red and purple keys");
        e.kind = Kind::Keys;
        for (std::size_t k = 0; k < 3; ++k) e.keys[k] = wholeNumber(w[k], 0, 9999, "count of keys");
    } else if (word == "close") {
        if (rest == "main") e.kind = Kind::CloseMain;
        else if (rest == "credits") e.kind = Kind::CloseCredits;
        else throw ScriptError("unknown window '" + rest + "' (main or credits)");
    } else {
        return std::nullopt;
    }
    return e;
}

std::string eventText(const ScriptEvent& e)
{
    // Writes the shortest form that parseEvent reads back to the same count: 1 gives "tick", 5
    // gives "tick 5", and 0 has to be spelled out as "tick 0".
    const auto counted = [&e](const char* word) {
        return e.value == 1 ? std::string(word) : std::string(word) + " " + std::to_string(e.value);
    };
    switch (e.kind) {
    case Kind::Start: return "start";
    case Kind::Key: {
        const std::string name = nameOf(kKeyNames, e.value);
        return "key " + (name.empty() ? std::to_string(e.value) : name);
    }
    case Kind::Tick: return counted("tick");
    case Kind::Hold: return counted("hold");
    case Kind::Menu: return "menu " + nameOf(kMenuNames, e.menu);
    case Kind::Help: return "help " + nameOf(kButtonNames, e.button);
    case Kind::Credits: return counted("credits");
    case Kind::CreditsEnd: return "credits end";
    case Kind::CloseMain: return "close main";
    case Kind::CloseCredits: return "close credits";
    case Kind::Keys:
        return "keys " + std::to_string(e.keys[0]) + " " + std::to_string(e.keys[1]) + " " + std::to_string(e.keys[2]);
    case Kind::Undo: return counted("undo");
    case Kind::Rewind: return counted("rewind");
    case Kind::Redo: return counted("redo");
    }
    return {};
}

void appendDraws(const std::vector<std::string>& draws, std::vector<std::string>& lines)
{
    constexpr std::size_t kDrawsPerLine = 8;
    // Twenty draws make lines of 8, 8 and 4, in their original order; no draws make no line.
    for (std::size_t k = 0; k < draws.size(); k += kDrawsPerLine) {
        std::string line = "rnd";
        for (std::size_t d = k; d < draws.size() && d < k + kDrawsPerLine; ++d) line += " " + draws[d];
        lines.push_back(line);
    }
}

std::string answerLine(const std::string& command, const std::string& text)
{
    // A script line cannot carry a line break, so the command is replaced by a remark. Its answer
    // is then absent from the recorded script.
    if (text.find_first_of("\r\n") != std::string::npos)
        return "# an answer held a line break, which a script cannot write: " + command + " left out";
    // Empty text gives the bare command, with no trailing space.
    return text.empty() ? command : command + " " + text;
}

void appendBoxed(const std::vector<std::vector<std::string>>& boxes, const std::string& command,
                 std::vector<std::string>& lines)
{
    std::string prefix;
    for (const auto& box : boxes) {
        // The prefix grows with each box, so its number of repeats is the nesting depth. With
        // boxes {{"key r"}, {"tick"}} the lines are "during-box key r", then "during-box
        // during-box tick". A box without lines still adds a level for the ones after it.
        prefix += "during-box ";
        for (const std::string& line : box) lines.push_back(prefix + line);
    }
    // The command comes last because the lines above must be queued before it opens the boxes they
    // are meant for.
    lines.push_back(command);
}

bool takesBack(const ScriptEvent& e)
{
    // These are the three kinds for which deliver returns the game's own TakeBack, the result that
    // takeBackLine puts into words.
    return e.kind == Kind::Undo || e.kind == Kind::Rewind || e.kind == Kind::Redo;
}

std::string takeBackLine(const ScriptEvent& e, const TakeBack& done)
{
    const std::string word = e.kind == Kind::Undo ? "undo" : e.kind == Kind::Rewind ? "rewind" : "redo";
    // A refusal is tested first, so the counts are not reported for it.
    if (done.refused) return word + ": refused";
    const std::string at = ", at " + std::to_string(done.at) + " of " + std::to_string(done.of);
    if (done.events == 0) return word + ": nothing to " + (e.kind == Kind::Redo ? "redo" : "take back") + at;
    // The sign is dropped because the direction is worded from the event's kind. An undo with
    // events -3, at 5 of 8, reads "undo: back 3 events, at 5 of 8".
    const auto n = done.events < 0 ? -done.events : done.events;
    return word + ": " + (e.kind == Kind::Redo ? "forward " : "back ") + std::to_string(n) +
           (n == 1 ? " event" : " events") + at;
}

TakeBack deliver(GameInput& game, const ScriptEvent& e)
{
    const auto times = [&game, &e](void (GameInput::*tick)()) {
        // The end of the game is checked before each tick, so a large count stops as soon as a
        // tick ends it, and a game already over gets none.
        for (int k = 0; k < e.value && !game.state().ended; ++k) (game.*tick)();
    };
    switch (e.kind) {
    // These three pass the whole count in one call and return what the game reports, whereas the
    // ticks are repeated one by one.
    case Kind::Undo: return game.undo(e.value);
    case Kind::Rewind: return game.rewind(e.value);
    case Kind::Redo: return game.redo(e.value);
    case Kind::Start: game.start(); break;
    case Kind::Key: game.key(e.value); break;
    case Kind::Tick: times(&GameInput::worldTick); break;
    case Kind::Hold: times(&GameInput::holdTick); break;
    case Kind::Menu: game.menu(e.menu); break;
    case Kind::Help: game.help(e.button); break;
    case Kind::Credits: times(&GameInput::creditsTick); break;
    case Kind::CreditsEnd: game.creditsEnd(); break;
    case Kind::CloseMain: game.closeMain(); break;
    case Kind::CloseCredits: game.closeCredits(); break;
    case Kind::Keys: game.holdKeys(e.keys); break;
    }
    // The other events have nothing to take back, so the caller gets a default TakeBack.
    return {};
}

// ---- the state line and the board ----

std::string cellText(const GameState& g, int cell, int layer)
{
    const Code c = layer == 0 ? g.board().lv0[cell] : g.board().lv1[cell];
    return c.length() == 2 ? c.text() : "??";
}

std::string rowText(const GameState& g, int row, int layer)
{
    std::string out;
    // Cells are numbered row by row, so column 3 of row 2 is cell 2 * kSide + 3.
    for (int col = 0; col < kSide; ++col) out += cellText(g, row * kSide + col, layer);
    return out;
}

std::string stateLine(const GameState& g, std::size_t queued)
{
    std::ostringstream s;
    // The line must stay readable by fields, which stateMismatches uses on it: the caption is
    // quoted because it may hold spaces, and the three key counts are joined by commas into one
    // value. The names written here are the ones that expect state accepts.
    s << "state level=" << g.curlevel << '/' << g.numlevels << " caption=" << quoted(g.windows.caption)
      << " guns=" << g.guns << " bombs=" << g.bombs << " keys=" << g.keys[0] << ',' << g.keys[1] << ','
      << g.keys[2] << " msgseen=" << g.msgseen << " frozen=" << g.frozen << " dead=" << g.dead
      << " world=" << (g.windows.enemyCounterOn ? "on" : "off") << " hold=" << (g.windows.holdSwitchOn ? "on" : "off")
      << " rnd=" << queued << " ended=" << g.ended;
    return s.str();
}

std::vector<std::string> stateMismatches(const GameState& g, std::size_t queued, const std::string& args)
{
    // splitWord takes off the leading "state" and leaves just the fields.
    const auto actual = fields(splitWord(stateLine(g, queued)).second);
    const auto wanted = fields(args);
    if (wanted.empty()) throw ScriptError("expect state needs KEY=VALUE fields");
    std::vector<std::string> out;
    // Fields that the script does not name go unchecked, and mismatches come out in alphabetical
    // order of their keys.
    for (const auto& [key, value] : wanted) {
        const auto it = actual.find(key);
        if (it == actual.end()) throw ScriptError("unknown state field '" + key + "'");
        // Values are compared as text, so "guns=03" does not match a state of "guns=3". A wrong
        // value is collected as a failed expectation, while an unknown name above throws as a
        // script error.
        if (it->second != value) out.push_back("expected state " + key + "=" + value + ", found " + key + "=" + it->second);
    }
    return out;
}

std::vector<std::string> rowMismatches(const GameState& g, const std::string& args)
{
    const auto w = words(args);
    if (w.size() != 3) throw ScriptError("expect row needs R LV0 LV1");
    const int row = wholeNumber(w[0], 0, 14, "row");
    std::vector<std::string> out;
    for (int layer = 0; layer < 2; ++layer) {
        const std::string& want = w[1 + layer];
        // A "-" leaves that layer unchecked, so a script can test one layer alone.
        if (want == "-") continue;
        const std::string found = rowText(g, row, layer);
        // The whole row is compared at once, giving at most one mismatch for each layer.
        if (want != found)
            out.push_back("expected row " + w[0] + " lv" + std::to_string(layer) + " " + want + ", found " + found);
    }
    return out;
}

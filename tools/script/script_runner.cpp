/*
 * Plays a script line by line against the game and checks what comes out. run() trims each line
 * and hands it to execute(), which looks up the first word in a table and passes the rest to a
 * handler. Handlers queue answers and draws for later, send events to the game through play(), or
 * print or compare state and transcript. Answers therefore have to be queued before the event that
 * asks for them. A failed expectation is recorded and the script goes on, whereas a ScriptError
 * ends it.
 */
#include "tools/script/script_runner.h"

#include <charconv>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "tools/script/decimal_number.h"
#include "tools/script/script_error.h"
#include "levels/view.h"

namespace {

// Splits "word rest": the rest is everything after the word and one space.
std::pair<std::string, std::string> splitWord(const std::string& text)
{
    // Only the first space splits, so "cell 3 4" gives "cell" and "3 4", while a second space in a
    // row stays at the front of the rest. A tab does not split.
    const std::size_t space = text.find(' ');
    if (space == std::string::npos) return {text, ""};
    return {text.substr(0, space), text.substr(space + 1)};
}

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

int wholeNumber(const std::string& text, int low, int high, const char* what)
{
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, and it reports overflow through ec.
    // Comparing ptr with end rejects trailing text: "12x" stops at the x.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
        throw ScriptError(std::string("bad ") + what + " '" + text + "' (a whole number " + std::to_string(low) +
                          ".." + std::to_string(high) + ")");
    return value;
}

int countArgument(const std::string& rest)
{
    const auto w = words(rest);
    if (w.empty()) return 1;
    if (w.size() > 1) throw ScriptError("expected one count, found '" + rest + "'");
    return wholeNumber(w[0], 0, 100000000, "count");
}

double drawArgument(const std::string& text)
{
    const std::optional<double> x = parseDecimal(text);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!x || !(*x >= 0.0 && *x < 1.0))
        throw ScriptError("bad random draw '" + text + "' (a decimal number with 0 <= X < 1)");
    return *x;
}

// KEY=VALUE fields, where a value in double quotes may hold spaces and the
// escapes of the transcript; values are kept as written.
std::map<std::string, std::string> fields(const std::string& text)
{
    std::map<std::string, std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        const std::size_t eq = text.find('=', pos);
        if (eq == std::string::npos) throw ScriptError("expected KEY=VALUE, found '" + text.substr(pos) + "'");
        const std::string key = text.substr(pos, eq - pos);
        pos = eq + 1;
        std::string value;
        if (pos < text.size() && text[pos] == '"') {
            value += '"';
            ++pos;
            while (pos < text.size() && text[pos] != '"') {
                // A backslash is copied along with the character after it, so an escaped quote
                // does not end the value: "a\"b" is kept whole, backslash and outer quotes
                // included.
                if (text[pos] == '\\' && pos + 1 < text.size()) value += text[pos++];
                value += text[pos++];
            }
            if (pos >= text.size()) throw ScriptError("unclosed quote in '" + text + "'");
            value += '"';
            ++pos;
        } else {
            while (pos < text.size() && text[pos] != ' ') value += text[pos++];
        }
        out[key] = value;
    }
    return out;
}

int keyCode(const std::string& name)
{
    static const std::map<std::string, int> kNames = {
        {"left", kKeyLeft}, {"up", kKeyUp},       {"right", kKeyRight}, {"down", kKeyDown},
        {"r", kKeyR},       {"space", kKeySpace}, {"enter", kKeyEnter},
    };
    if (const auto it = kNames.find(name); it != kNames.end()) return it->second;
    return wholeNumber(name, 0, 65535, "key");
}

}  // namespace

ScriptRunner::ScriptRunner(std::string name, std::ostream& out, std::ostream& err)
    : name_(std::move(name)), out_(out), err_(err), game_(view_, random_)
{
    // Both hooks capture this, so the runner has to stay at the same address for as long as the
    // game can call its view.
    view_.write = [this](const std::string& line) { writeLine(line); };
    view_.whileBoxOpen = [this] { runBoxCommands(); };
}

void ScriptRunner::writeLine(const std::string& line)
{
    // Lines from the view and the runner's own go into the same list, so expect log can also match
    // what show printed or an "ignored:" line.
    transcript_.push_back(line);
    out_ << line << '\n';
}

void ScriptRunner::fail(const std::string& what)
{
    failed_ = true;
    err_ << name_ << ':' << lineNumber_ << ": " << what << '\n';
}

int ScriptRunner::run(std::istream& script)
{
    std::string text;
    int number = 0;
    while (std::getline(script, text)) {
        ++number;
        // getline leaves the \r of a CRLF ending in place, where it would become part of the last
        // argument.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        try {
            // Only leading blanks are cut; trailing ones reach the handler, where answer, file and
            // the log expectations take them literally.
            execute({number, text.substr(first)});
        } catch (const ScriptError& e) {
            lineNumber_ = number;
            err_ << name_ << ':' << number << ": " << e.what() << '\n';
            out_.flush();
            return 2;
        }
    }
    out_.flush();
    return failed_ ? 1 : 0;
}

const std::map<std::string, ScriptRunner::Handler, std::less<>>& ScriptRunner::commands()
{
    static const std::map<std::string, Handler, std::less<>> kCommands = {
        {"file", &ScriptRunner::queueFile},
        {"answer", &ScriptRunner::queueAnswer},
        {"rnd", &ScriptRunner::decideDraws},
        {"during-box", &ScriptRunner::queueDuringBox},
        {"start", &ScriptRunner::start},
        {"key", &ScriptRunner::key},
        {"tick", &ScriptRunner::tick},
        {"hold", &ScriptRunner::hold},
        {"menu", &ScriptRunner::menu},
        {"help", &ScriptRunner::help},
        {"credits", &ScriptRunner::credits},
        {"close", &ScriptRunner::close},
        {"show", &ScriptRunner::show},
        {"expect", &ScriptRunner::expect},
    };
    return kCommands;
}

void ScriptRunner::execute(const Line& line)
{
    const int outer = lineNumber_;
    lineNumber_ = line.number;
    const auto [word, rest] = splitWord(line.text);
    const auto it = commands().find(word);
    if (it == commands().end()) throw ScriptError("unknown command '" + word + "'");
    (this->*it->second)(rest);
    lineNumber_ = outer;
}

// ---- answers queued for the game's questions ----

void ScriptRunner::queueFile(const std::string& rest)
{
    // A bare "file" queues nullopt, which takes its own place in the queue, distinct from any
    // name.
    view_.files.push_back(rest.empty() ? std::nullopt : std::optional<std::string>(rest));
}

void ScriptRunner::queueAnswer(const std::string& rest)
{
    view_.answers.push_back(rest);
}

void ScriptRunner::decideDraws(const std::string& rest)
{
    const auto w = words(rest);
    if (w.empty()) throw ScriptError("rnd needs draws, fill X, seed N or none");
    // Neither fill nor seed drops draws already queued; those are used up first. With a wrong
    // number of words both fall to the last branch, where the word itself has to parse as a draw.
    if (w[0] == "fill" && w.size() == 2) {
        random_.fill(drawArgument(w[1]));
    } else if (w[0] == "seed" && w.size() == 2) {
        std::uint64_t seed = 0;
        const auto [ptr, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), seed);
        if (ec != std::errc() || ptr != w[1].data() + w[1].size())
            throw ScriptError("bad seed '" + w[1] + "' (a whole number)");
        random_.seed(seed);
    } else if (w[0] == "none" && w.size() == 1) {
        random_.none();
    } else {
        for (const auto& x : w) random_.queue(drawArgument(x));
    }
}

void ScriptRunner::queueDuringBox(const std::string& rest)
{
    if (rest.empty()) throw ScriptError("during-box needs a command");
    // The current line number is stored so that a failure inside the box names the during-box
    // line. The command is not looked up until a box opens, so an unknown word is an error only
    // then.
    duringBox_.push_back({lineNumber_, rest});
}

// ---- events ----

void ScriptRunner::play(const std::function<void()>& event)
{
    // Handlers parse their arguments before coming here, so a malformed line is still an error
    // once the game has ended, while a well-formed one only leaves this transcript line.
    if (game_.state().ended) {
        writeLine("ignored: the game has ended");
        return;
    }
    event();
}

void ScriptRunner::start(const std::string& rest)
{
    if (!rest.empty()) throw ScriptError("start takes nothing more");
    if (started_) throw ScriptError("the main window has already loaded");
    play([this] {
        // Set inside play(), so an ignored start does not count, and before the call, so a start
        // run from a box that opens during loading is refused.
        started_ = true;
        game_.start();
    });
}

void ScriptRunner::key(const std::string& rest)
{
    const auto w = words(rest);
    if (w.size() != 1) throw ScriptError("key needs one key name or code");
    const int code = keyCode(w[0]);
    play([this, code] { game_.key(code); });
}

void ScriptRunner::tick(const std::string& rest)
{
    const int n = countArgument(rest);
    play([this, n] {
        // play() looks at ended only once, so the loop asks again before each tick: if the third
        // of 10 ticks ends the game, the other 7 are not sent.
        for (int k = 0; k < n && !game_.state().ended; ++k) game_.worldTick();
    });
}

void ScriptRunner::hold(const std::string& rest)
{
    const int n = countArgument(rest);
    play([this, n] {
        for (int k = 0; k < n && !game_.state().ended; ++k) game_.holdTick();
    });
}

void ScriptRunner::menu(const std::string& rest)
{
    static const std::map<std::string, MenuCommand, std::less<>> kMenus = {
        {"open", MenuCommand::Open}, {"password", MenuCommand::Password}, {"reset", MenuCommand::Reset},
        {"exit", MenuCommand::Exit}, {"about", MenuCommand::About},       {"howto", MenuCommand::HowToPlay},
    };
    const auto it = kMenus.find(rest);
    if (it == kMenus.end()) throw ScriptError("unknown menu command '" + rest + "'");
    play([this, c = it->second] { game_.menu(c); });
}

void ScriptRunner::help(const std::string& rest)
{
    static const std::map<std::string, HelpButton, std::less<>> kButtons = {
        {"next", HelpButton::Next}, {"prev", HelpButton::Prev}, {"ok", HelpButton::Ok}};
    const auto it = kButtons.find(rest);
    if (it == kButtons.end()) throw ScriptError("unknown help button '" + rest + "'");
    play([this, b = it->second] { game_.help(b); });
}

void ScriptRunner::credits(const std::string& rest)
{
    if (rest == "end") {
        play([this] { game_.creditsEnd(); });
        return;
    }
    const int n = countArgument(rest);
    play([this, n] {
        for (int k = 0; k < n && !game_.state().ended; ++k) game_.creditsTick();
    });
}

void ScriptRunner::close(const std::string& rest)
{
    if (rest == "main") play([this] { game_.closeMain(); });
    else if (rest == "credits") play([this] { game_.closeCredits(); });
    else throw ScriptError("unknown window '" + rest + "' (main or credits)");
}

void ScriptRunner::runBoxCommands()
{
    std::vector<Line> commands;
    // Swapped out before running, so the list being walked cannot change: a during-box executed
    // here, or a second box opened by one of these commands, works on the emptied member instead.
    // Commands queued now wait for the next box.
    commands.swap(duringBox_);
    for (const Line& line : commands) execute(line);
}

// ---- looking ----

void ScriptRunner::show(const std::string& rest)
{
    if (!rest.empty()) throw ScriptError("show takes nothing more");
    writeLine(stateLine());
    for (int row = 0; row < kSide; ++row) {
        char num[4];
        std::snprintf(num, sizeof num, "%02d", row);
        writeLine(std::string("row ") + num + " " + rowText(row, 0) + " " + rowText(row, 1));
    }
}

std::string ScriptRunner::cellText(int cell, int layer) const
{
    const Code c = layer == 0 ? game_.state().board().lv0[cell] : game_.state().board().lv1[cell];
    // The placeholder is two characters long like a code, which keeps column c at offset 2 * c in
    // a row's text: column 4 starts at character 8.
    return c.length() == 2 ? c.text() : "??";
}

std::string ScriptRunner::rowText(int row, int layer) const
{
    std::string out;
    for (int col = 0; col < kSide; ++col) out += cellText(row * kSide + col, layer);
    return out;
}

std::string ScriptRunner::stateLine() const
{
    const GameState& g = game_.state();
    std::ostringstream s;
    // expectState() parses this text back with fields(), so each item has to stay KEY=VALUE
    // without bare spaces; quoting lets the caption hold them, and keys=1,0,2 is one value.
    // Renaming a key breaks scripts that expect it.
    s << "state level=" << g.curlevel << '/' << g.numlevels << " caption=" << quoted(g.windows.caption)
      << " guns=" << g.guns << " bombs=" << g.bombs << " keys=" << g.keys[0] << ',' << g.keys[1] << ','
      << g.keys[2] << " msgseen=" << g.msgseen << " frozen=" << g.frozen << " dead=" << g.dead
      << " world=" << (g.windows.enemyCounterOn ? "on" : "off") << " hold=" << (g.windows.holdSwitchOn ? "on" : "off")
      << " rnd=" << random_.queued() << " ended=" << g.ended;
    return s.str();
}

const std::map<std::string, ScriptRunner::Handler, std::less<>>& ScriptRunner::expectations()
{
    static const std::map<std::string, Handler, std::less<>> kExpectations = {
        {"state", &ScriptRunner::expectState},
        {"row", &ScriptRunner::expectRow},
        {"cell", &ScriptRunner::expectCell},
        {"pic", &ScriptRunner::expectPic},
        {"pictures", &ScriptRunner::expectPictures},
        {"log", &ScriptRunner::expectLog},
        {"log-prefix", &ScriptRunner::expectLogPrefix},
        {"no-log", &ScriptRunner::expectNoLog},
    };
    return kExpectations;
}

void ScriptRunner::expect(const std::string& rest)
{
    const auto [what, args] = splitWord(rest);
    const auto it = expectations().find(what);
    if (it == expectations().end()) throw ScriptError("unknown expectation '" + what + "'");
    (this->*it->second)(args);
}

void ScriptRunner::expectState(const std::string& args)
{
    // splitWord() drops the leading "state", which would otherwise make the first key "state
    // level".
    const auto actual = fields(splitWord(stateLine()).second);
    const auto wanted = fields(args);
    if (wanted.empty()) throw ScriptError("expect state needs KEY=VALUE fields");
    for (const auto& [key, value] : wanted) {
        const auto it = actual.find(key);
        if (it == actual.end()) throw ScriptError("unknown state field '" + key + "'");
        // Compared as text, so guns=03 does not match guns=3. After a mismatch the loop goes on,
        // and one line can report several fields, in key order.
        if (it->second != value) fail("expected state " + key + "=" + value + ", found " + key + "=" + it->second);
    }
}

void ScriptRunner::expectRow(const std::string& args)
{
    const auto w = words(args);
    if (w.size() != 3) throw ScriptError("expect row needs R LV0 LV1");
    const int row = wholeNumber(w[0], 0, 14, "row");
    for (int layer = 0; layer < 2; ++layer) {
        const std::string& want = w[1 + layer];
        if (want == "-") continue;
        const std::string found = rowText(row, layer);
        if (want != found) fail("expected row " + w[0] + " lv" + std::to_string(layer) + " " + want + ", found " + found);
    }
}

void ScriptRunner::expectCell(const std::string& args)
{
    const auto w = words(args);
    if (w.size() != 4) throw ScriptError("expect cell needs R C LV0 LV1");
    // Cells are numbered row by row: row 2, column 3 is 2 * kSide + 3.
    const int cell = wholeNumber(w[0], 0, 14, "row") * kSide + wholeNumber(w[1], 0, 14, "column");
    for (int layer = 0; layer < 2; ++layer) {
        const std::string& want = w[2 + layer];
        if (want == "-") continue;
        const std::string found = cellText(cell, layer);
        if (want != found)
            fail("expected cell " + w[0] + " " + w[1] + " lv" + std::to_string(layer) + " " + want + ", found " + found);
    }
}

void ScriptRunner::expectPic(const std::string& args)
{
    const auto w = words(args);
    if (w.size() != 3) throw ScriptError("expect pic needs R C N");
    const int cell = wholeNumber(w[0], 0, 14, "row") * kSide + wholeNumber(w[1], 0, 14, "column");
    const int want = wholeNumber(w[2], 0, 99, "picture");
    // Looks at the view's record, not at the board; expectPictures() compares the two.
    if (view_.pictures[cell] != want)
        fail("expected picture " + w[2] + " in cell " + w[0] + " " + w[1] + ", found " +
             std::to_string(view_.pictures[cell]));
}

void ScriptRunner::expectPictures(const std::string& args)
{
    if (!args.empty()) throw ScriptError("expect pictures takes nothing more");
    for (int cell = 0; cell < kGridCells; ++cell) {
        // Derives the picture from the board's codes and compares it with the view's, which
        // catches a cell that changed without being redrawn.
        const int want = displayPicture(game_.state().board(), cell);
        if (view_.pictures[cell] != want) {
            fail("expected picture " + std::to_string(want) + " in cell " + std::to_string(cell / kSide) + " " +
                 std::to_string(cell % kSide) + " by its codes, found " + std::to_string(view_.pictures[cell]));
            return;
        }
    }
}

void ScriptRunner::expectLog(const std::string& args) { findLog(args, false); }

void ScriptRunner::expectLogPrefix(const std::string& args) { findLog(args, true); }

// The first transcript line after the last matched one that is (or begins
// with) `args` becomes the last matched.
void ScriptRunner::findLog(const std::string& args, bool prefix)
{
    for (long k = lastMatched_ + 1; k < static_cast<long>(transcript_.size()); ++k) {
        const std::string& line = transcript_[static_cast<std::size_t>(k)];
        // compare() clamps to the line's length, so a line shorter than the prefix simply differs;
        // an empty prefix matches any line.
        if (prefix ? line.compare(0, args.size(), args) == 0 : line == args) {
            lastMatched_ = k;
            return;
        }
    }
    fail(std::string("expected a transcript line") + (prefix ? " beginning with: " : ": ") + args);
}

void ScriptRunner::expectNoLog(const std::string& args)
{
    // Looks only at lines written since the last match and does not move lastMatched_, so a later
    // expect log can still match the same lines. The test is by prefix, and with no text given any
    // line at all makes it fail.
    for (long k = lastMatched_ + 1; k < static_cast<long>(transcript_.size()); ++k) {
        const std::string& line = transcript_[static_cast<std::size_t>(k)];
        if (line.compare(0, args.size(), args) == 0) {
            fail("expected no transcript line beginning with: " + args + ", found: " + line);
            return;
        }
    }
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "replay/script_runner.h"

#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "replay/proof_stamp.h"
#include "replay/script_error.h"
#include "replay/script_language.h"

namespace {

// Plays a script line by line against a game and checks what the game shows. A line's first word
// picks a handler from a table: answers and draws are queued for later, events go through play to
// the game, and expectations compare the state, the pictures or the transcript. The view can call
// back into runBoxCommands while an event is still being delivered, so execute and play must bear
// being entered again. A malformed line throws ScriptError and ends the run with status 2, while a
// failed expectation is noted by fail and the run goes on. With a recorder, the game gets the
// recorder's wrappers instead of the plain view, random source and input.
std::vector<std::string> recordHeading()
{
    return {"Recorded by brimvale-script; brimvale-script replays it to the same board."};
}

}  // namespace

// The members are built in the order the header declares them: view_ and random_ before the
// recorder that wraps them, and the recorder before the game that takes its wrappers. Another
// order there would use members that are not built yet.
ScriptRunner::ScriptRunner(std::string name, std::ostream& out, std::ostream& err, std::ostream* record,
                           bool cues)
    : name_(std::move(name)),
      out_(out),
      err_(err),
      recorder_(record ? std::make_unique<SessionRecorder>(*record, view_, random_, recordHeading()) : nullptr),
      game_(recorder_ ? recorder_->view() : view_, recorder_ ? recorder_->random() : random_),
      input_(recorder_ ? &recorder_->input(game_) : &game_)
{
    // The callbacks hold this, so the runner must stay at its address as long as the game can
    // reach the view.
    view_.write = [this](const std::string& line) { writeLine(line); };
    view_.whileBoxOpen = [this] { runBoxCommands(); };
    view_.logCues = cues;
}

void ScriptRunner::writeLine(const std::string& line)
{
    // Kept as well as printed, since the log expectations search this copy.
    transcript_.push_back(line);
    out_ << line << '\n';
}

void ScriptRunner::fail(const std::string& what)
{
    failed_ = true;
    // execute keeps lineNumber_ current, so an expectation that fails inside a box is reported
    // under its own during-box line, not under the event that opened the box.
    err_ << name_ << ':' << lineNumber_ << ": " << what << '\n';
}

int ScriptRunner::run(std::istream& script)
{
    std::string text;
    int number = 0;
    while (std::getline(script, text)) {
        // Blank lines and comments count too, so that the numbers agree with an editor's.
        ++number;
        // getline leaves the carriage return of a CRLF line ending in the text, where it would
        // become part of the last argument.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        try {
            execute({number, text.substr(first)});
        } catch (const ScriptError& e) {
            lineNumber_ = number;
            // This names the line read last: when a during-box command throws, that is the line
            // whose event opened the box.
            err_ << name_ << ':' << number << ": " << e.what() << '\n';
            out_.flush();
            // The exception has already unwound the event, so the recorder can still close its
            // script with the board reached.
            if (recorder_) recorder_->finish();
            return 2;
        }
    }
    out_.flush();
    if (recorder_) recorder_->finish();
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
        {"keys", &ScriptRunner::keys},
        {"stamp", &ScriptRunner::stamp},
        {"undo", &ScriptRunner::undo},
        {"rewind", &ScriptRunner::rewind},
        {"redo", &ScriptRunner::redo},
        {"show", &ScriptRunner::show},
        {"expect", &ScriptRunner::expect},
    };
    return kCommands;
}

void ScriptRunner::execute(const Line& line)
{
    // Commands run from a box nest inside the line whose event opened it, so the outer number is
    // put back for whatever that line still reports. After a throw it is not, and run sets the
    // number itself.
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
    // A bare "file" still takes a place in the queue, as an entry without a path, so later entries
    // keep their order.
    view_.files.push_back(rest.empty() ? std::nullopt : std::optional<std::string>(rest));
}

void ScriptRunner::queueAnswer(const std::string& rest)
{
    view_.answers.push_back(rest);
}

void ScriptRunner::decideDraws(const std::string& rest)
{
    random_.decide(rest);
}

void ScriptRunner::queueDuringBox(const std::string& rest)
{
    if (rest.empty()) throw ScriptError("during-box needs a command");
    // The prefix of 11 characters is peeled off until the innermost command shows, so "during-box
    // during-box undo" is refused when it is queued, not when the second box opens.
    std::string inner = rest;
    while (inner.rfind("during-box ", 0) == 0) inner = inner.substr(11);
    const auto [word, args] = splitWord(inner);
    if (word == "undo" || word == "rewind" || word == "redo")
        throw ScriptError(word + " cannot run while a box is open");
    // The text is stored with its remaining prefixes: run in the first box, "during-box key 5"
    // queues "key 5" for the next one. The line number goes along, so each level reports the
    // script line it came from.
    duringBox_.push_back({lineNumber_, rest});
}

// ---- events ----

void ScriptRunner::play(const std::string& word, const std::string& rest)
{
    // The callers pass only event words, so there is always an event to take here. Parsing comes
    // before the check for the game's end, so a malformed event is an error even when it would be
    // ignored.
    const ScriptEvent event = *parseEvent(word, rest);
    if (event.kind == ScriptEvent::Kind::Start && started_) throw ScriptError("the main window has already loaded");
    if (game_.state().ended) {
        writeLine("ignored: the game has ended");
        return;
    }
    // Set before delivery, because a box opened by the start event may run commands, and a second
    // start among them must be refused.
    if (event.kind == ScriptEvent::Kind::Start) started_ = true;
    const TakeBack done = deliver(*input_, event);
    if (takesBack(event)) writeLine(takeBackLine(event, done));
    checkStamp();
}

void ScriptRunner::stamp(const std::string& rest)
{
    if (stamp_) throw ScriptError("a script has one stamp");
    stamp_ = parseStamp(rest);
}

void ScriptRunner::checkStamp()
{
    // Called after every delivered event, but it waits until levels are loaded and then compares
    // once. A stamp line that comes later than the loading is checked after the next event.
    if (!stamp_ || stampChecked_ || game_.state().numlevels == 0) return;
    stampChecked_ = true;
    if (const std::optional<std::string> mismatch = stampMismatch(game_.state(), *stamp_)) throw ScriptError(*mismatch);
}

void ScriptRunner::start(const std::string& rest) { play("start", rest); }
void ScriptRunner::key(const std::string& rest) { play("key", rest); }
void ScriptRunner::tick(const std::string& rest) { play("tick", rest); }
void ScriptRunner::undo(const std::string& rest) { play("undo", rest); }
void ScriptRunner::rewind(const std::string& rest) { play("rewind", rest); }
void ScriptRunner::redo(const std::string& rest) { play("redo", rest); }
void ScriptRunner::hold(const std::string& rest) { play("hold", rest); }
void ScriptRunner::menu(const std::string& rest) { play("menu", rest); }
void ScriptRunner::help(const std::string& rest) { play("help", rest); }
void ScriptRunner::credits(const std::string& rest) { play("credits", rest); }
void ScriptRunner::close(const std::string& rest) { play("close", rest); }
void ScriptRunner::keys(const std::string& rest) { play("keys", rest); }

void ScriptRunner::runBoxCommands()
{
    std::vector<Line> commands;
    // Taking the whole list first leaves duringBox_ empty for what these commands queue
    // themselves. Those lines wait for the next box, which may open inside one of these commands,
    // and the loop's own list stays untouched.
    commands.swap(duringBox_);
    for (const Line& line : commands) execute(line);
}

// ---- looking ----

void ScriptRunner::show(const std::string& rest)
{
    if (!rest.empty()) throw ScriptError("show takes nothing more");
    const GameState& g = game_.state();
    // These lines join the transcript, so expect log can match them as well.
    writeLine(stateLine(g, random_.queued()));
    for (int row = 0; row < kSide; ++row) {
        char num[4];
        // Two digits and the closing zero fit the four characters: row 7 becomes "07".
        std::snprintf(num, sizeof num, "%02d", row);
        writeLine(std::string("row ") + num + " " + rowText(g, row, 0) + " " + rowText(g, row, 1));
    }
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
    // An unknown expectation stops the script, while one that does not hold only calls fail.
    if (it == expectations().end()) throw ScriptError("unknown expectation '" + what + "'");
    (this->*it->second)(args);
}

void ScriptRunner::expectState(const std::string& args)
{
    for (const std::string& mismatch : stateMismatches(game_.state(), random_.queued(), args)) fail(mismatch);
}

void ScriptRunner::expectRow(const std::string& args)
{
    for (const std::string& mismatch : rowMismatches(game_.state(), args)) fail(mismatch);
}

void ScriptRunner::expectCell(const std::string& args)
{
    const auto w = words(args);
    if (w.size() != 4) throw ScriptError("expect cell needs R C LV0 LV1");
    // Cells are numbered row by row, so row 2, column 3 is cell 2 * kSide + 3.
    const int cell = wholeNumber(w[0], 0, 14, "row") * kSide + wholeNumber(w[1], 0, 14, "column");
    for (int layer = 0; layer < 2; ++layer) {
        const std::string& want = w[2 + layer];
        // A dash leaves this layer unchecked.
        if (want == "-") continue;
        const std::string found = cellText(game_.state(), cell, layer);
        if (want != found)
            fail("expected cell " + w[0] + " " + w[1] + " lv" + std::to_string(layer) + " " + want + ", found " + found);
    }
}

void ScriptRunner::expectPic(const std::string& args)
{
    const auto w = words(args);
    if (w.size() != 3) throw ScriptError("expect pic needs R C N");
    const int cell = wholeNumber(w[0], 0, 14, "row") * kSide + wholeNumber(w[1], 0, 14, "column");
    const int want = wholeNumber(w[2], 0, kCodeValues - 1, "picture");
    if (view_.pictures[cell] != want)
        fail("expected picture " + w[2] + " in cell " + w[0] + " " + w[1] + ", found " +
             std::to_string(view_.pictures[cell]));
}

void ScriptRunner::expectPictures(const std::string& args)
{
    if (!args.empty()) throw ScriptError("expect pictures takes nothing more");
    for (int cell = 0; cell < kGridCells; ++cell) {
        // The picture is worked out afresh from the board's codes, so this finds a cell the game
        // changed without telling the view.
        const int want = displayPicture(game_.state().board(), cell);
        if (view_.pictures[cell] != want) {
            fail("expected picture " + std::to_string(want) + " in cell " + std::to_string(cell / kSide) + " " +
                 std::to_string(cell % kSide) + " by its codes, found " + std::to_string(view_.pictures[cell]));
            // One report is enough; a stale display could otherwise fail for every cell.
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
    // The search starts behind the last match, so expectations must come in transcript order but
    // may skip lines. After a match at index 3 it begins at 4, and one line never satisfies two
    // expectations.
    for (long k = lastMatched_ + 1; k < static_cast<long>(transcript_.size()); ++k) {
        const std::string& line = transcript_[static_cast<std::size_t>(k)];
        // compare cuts the range at the line's end, so a line shorter than the prefix simply
        // differs.
        if (prefix ? line.compare(0, args.size(), args) == 0 : line == args) {
            // Moved only on success: after a failure the next expectation searches from the same
            // place.
            lastMatched_ = k;
            return;
        }
    }
    fail(std::string("expected a transcript line") + (prefix ? " beginning with: " : ": ") + args);
}

void ScriptRunner::expectNoLog(const std::string& args)
{
    // Looks only at what has been written since the last match, and leaves the mark where it is.
    // Lines that come later are not covered.
    for (long k = lastMatched_ + 1; k < static_cast<long>(transcript_.size()); ++k) {
        const std::string& line = transcript_[static_cast<std::size_t>(k)];
        if (line.compare(0, args.size(), args) == 0) {
            fail("expected no transcript line beginning with: " + args + ", found: " + line);
            return;
        }
    }
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "replay/session_recorder.h"

#include <ostream>

#include "play/forwarding_view.h"
#include "play/game_state.h"
#include "replay/decimal_number.h"
#include "replay/recorder_view.h"

namespace {

// Undoes begin/open when the game throws past (a script error, say).
template <class Close>
struct Closing {
    Close close;
    // False when beginEvent recorded nothing: endEvent would then pop a frame that was never
    // pushed.
    bool armed;
    ~Closing()
    {
        if (armed) close();
    }
};
// Lets the compiler work out Close from a lambda, whose type has no name to write down.
template <class Close>
Closing(Close, bool) -> Closing<Close>;

}  // namespace

// ---- the decorators ----

class SessionRecorder::RecordingView : public ForwardingView {
public:
    RecordingView(SessionRecorder& r, View& inner) : ForwardingView(inner), r_(r) {}

    void messageBox(const Message& title, const Message& text, bool infoIcon) override
    {
        // Opened before the inner call, since events may arrive during it and belong to this box.
        r_.openBox();
        Closing closing{[this] { r_.closeBox(); }, true};
        inner_.messageBox(title, text, infoIcon);
    }
    std::string inputBox(const Message& title, const Message& prompt) override
    {
        r_.openBox();
        Closing closing{[this] { r_.closeBox(); }, true};
        std::string answer = inner_.inputBox(title, prompt);
        // Noted once the box has returned, so answers given to events inside it come first, and a
        // box left by an exception notes none.
        r_.noteAnswer("answer", answer);
        return answer;
    }
    std::string fileDialog(const std::string& filter) override
    {
        // No box is opened here, so an event arriving during the dialog has no place in the script
        // and marks the recording as unwritable.
        std::string path = inner_.fileDialog(filter);
        r_.noteAnswer("file", path);
        return path;
    }

private:
    SessionRecorder& r_;
};

class SessionRecorder::RecordingRandom : public RandomSource {
public:
    RecordingRandom(SessionRecorder& r, RandomSource& inner) : r_(r), inner_(inner) {}

    double draw() override
    {
        const double x = inner_.draw();
        // Reached only when the inner source gave a draw; one that throws is not recorded.
        r_.noteDraw(x);
        return x;
    }
    void reseed() override { inner_.reseed(); }
    // With the inner source's state goes what the replay has queued then,
    // found again from the event it was saved in (see pendingAfter).
    void saveState(Bytes& out) const override
    {
        inner_.saveState(out);
        // These two numbers follow the inner state, and restoreState must read them in the same
        // order.
        putVarint(r_.serial_, out);
        putVarint(r_.drawsInEvent_, out);
    }
    const std::uint8_t* restoreState(const std::uint8_t* data) override
    {
        data = inner_.restoreState(data);
        const std::size_t serial = getVarint(data);
        const std::size_t draws = getVarint(data);
        // queuedAt_ holds how many draws the replay has queued when that event starts, and draws
        // of them were used before the save. If an event queued 3 and the state was saved after 1,
        // going back leaves 2 in the replay's queue, which must not be written again.
        r_.pending_ = serial < r_.freshFrom_ ? 0 : r_.queuedAt_[serial] - draws;
        return data;
    }
    // The serial is saved with the state, so every event changes it.
    std::uint64_t stateStamp() const override
    {
        // The serial sits above the low 20 bits and the draw count within them, so serial 3 with 5
        // draws gives 3145728 + 5 = 3145733 before it is mixed with the inner stamp.
        return inner_.stateStamp() * 0x9E3779B97F4A7C15ull ^ (r_.serial_ << 20 ^ r_.drawsInEvent_);
    }

private:
    SessionRecorder& r_;
    RandomSource& inner_;
};

class SessionRecorder::RecordingInput : public GameInput {
public:
    RecordingInput(SessionRecorder& r, GameInput& game) : r_(r), game_(game) {}

    bool start() override
    {
        bool shown = false;
        play({ScriptEvent::Kind::Start}, [&] { shown = game_.start(); });
        return shown;
    }
    void key(int code) override { play({ScriptEvent::Kind::Key, code}, [&] { game_.key(code); }); }
    void worldTick() override { play({ScriptEvent::Kind::Tick}, [&] { game_.worldTick(); }); }
    void holdTick() override { play({ScriptEvent::Kind::Hold}, [&] { game_.holdTick(); }); }
    void menu(MenuCommand command) override
    {
        play({ScriptEvent::Kind::Menu, 1, command}, [&] { game_.menu(command); });
    }
    void help(HelpButton button) override
    {
        // The 1 and Open only fill the fields ahead of button in the event.
        play({ScriptEvent::Kind::Help, 1, MenuCommand::Open, button}, [&] { game_.help(button); });
    }
    void creditsTick() override { play({ScriptEvent::Kind::Credits}, [&] { game_.creditsTick(); }); }
    void creditsEnd() override { play({ScriptEvent::Kind::CreditsEnd}, [&] { game_.creditsEnd(); }); }
    void closeMain() override { play({ScriptEvent::Kind::CloseMain}, [&] { game_.closeMain(); }); }
    void closeCredits() override { play({ScriptEvent::Kind::CloseCredits}, [&] { game_.closeCredits(); }); }
    void holdKeys(const std::array<int, 3>& keys) override
    {
        ScriptEvent event{ScriptEvent::Kind::Keys};
        event.keys = keys;
        play(event, [&] { game_.holdKeys(keys); });
    }
    TakeBack undo(int n) override { return takeBack({ScriptEvent::Kind::Undo, n}, &GameInput::undo); }
    TakeBack rewind(int n) override { return takeBack({ScriptEvent::Kind::Rewind, n}, &GameInput::rewind); }
    TakeBack redo(int n) override { return takeBack({ScriptEvent::Kind::Redo, n}, &GameInput::redo); }
    const GameState& state() const override { return game_.state(); }
    const Timeline* timeline() const override { return game_.timeline(); }
    WorldHold& worldHold() override { return game_.worldHold(); }

private:
    template <class Deliver>
    void play(const ScriptEvent& event, Deliver deliver)
    {
        // beginEvent runs here, before the delivery, and endEvent runs when closing goes out of
        // scope, whether deliver returns or throws. An event that throws is therefore still
        // written.
        Closing closing{[this] { r_.endEvent(); }, r_.beginEvent(event)};
        deliver();
    }
    TakeBack takeBack(const ScriptEvent& event, TakeBack (GameInput::*move)(int))
    {
        TakeBack done;
        play(event, [&] { done = (game_.*move)(event.value); });
        return done;
    }

    SessionRecorder& r_;
    GameInput& game_;
};

// ---- the recorder ----

SessionRecorder::SessionRecorder(std::ostream& out, View& view, RandomSource& random,
                                 const std::vector<std::string>& heading)
    : out_(out),
      view_(std::make_unique<RecordingView>(*this, view)),
      random_(std::make_unique<RecordingRandom>(*this, random))
{
    // Written as comments, which the script's reader skips.
    for (const std::string& line : heading) out_ << "# " << line << '\n';
    out_.flush();
}

// Defined here because the decorator classes are complete only in this file, and deleting them
// needs that. It writes no closing board: finish must be called for that.
SessionRecorder::~SessionRecorder() = default;

View& SessionRecorder::view() { return *view_; }
RandomSource& SessionRecorder::random() { return *random_; }

GameInput& SessionRecorder::input(GameInput& game)
{
    // beginEvent reads the game's state through this pointer, so input must be called before any
    // event is recorded.
    game_ = &game;
    input_ = std::make_unique<RecordingInput>(*this, game);
    return *input_;
}

bool SessionRecorder::beginEvent(const ScriptEvent& event)
{
    // The game still gets an event that comes after its end, but the record stays closed behind
    // the final board.
    if (ended_ || game_->state().ended) return false;
    if (frames_.empty()) {
        // The serial is the event's index in queuedAt_. The count stored now is only what was left
        // over; writeOutermost adds the event's new draws.
        serial_ = queuedAt_.size();
        queuedAt_.push_back(pending_);
        drawsInEvent_ = 0;
        outermost_ = {eventText(event), {}};
        frames_.push_back({&outermost_, nullptr});
    } else if (std::deque<Recorded>* box = frames_.back().box) {
        // A deque keeps its elements in place when it grows at the end, so pointers to them in
        // frames_ stay good.
        box->push_back({eventText(event), {}});
        frames_.push_back({&box->back(), nullptr});
    } else {
        // Only a box gives a script a place for an event inside another.
        unwritable_ = true;
        // The empty frame keeps begin and end paired. Boxes opened under it get empty frames too,
        // while draws and answers are still collected.
        frames_.push_back({});
    }
    return true;
}

void SessionRecorder::endEvent()
{
    frames_.pop_back();
    // Nothing is written until the outermost event is over, because its draws and answers have to
    // stand before its command.
    if (frames_.empty()) writeOutermost();
}

void SessionRecorder::openBox()
{
    // Null outside any event, and also when a box opens straight over another box with no event
    // between them.
    Recorded* event = frames_.empty() ? nullptr : frames_.back().event;
    if (event) {
        event->boxes.emplace_back();
        frames_.push_back({nullptr, &event->boxes.back()});
    } else {
        frames_.push_back({});
    }
}

void SessionRecorder::closeBox()
{
    frames_.pop_back();
}

void SessionRecorder::noteDraw(double x)
{
    // Counts old and new draws alike, since restoreState subtracts it from everything queued for
    // the event.
    ++drawsInEvent_;
    // A draw the replay has queued already, since an undo went back to it.
    if (pending_ > 0) --pending_;
    else draws_.push_back(decimalText(x));
}

void SessionRecorder::noteAnswer(const std::string& command, const std::string& text)
{
    answers_.push_back(answerLine(command, text));
}

void SessionRecorder::encode(const Recorded& event, std::vector<std::string>& lines)
{
    std::vector<std::vector<std::string>> boxes;
    for (const auto& box : event.boxes) {
        boxes.emplace_back();
        // Each inner event may have boxes of its own, so its lines are built first and then pushed
        // one level deeper as a whole. Boxes holding A and then B, for a command E, give
        // "during-box A", "during-box during-box B" and "E".
        for (const Recorded& inner : box) encode(inner, boxes.back());
    }
    appendBoxed(boxes, event.command, lines);
}

void SessionRecorder::writeOutermost()
{
    std::vector<std::string> lines;
    if (unwritable_)
        lines.push_back("# an event came while another ran outside any box; a script cannot write it");
    appendDraws(draws_, lines);
    lines.insert(lines.end(), answers_.begin(), answers_.end());
    // Taken before encode adds the command: only an event without draws, answers or boxes may be
    // folded into the line before it.
    const bool alone = lines.empty() && outermost_.boxes.empty();
    // Must come before draws_ is cleared. An event that began with 2 left over and needed 3 new
    // draws ends with 5 here.
    queuedAt_[serial_] += draws_.size();
    encode(outermost_, lines);
    writeLines(lines, alone);
    draws_.clear();
    answers_.clear();
    unwritable_ = false;
    if (game_->state().ended) writeEnd("when the game ended");
}

// A lone tick of the same timer as the line before it makes that line
// "tick N" (likewise hold and credits, and undo, rewind and redo, whose
// counts add up), written again in its place.
void SessionRecorder::writeLines(const std::vector<std::string>& lines, bool repeatable)
{
    using Kind = ScriptEvent::Kind;
    // encode puts the event's own command last, so the last line is the one to read back.
    const auto [word, rest] = splitWord(lines.back());
    const std::optional<ScriptEvent> event = repeatable ? parseEvent(word, rest) : std::nullopt;
    const bool timer = event && (event->kind == Kind::Tick || event->kind == Kind::Hold || event->kind == Kind::Credits ||
                                 takesBack(*event));
    if (timer && lastStart_ >= 0 && lastEvent_.kind == event->kind) {
        lastEvent_.value += event->value;
        // The old line was the last one written, and a count that grows never makes it shorter, so
        // "tick 9" is fully covered by "tick 10".
        out_.seekp(lastStart_);
        out_ << eventText(lastEvent_) << '\n';
        out_.flush();
        return;
    }
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) out_ << lines[k] << '\n';
    // Measured after the lines ahead and just before the command, so that a later merge overwrites
    // the command alone. A stream that cannot tell its position gives -1, which turns merging off.
    lastStart_ = timer ? static_cast<std::streamoff>(out_.tellp()) : -1;
    if (timer) lastEvent_ = *event;
    out_ << lines.back() << '\n';
    out_.flush();
}

void SessionRecorder::writeEnd(const char* when)
{
    // Both the game's end and finish lead here, and the board is written once.
    if (ended_) return;
    ended_ = true;
    lastStart_ = -1;
    const GameState& g = game_->state();
    out_ << "# The board " << when << ".\n";
    // Draws a rewind gave back to the replay may still be queued there.
    out_ << "expect " << stateLine(g, pending_) << '\n';
    // A code with a space in it would split the line's words: its layer is
    // not checked.
    const auto layer = [&g](int row, int lv) {
        const std::string text = rowText(g, row, lv);
        return text.find_first_of(" \t") == std::string::npos ? text : std::string("-");
    };
    for (int row = 0; row < kSide; ++row)
        out_ << "expect row " << row << ' ' << layer(row, 0) << ' ' << layer(row, 1) << '\n';
    out_.flush();
}

void SessionRecorder::finish()
{
    // While an event is still open its lines are not written yet, and a board put here would stand
    // ahead of them.
    if (game_ && frames_.empty()) writeEnd("when the recording stopped");
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "tests/fuzz/game_driver.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "game/game_events.h"
#include "play/null_view.h"
#include "replay/script_language.h"
#include "replay/session_recorder.h"
#include "tests/support/level_set_text.h"

namespace {

// Draws come from the bytes as they are first needed, and are kept: a
// position taken back meets the draws it met the first time.
class ByteRandom : public RandomSource {
public:
    // Holds a reference to the byte source that also chooses events and answers, so every new draw
    // moves on what those will read.
    explicit ByteRandom(ByteSource& bytes) : bytes_(bytes) {}
    double draw() override
    {
        ++draws;
        // Bytes are used only when the position has reached the end of given_; after a restore the
        // kept values come first. Two bytes of 128 give 32896 / 65536, about 0.502, and the
        // largest result, 65535 / 65536, stays below 1.
        if (next_ == given_.size()) given_.push_back((bytes_.next() * 256 + bytes_.next()) / 65536.0);
        return given_[next_++];
    }
    // Draws must follow from the input bytes alone for a run to be repeatable, so a reseed leaves
    // the sequence as it is.
    void reseed() override {}
    // The position is the whole state, because given_ is only ever added to. It means something
    // only to the object that saved it: a position past the end of given_ would make draw() read
    // outside the vector.
    void saveState(Bytes& out) const override { putVarint(next_, out); }
    const std::uint8_t* restoreState(const std::uint8_t* data) override
    {
        next_ = getVarint(data);
        return data;
    }
    std::uint64_t stateStamp() const override { return next_; }
    long draws = 0;

private:
    ByteSource& bytes_;
    std::vector<double> given_;
    std::size_t next_ = 0;
};

// Work that one event may do before it counts as a hang.
constexpr long kWorkPerEvent = 200000;
// Bounds the recursion from event() through the game and a box back to event(). At this depth a
// box still opens and is answered, but runs no events.
constexpr int kMaxBoxDepth = 6;

class Driver;

// Receives what the game shows, keeps the last picture of each cell for Driver::check(), counts
// calls as work and has the Driver answer the boxes. The methods that need the whole Driver are
// defined after it.
class DriverView : public NullView {
public:
    explicit DriverView(Driver& d) : d_(d) {}
    std::array<int, kGridCells> pictures{};
    long work = 0;
    // Set in the middle of an event, where play cannot stop; check() picks it up once the outer
    // event is done.
    std::string problem;

    void showPicture(int cell, int pic) override;
    void resetBoard() override { pictures.fill(21); }
    void setCaption(const std::string&) override { ++work; }
    void messageBox(const Message&, const Message&, bool) override;
    std::string inputBox(const Message&, const Message&) override;
    std::string fileDialog(const std::string&) override;
    void setTimer(Timer, bool) override { ++work; }
    void window(Window, WindowAction) override { ++work; }
    void helpPage(int page, bool, bool) override
    {
        if (page < 1 || page > 5) problem = "help page " + std::to_string(page);
    }

private:
    Driver& d_;
};

class Driver {
public:
    // With a record stream the game is given the recorder's view and random source, and events
    // enter through the recorder's input, so the session is written down as it runs. Without one
    // the game is wired straight to view_, random_ and itself.
    Driver(ByteSource& bytes, std::string path, std::ostream* record = nullptr)
        : bytes_(bytes),
          path_(std::move(path)),
          random_(bytes_),
          recorder_(record ? std::make_unique<SessionRecorder>(*record, view_, random_) : nullptr),
          game_(recorder_ ? recorder_->view() : view_, recorder_ ? recorder_->random() : random_),
          input_(recorder_ ? &recorder_->input(game_) : &game_)
    {
    }

    // Runs top-level events until the limit, a problem, the game's end or the last byte. The
    // recorder is finished in each of these cases, so a failing run leaves its script too. Returns
    // the first problem noted, or empty text.
    std::string play(long maxEvents)
    {
        input_->start();
        check("start");
        for (; played < maxEvents && problem_.empty() && !game_.state().ended && !bytes_.exhausted(); ++played)
            event(false);
        if (recorder_) recorder_->finish();
        return problem_;
    }

    // The state line and the rows of the board.
    std::string board() const
    {
        std::string out = stateLine(game_.state(), 0);
        for (int row = 0; row < kSide; ++row)
            out += "\n" + rowText(game_.state(), row, 0) + " " + rowText(game_.state(), row, 1);
        return out;
    }

    // One event, chosen by the next byte; a box it opens may run more.
    // While a modal box is open only the timers reach the game.
    void event(bool insideBox)
    {
        // The width of a range is the weight of its event: 62 to 119 makes a world tick 58 times
        // in 256. Moving a boundary changes what existing fuzz inputs do. For a key, 38 sends 37 +
        // 38 % 4 = 39.
        const std::uint8_t e = bytes_.next();
        const long savedWork = view_.work;
        // Each event counts from zero, and the saved count is added back at the end. An outer
        // event that had done 500 units when an inner one did 300 goes on from 800, so it answers
        // for all the work done inside its boxes.
        view_.work = 0;
        if (insideBox) {
            if (e < 128) input_->worldTick();
            else if (e < 250) input_->holdTick();
            else input_->creditsTick();
        } else if (e < 40) input_->key(37 + e % 4);
        else if (e < 44) input_->key(82);
        else if (e < 52) input_->key(32);
        else if (e < 60) input_->key(13);
        else if (e < 62) input_->key(bytes_.next());
        else if (e < 120) input_->worldTick();
        else if (e < 160) input_->holdTick();
        else if (e < 166) input_->menu(MenuCommand::Reset);
        else if (e < 170) input_->menu(MenuCommand::Password);
        else if (e < 172) input_->menu(MenuCommand::Open);
        else if (e < 173) input_->menu(MenuCommand::About);
        else if (e < 176) input_->menu(MenuCommand::HowToPlay);
        else if (e < 186) input_->help(static_cast<HelpButton>(e % 3));
        else if (e < 190) {
            // Counts down to 0 inclusive, so one byte gives 1 to 64 ticks.
            for (int n = bytes_.next() % 64; n >= 0; --n) input_->creditsTick();
        } else if (e < 192) input_->creditsEnd();
        else if (e < 193) input_->closeCredits();
        else if (e < 194) input_->closeMain();
        else if (e < 195) input_->menu(MenuCommand::Exit);
        else if (e < 200) input_->undo(1 + bytes_.next() % 3);
        else if (e < 205) input_->rewind(1 + bytes_.next() % 16);
        else if (e < 209) input_->redo(1 + bytes_.next() % 4);
        else boxEvents_ += 1 + e % 6;  // run inside the next boxes that open
        if (view_.work > kWorkPerEvent) problem_ = "one event did " + std::to_string(view_.work) + " units of work";
        view_.work = savedWork + view_.work;
        // Inside a box the outer event is still half done (a level load shows
        // grass until it draws): what must hold is checked between events.
        if (!insideBox) check("event " + std::to_string(e));
    }

    void whileBoxOpen()
    {
        // The waiting events are not dropped here; they stay in boxEvents_ for a later box.
        if (depth_ >= kMaxBoxDepth) return;
        ++depth_;
        // Some of the waiting events run in this box; the rest wait for the
        // next box, which may open inside this one or after it.
        int n = boxEvents_ > 1 ? 1 + bytes_.next() % boxEvents_ : boxEvents_;
        // Taken off before the loop, so that a box opened by one of these events shares out only
        // the rest. With 5 waiting and a byte of 13, 1 + 13 % 5 = 4 run here and 1 waits. Events
        // inside a box never add to the count, so the nesting runs dry.
        boxEvents_ -= n;
        for (; n > 0 && problem_.empty() && !game_.state().ended; --n) event(true);
        --depth_;
    }

    // Levels are numbered from 1: with three levels a byte of 5 gives the name in levelrows[3].
    // Bytes from 128 to 191, or any lower byte when no levels are loaded, give empty text, and the
    // rest a name that the generated sets never use.
    std::string answer()
    {
        const GameState& g = game_.state();
        const std::uint8_t b = bytes_.next();
        if (b < 128 && g.numlevels > 0) return g.levelrows[1 + b % g.numlevels].name;
        return b < 192 ? std::string() : std::string("no such level");
    }

    // The only way path_ reaches the game. One byte value in sixteen gives empty text instead of
    // the file.
    std::string file() { return bytes_.next() < 16 ? std::string() : path_; }

    // Keeps the first problem, since later ones may merely follow from it.
    void note(const std::string& problem)
    {
        if (problem_.empty()) problem_ = problem;
    }

private:
    // What must hold between events, whatever the level file held.
    void check(const std::string& after)
    {
        if (!view_.problem.empty()) note(view_.problem + " after " + after);
        // The layers have room for kCells codes but the board uses only the first kGridCells; the
        // others must stay empty on both layers.
        const GameState& g = game_.state();
        for (int c = kGridCells; c < kCells; ++c)
            if (g.board().lv0[c].length() != 0 || g.board().lv1[c].length() != 0)
                return note("cell " + std::to_string(c) + " beyond the board was written after " + after);
        // The counts of codes by which a pass skips a board with nothing for it.
        std::array<int, 100> objects{};
        std::array<int, 100> floors{};
        for (int c = 0; c < kGridCells; ++c) {
            // Counted afresh from the board, to compare with the counts the game keeps as it goes.
            // Each value() is used as an index, so it must lie in 0 to 99 even for odd codes such
            // as "7x".
            ++objects[g.board().lv1[c].value()];
            ++floors[g.board().lv0[c].value()];
        }
        for (int v = 0; v < 100; ++v)
            if (objects[v] != g.objectsValued(v) || floors[v] != g.floorsValued(v))
                return note("the counts of codes of value " + std::to_string(v) + " disagree with the board after " +
                            after);
        // The checks above hold at any time; those below make sense only while the game runs and
        // its main window shows the board.
        if (g.ended || !g.windows.form1Visible) return;
        // Finds a cell whose code changed without being redrawn, or was drawn from a code it no
        // longer has.
        for (int c = 0; c < kGridCells; ++c)
            if (view_.pictures[c] != displayPicture(g.board(), c))
                return note("cell " + std::to_string(c) + " shows " + std::to_string(view_.pictures[c]) +
                            " but its codes give " + std::to_string(displayPicture(g.board(), c)) + " after " + after);
        if (g.curlevel < 1 || g.curlevel > g.numlevels)
            return note("curlevel " + std::to_string(g.curlevel) + " of " + std::to_string(g.numlevels));
        if (g.guns < 0 || g.bombs < 0 || g.keys[0] < 0 || g.keys[1] < 0 || g.keys[2] < 0)
            return note("a negative counter after " + after);
        if (g.windows.help.helppage < 1 || g.windows.help.helppage > 5) return note("help page out of range");
    }

    // Members are built in the order they are declared, and that order matters: the recorder takes
    // view_ and random_, the game may take the recorder's view and random source, and input_
    // points at one of those two.
    ByteSource& bytes_;
    std::string path_;
    ByteRandom random_;
    DriverView view_{*this};
    std::unique_ptr<SessionRecorder> recorder_;
    Game game_;
    GameInput* input_;
    // Events waiting for a box to open. A top-level byte of 209 adds 1 + 209 % 6 = 6, one of 210
    // adds 1.
    int boxEvents_ = 0;

public:
    long played = 0;  // top-level events played so far

private:
    int depth_ = 0;
    std::string problem_;

    friend class DriverView;
};

void DriverView::showPicture(int cell, int pic)
{
    ++work;
    // Refused before the write below, which would otherwise land outside pictures.
    if (cell < 0 || cell >= kGridCells || pic < 0 || pic > 99) {
        problem = "picture " + std::to_string(pic) + " shown in cell " + std::to_string(cell);
        return;
    }
    pictures[cell] = pic;
}

void DriverView::messageBox(const Message&, const Message&, bool)
{
    ++work;
    // The call returns to the game only after the box's events have run, so timers tick while the
    // game is halfway through the step that opened the box.
    d_.whileBoxOpen();
}

std::string DriverView::inputBox(const Message&, const Message&)
{
    ++work;
    // Chosen before the box's events run, so it names a level as the set stood when the box
    // opened.
    std::string a = d_.answer();
    d_.whileBoxOpen();
    return a;
}

std::string DriverView::fileDialog(const std::string&)
{
    ++work;
    return d_.file();
}

// ---- level sets from bytes ----

std::string code(std::uint8_t b, bool objects)
{
    // The é is split from the 1 because a hex escape takes in every hex digit that follows it.
    static const char* kOdd[] = {"7", "7x", "  ", "x", "-1", ("\xC3\xA9" "1"), "9"};
    if (objects ? b < 110 : b < 90) return objects ? "00" : "21";
    if (b < 240) {
        // 7 and 100 share no factor, so any hundred bytes in a row reach every code from 00 to 99.
        // A floor byte of 101 gives 707 % 100 = 7, written "07".
        const int v = (b * 7) % 100;
        return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    }
    return kOdd[b % 7];
}

}  // namespace

// Builds one to three levels, each with a message, a name, a start cell and 30 rows: the floors
// first, then the objects.
std::string levelSetFromBytes(ByteSource& bytes)
{
    // The repeated and the empty name are there on purpose, so that sets hold levels a name alone
    // cannot tell apart.
    static const char* kNames[] = {"A", "B", "", "Brim vale", "A"};
    static const char* kMessages[] = {"", "<b>bold</b> & <i>", "two\r\nlines", "caf\xC3\xA9, ok"};
    std::string text;
    const int levels = 1 + bytes.next() % 3;
    for (int level = 0; level < levels; ++level) {
        const std::string msg = kMessages[bytes.next() % 4];
        const std::string name = kNames[bytes.next() % 5];
        const int start = bytes.next() % kGridCells;
        std::array<std::string, 30> rows;
        for (int layer = 0; layer < 2; ++layer) {
            for (int row = 0; row < kSide; ++row) {
                for (int col = 0; col < kSide; ++col) {
                    const std::uint8_t b = bytes.next();
                    if (b == 255) break;  // a short row
                    // The start cell uses up its byte like any other, so the cells after it do not
                    // shift. A row cut short before that cell leaves the level without its "16".
                    rows[layer * kSide + row] += (layer == 1 && row * kSide + col == start) ? "16" : code(b, layer == 1);
                }
            }
        }
        text += recordText(msg, name, rows);
    }
    // One set in eight ends with two items that make no whole level.
    if (bytes.next() % 8 == 0) text += "trailing,items";
    return text;
}

std::string playBytes(const std::uint8_t* data, std::size_t size, const std::string& scratchDir, Recording* recording)
{
    ByteSource bytes(data, size);
    // Only the game's own set reaches the credits, so both names are played.
    const bool own = bytes.next() % 4 == 0;
    const std::string path = scratchDir + (own ? "/Brimvale.txt" : "/set.txt");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the driver starts. The bytes left over then drive the play.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << levelSetFromBytes(bytes);
    Driver driver(bytes, path, recording ? &recording->script : nullptr);
    std::string problem = driver.play(1 << 20);
    if (recording) recording->board = driver.board();
    return problem;
}

// Plays a level set already at the path, with bytes drawn from the seed, and reports through
// played how many top-level events ran.
std::string soakLevelSet(const std::string& path, std::uint64_t seed, int events, long& played, Recording* recording)
{
    ByteSource bytes(seed);
    Driver driver(bytes, path, recording ? &recording->script : nullptr);
    std::string problem = driver.play(events);
    played = driver.played;
    if (recording) recording->board = driver.board();
    return problem;
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The timeline of the level in play: every event of play (a key, a world
// tick, a hold-switch tick, a menu command on the level such as Reset), so
// that play can go back to the position before any of them and forward
// again. It starts anew when a level is entered by a win, Password or Open;
// a death or a restart stays on it.
//
// What it keeps is small: each event with the draws it made, the answers
// its boxes got and the events that ran inside them, and the random
// source's state where it moved by more than those draws; and now and then
// a key frame, the whole position as a search keeps it (play/play_position.h,
// packed by play/position_codec.h) with the frozen and dead flags, the two
// timers and the random source's state. The position before any event is
// the key frame before it with the events between played again, in a game
// of the timeline's own (timeline_replay.h): the rules give the same
// position from the same position and the same draws; the random source's
// state is the last one kept, with the draws made since drawn again.
// Recording an event costs little more than noting it: a byte for its kind,
// its value, and its draws.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/growing_bytes.h"
#include "levels/byte_packing.h"
#include "play/position_codec.h"
#include "play/random_source.h"

struct GameState;
class TimelineReplay;

// How the level's attempt began.
enum class TimelineStart : std::uint8_t { StartUp, Win, Password, Open };

// The kinds of event of play. A menu event's value is its MenuCommand.
enum class PlayKind : std::uint8_t { Key, WorldTick, HoldTick, Menu };

// One event of play as it was played: with the random draws it made, the
// answers its input boxes got, and the events that ran while each of its
// boxes was open, in order. What a script needs to play it again.
struct PlayedEvent {
    PlayKind kind = PlayKind::Key;
    int value = 0;  // the key code, or the MenuCommand
    std::vector<double> draws;          // of the event and of everything inside its boxes
    std::vector<std::string> answers;   // likewise
    std::vector<std::vector<PlayedEvent>> boxes;  // without draws or answers of their own
};

struct PlayCounts {
    long keys = 0;
    long worldTicks = 0;  // ticks that ran while a box was open included
    long holdTicks = 0;
    long deaths = 0;
    long restarts = 0;  // R and Reset
    bool operator==(const PlayCounts&) const = default;
};

// The facts of one attempt at a level, for the records.
struct AttemptFacts {
    TimelineStart startedBy = TimelineStart::StartUp;
    int level = 0;  // the level's number in its set
    std::array<int, 3> keysAtEntry{};  // the keys held when it began: they carry over from level to level
    PlayCounts along;   // the play as it stands: what was taken back is not counted
    PlayCounts played;  // every event played in the attempt, taken back or not
    long undos = 0;     // undo steps taken
    long rewinds = 0;   // events rewound
    long redos = 0;     // steps redone
    bool tookBack() const { return undos > 0 || rewinds > 0; }
};

// How often a timeline keeps the whole position: a key frame at least every
// so many events, and sooner once the cells drawn since the last one make
// replaying them long. Tests take them much closer, to go through many.
struct KeyFrameSpacing {
    std::size_t events = 512;
    std::uint64_t cellsDrawn = 4096;
};

class Timeline {
public:
    // The timeline of the level on g's board, from the game as it is now.
    // `random` is the source of g's draws (behind the game's own seam): its
    // state is kept, and put back.
    Timeline(const GameState& g, RandomSource& random, TimelineStart why, KeyFrameSpacing spacing = {});

    ~Timeline();

    // ---- recording, by the event driver ----
    // The beginning and the end of an event are inlined into the driver
    // (game_events.cpp calls each once): for most events they are all that
    // recording costs.
    // An event of play begins, not inside a box: what could be redone is
    // dropped, and now and then the position is kept whole. `cellsDrawn`
    // counts every cell the game has drawn so far: how much replaying the
    // events since a key frame redraws.
    [[gnu::always_inline]] void beginEvent(const GameState& g, PlayKind kind, int value, std::uint64_t cellsDrawn)
    {
        if (events_ >= nextLook_) beforeEvent(g, cellsDrawn);
        recording_ = true;
        head_ = static_cast<std::uint8_t>(kind);
        // The random source's state is kept when it moved since the last
        // event by more than that event's draws (see lastStamp_).
        const std::uint64_t stamp = random_.stateStamp();
        if (stamp != lastStamp_) noteRandom(stamp);
        if (hasValue(kind)) out_->wrote(putVarint(static_cast<std::uint32_t>(value), out_->room(5)));
        ++along_.kinds[static_cast<std::size_t>(kind)];
    }
    // Inside that event: a box opens or closes, an event of play runs inside
    // the open box, a draw is made, an input box is answered.
    void openBox();
    void closeBox();
    void beginInnerEvent(PlayKind kind, int value);
    void endInnerEvent();
    void noteDraw(double x)
    {
        if (!recording_) return;
        drawsOut_->push_back(x);
        ++drawn_;
    }
    // The random source was reseeded (a level load): what it draws next
    // does not follow from what it drew before.
    void noteReseed()
    {
        if (recording_) unforeseen_ = true;
    }
    void noteAnswer(const std::string& text);
    // The event has ended, with no level load in it. Most are a key or a
    // tick: their head, and how many draws they made.
    [[gnu::always_inline]] void endEvent()
    {
        if (!recording_) return;
        if (head_ & (kHasBoxes | kHasAnswers)) {
            endFullerEvent(0, 0);
            return;
        }
        recording_ = false;
        if (drawn_ > 0) {
            head_ |= kHasDraws;
            out_->wrote(putVarint(drawn_, out_->room(10)));
            drawn_ = 0;
            // What the next event draws follows from these.
            lastStamp_ = random_.stateStamp();
        }
        ended();
    }
    // The event has ended, with this many deaths and restarts in it.
    void endEvent(long deaths, long restarts)
    {
        if (recording_) endFullerEvent(deaths, restarts);
    }
    // An error went through the event: nothing of it stays.
    void abandonEvent();

    // ---- moving along it ----
    // Events played from the level's entry to the position the game is at.
    std::size_t at() const { return at_; }
    // Events on the timeline; those past at() can be redone.
    std::size_t size() const { return events_; }
    bool canTakeBack() const { return at_ > 0; }
    bool canRedo() const { return !redo_.empty(); }
    // Back to just before the n-th last key press, or just before the event
    // that ended in a death when that came later; to the level's entry when
    // there are fewer. Returns how many events were taken back.
    long undo(GameState& g, int n);
    // Back n events of any kind (fewer at the level's entry).
    long rewind(GameState& g, int n);
    // Forward again n of the steps that undo and rewind took back.
    long redo(GameState& g, int n);

    // ---- reading it ----
    AttemptFacts facts() const;
    // The events from the level's entry to the position the game is at, in
    // their order.
    void forEachEvent(const std::function<void(const PlayedEvent&)>& visit) const;
    // What the timeline holds in memory, in bytes.
    std::size_t memoryBytes() const;

private:
    // Counts of the play: events of each kind (menu commands too), deaths
    // and restarts.
    struct Tally {
        std::array<long, 4> kinds{};  // by PlayKind
        long deaths = 0;
        long restarts = 0;
        PlayCounts counts() const { return {kinds[0], kinds[1], kinds[2], deaths, restarts}; }
        Tally& operator+=(const Tally& t);
        Tally operator-(const Tally& t) const;
    };
    // The events from one key frame on.
    struct Block {
        std::size_t first = 0;      // the event whose position the key frame is
        Bytes frame;                // that position, its flags, its random source's state
        Tally along;                // the play along up to there
        std::uint64_t drawnAt = 0;  // the cells drawn then
        // What each event holds besides its head (marks_): the random
        // source's state before it, its value, how many draws it made, its
        // boxes...; and the draws of them all, in order.
        GrowingBytes events;
        std::vector<double> draws;
    };
    // Where the events of a block are read.
    struct Reader {
        const std::uint8_t* data;
        const double* draws;
    };
    // Events as they are recorded, once a box opens: the outer one first.
    struct Node {
        PlayKind kind;
        int value;
        std::vector<std::vector<int>> boxes;  // node numbers
    };
    // A position as a key frame gives it.
    struct Frame {
        Position position;
        bool frozen = false;
        bool dead = false;
        bool worldOn = false;
        bool holdOn = false;
        Bytes random;
    };

    // ---- an event's head (one byte in marks_): its kind in the low two
    // bits, and which other parts it holds. Those follow in the block's
    // bytes, in this order: the random source's state just before it, its
    // value (written as it begins), its number of draws, what ran in its
    // boxes, the answers, its deaths and restarts ----
    static constexpr std::uint8_t kKindBits = 3;
    static constexpr std::uint8_t kHasDraws = 4;
    static constexpr std::uint8_t kHasBoxes = 8;
    static constexpr std::uint8_t kHasAnswers = 16;
    static constexpr std::uint8_t kHasRandom = 32;
    static constexpr std::uint8_t kDeath = 64;     // the counts of both follow
    static constexpr std::uint8_t kRestart = 128;  // likewise
    static bool hasValue(PlayKind kind) { return kind == PlayKind::Key || kind == PlayKind::Menu; }
    // Where an undo stops: a key press, or an event that ended in a death.
    static bool isStop(std::uint8_t head)
    {
        return static_cast<PlayKind>(head & kKindBits) == PlayKind::Key || (head & kDeath);
    }

    // The rarer work before an event: play goes on from a position taken
    // back to, or a key frame may be due.
    void beforeEvent(const GameState& g, std::uint64_t cellsDrawn);
    // The end of an event with more in it than its kind, value and draws.
    void endFullerEvent(long deaths, long restarts);
    // The event's head is written: it stands on the timeline.
    void ended()
    {
        marks_.push_back(head_);
        ++events_;
        ++at_;
    }
    void noteRandom(std::uint64_t stamp);
    void dropRedo();
    // The last block ends where event k begins: its bytes and draws after
    // that go.
    void endLastBlockAt(std::size_t k);
    void keepFrame(const GameState& g, std::uint64_t cellsDrawn);
    void writeRarer(long deaths, long restarts);
    Frame frameOf(const Block& b) const;
    const Block& blockOf(std::size_t k) const;
    // Reads the event whose head is `head` at `at`, and moves `at` past it.
    // With `random`, the random source's state just before it, when the
    // event holds one; with `loads`, its deaths and restarts.
    static void decodeEvent(std::uint8_t head, Reader& at, PlayedEvent& e, Bytes* random = nullptr,
                            std::array<long, 2>* loads = nullptr);
    static const std::uint8_t* decodeTree(const std::uint8_t* data, PlayedEvent& e);
    // Counts the events of a box, and of the boxes they opened.
    static void countInner(const std::vector<PlayedEvent>& box, Tally& tally);
    void encodeEvent(int node, Bytes& out) const;
    // Calls visit(head, event, its deaths and restarts, where the next event
    // is read) for events first..last-1 of block `b`; `random` takes each
    // random source's state they hold.
    template <class Visit>
    void walk(const Block& b, std::size_t last, Bytes& random, Visit visit) const;
    // Makes g's position the one before event k.
    void goTo(GameState& g, std::size_t k);

    PositionCodec codec_;
    RandomSource& random_;
    KeyFrameSpacing spacing_;
    AttemptFacts facts_;
    Tally along_;  // up to at_
    // Every event played: those on the timeline (along up to its end) and
    // those dropped when play went on from a position taken back to.
    Tally liveAlong_;  // up to events_, while at_ is not there
    Tally dropped_;
    std::vector<Block> blocks_;
    // The last block's bytes and draws, where the next event is written.
    GrowingBytes* out_ = nullptr;
    std::vector<double>* drawsOut_ = nullptr;
    // Each event's head: its kind, and which of the other parts it holds.
    Bytes marks_;
    std::size_t events_ = 0;
    std::size_t at_ = 0;
    // The event before which beforeEvent next looks whether a key frame is
    // due: at most kLookEvery events on, so that the cells drawn are not
    // looked at for every event; at once while play stands at a position
    // taken back to.
    std::size_t nextLook_ = 0;
    static constexpr std::size_t kLookEvery = 16;
    std::vector<std::uint32_t> redo_;  // where each redo step goes, the next one last
    // The random source's state is kept only where it does not follow from
    // the draws recorded since it was last kept: going back, the draws made
    // since are drawn again from there. Every change of its state is a draw
    // or a reseed through the game's own seam, or the driver's doing (a
    // script's rnd, a recording's count of events), which shows in its
    // stamp between events or happens while a box is open.
    // The stamp as the last event left it, when the next may take the state
    // as following from the draws; another value when it may not.
    std::uint64_t lastStamp_ = 0;
    // In the event being recorded: the source was reseeded, or a box gave
    // the driver the say.
    bool unforeseen_ = false;
    Bytes randomBefore_;  // its state before the event, when kept (kHasRandom)
    Bytes tail_;          // the rarer parts of the event being written
    Bytes liveEnd_;       // the random source's state at the live end, once left
    // The event being recorded: its head so far, its draws, and once a box
    // opens the tree of what ran inside.
    bool recording_ = false;
    std::uint8_t head_ = 0;
    std::size_t drawn_ = 0;
    std::vector<Node> nodes_;
    std::vector<int> open_;  // node numbers, and -1 - node for a box of that node
    std::vector<std::string> answers_;
    // The game that plays events again, made at the first move back.
    std::unique_ptr<TimelineReplay> replay_;
};

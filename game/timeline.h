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
// source's state when it moved; and now and then a key frame, the whole
// position as a search keeps it (play/play_position.h, packed by
// play/position_codec.h) with the frozen and dead flags and the two timers.
// The position before any event is the key frame before it with the events
// between played again, in a game of the timeline's own (timeline_replay.h):
// the rules give the same position from the same position and the same
// draws. Recording an event costs little more than noting it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/byte_packing.h"
#include "levels/cell_set.h"
#include "play/position_codec.h"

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

class Timeline {
public:
    // The timeline of the level on g's board, from the game as it is now.
    Timeline(const GameState& g, TimelineStart why);

    ~Timeline();

    // ---- recording, by the event driver ----
    // A cell was drawn: it may differ from the level's start now, and
    // replaying up to here costs that much more.
    void touch(int cell)
    {
        mayDiffer_.add(cell);
        ++drawn_;
    }
    // An event of play begins, not inside a box: what could be redone is
    // dropped, and now and then the position is kept whole.
    void beginEvent(const GameState& g, PlayKind kind, int value);
    // Inside that event: a box opens or closes, an event of play runs inside
    // the open box, a draw is made, an input box is answered.
    void openBox();
    void closeBox();
    void beginInnerEvent(PlayKind kind, int value);
    void endInnerEvent();
    void noteDraw(double x)
    {
        if (recording_) draws_.push_back(x);
    }
    void noteAnswer(const std::string& text);
    // The event has ended, with this many deaths and restarts in it.
    void endEvent(long deaths, long restarts);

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

    // A key frame at least every so many events, and sooner once the cells
    // drawn since the last one make replaying them long.
    static constexpr std::size_t kKeyFrameEvery = 256;
    static constexpr long kCellsPerKeyFrame = 4096;

private:
    // The events from one key frame on.
    struct Block {
        std::size_t first = 0;  // the event whose position the key frame is
        Bytes frame;            // that position, its flags, its random source's state
        // The events' bytes: `used` of them, the rest room for the next event.
        Bytes events;
        std::size_t used = 0;
        long drawn = 0;  // cells drawn since the key frame

        std::uint8_t* room(std::size_t n)
        {
            if (used + n > events.size()) events.resize(std::max(2 * events.size(), used + n + 256));
            return events.data() + used;
        }
        void wrote(const std::uint8_t* end) { used = static_cast<std::size_t>(end - events.data()); }
        void append(const Bytes& bytes)
        {
            std::uint8_t* at = room(bytes.size());
            std::copy(bytes.begin(), bytes.end(), at);
            used += bytes.size();
        }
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

    void keepFrame(const GameState& g);
    Frame frameOf(const Block& b) const;
    const Block& blockOf(std::size_t k) const;
    // Reads the event at `data`; returns where it ends. With `random`, the
    // random source's state just before it, when the event holds one; with
    // `loads`, its deaths and restarts.
    static const std::uint8_t* decodeEvent(const std::uint8_t* data, PlayedEvent& e, Bytes* random = nullptr,
                                           std::array<long, 2>* loads = nullptr);
    static const std::uint8_t* decodeTree(const std::uint8_t* data, PlayedEvent& e);
    void encodeEvent(int node, Bytes& out) const;
    // Calls visit(k, event, end) for events first..last-1 of block `b`;
    // `random` takes each random source's state they hold.
    template <class Visit>
    void walk(const Block& b, std::size_t last, Bytes& randomAfter, Visit visit) const;
    // Makes g's position the one before event k.
    void goTo(GameState& g, std::size_t k);

    PositionCodec codec_;
    AttemptFacts facts_;
    std::vector<Block> blocks_;
    // One byte per event: its kind, and whether a death, a restart or a box
    // ran in it (undo stops and counts read these without unpacking).
    Bytes marks_;
    std::size_t events_ = 0;
    std::size_t at_ = 0;
    std::vector<std::uint32_t> redo_;  // where each redo step goes, the next one last
    // The random source's state as the records give it before the next
    // event, and its stamp when it was last looked at.
    Bytes lastRandom_;
    std::uint64_t lastStamp_ = 0;
    Bytes scratchRandom_;
    bool randomMoved_ = false;  // in the event being recorded
    Bytes tail_;                // the rarer parts of the event being written
    Bytes liveEnd_;  // the random source's state at the live end, once left
    long drawn_ = 0;  // cells drawn since the event began
    // Every cell drawn since the level's start: the only ones a key frame
    // need compare with it.
    CellSet mayDiffer_;
    // The event being recorded: its kind and value, and once a box opens the
    // tree of what ran inside.
    bool recording_ = false;
    PlayKind kind_ = PlayKind::Key;
    int value_ = 0;
    std::vector<Node> nodes_;
    std::vector<int> open_;  // node numbers, and -1 - node for a box of that node
    std::vector<double> draws_;
    std::vector<std::string> answers_;
    // The game that plays events again, made at the first move back.
    std::unique_ptr<TimelineReplay> replay_;
};

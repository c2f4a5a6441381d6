// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The timeline of the level in play: every event of play (a key, a world
// tick, a hold-switch tick, a menu command on the level such as Reset) with
// the position the game had just before it, so that play can go back to any
// of them and forward again. It starts anew when a level is entered by a
// win, Password or Open; a death or a restart stays on it.
//
// A position is the game's state as a search keeps it (play/play_position.h,
// packed by play/position_codec.h) with what a timeline needs beyond it:
// the frozen and dead flags, the two timers and the random source's state.
// Every 64th position is a key frame, packed against the level's start; the
// others hold only what changed since the one before.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/byte_packing.h"
#include "levels/cell_set.h"
#include "play/position_codec.h"

struct GameState;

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

    // ---- recording, by the event driver ----
    // A cell was drawn: its codes may have changed.
    void touch(int cell) { touched_.add(cell); }
    // An event of play begins, not inside a box: the position before it is
    // kept, and what could be redone is dropped.
    void beginEvent(const GameState& g, PlayKind kind, int value);
    // Inside that event: a box opens or closes, an event of play runs inside
    // the open box, a draw is made, an input box is answered.
    void openBox();
    void closeBox();
    void beginInnerEvent(PlayKind kind, int value);
    void endInnerEvent();
    void noteDraw(double x);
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

    static constexpr std::size_t kKeyFrameEvery = 64;

private:
    // The values a position keeps beyond the board.
    struct Values {
        PlayValues play{};
        std::uint8_t flags = 0;  // frozen, dead, the two timers
        Bytes random;
    };
    struct Block {
        Bytes bytes;  // its positions and events, a key frame first
        std::vector<std::uint32_t> positionAt;  // where each position begins
    };
    // Events as they are recorded: the outer one first.
    struct Node {
        PlayKind kind;
        int value;
        std::vector<std::vector<int>> boxes;  // node numbers
    };

    void keep(const GameState& g);
    void packKeyFrame(const GameState& g, const Values& v, Bytes& out) const;
    void packChange(const GameState& g, const Values& v, Bytes& out) const;
    void putCode(Code c, Bytes& out) const;
    Code getCode(const std::uint8_t*& data) const;
    // The position p (with its values) after position k.
    void unpack(std::size_t k, Position& p, Values& v) const;
    const std::uint8_t* unpackChange(const std::uint8_t* data, Position& p, Values& v) const;
    const std::uint8_t* positionEnd(std::size_t k) const;
    void goTo(GameState& g, std::size_t k);
    // The live end kept, so that redo can come back to it.
    void keepLiveEnd(const GameState& g);
    void encodeEvent(int node, Bytes& out) const;
    static const std::uint8_t* decodeEvent(const std::uint8_t* data, PlayedEvent& e);
    static const std::uint8_t* decodeTree(const std::uint8_t* data, PlayedEvent& e);
    void countAlong(std::size_t k, PlayCounts& counts) const;

    PositionCodec codec_;
    AttemptFacts facts_;
    std::vector<Block> blocks_;
    // One byte per event: its kind, and whether a death, a restart or a box
    // ran in it (undo stops and counts read these without unpacking).
    Bytes marks_;
    std::size_t positions_ = 0;  // events_, or one more when the live end is kept
    std::size_t events_ = 0;
    std::size_t at_ = 0;
    std::vector<std::uint32_t> redo_;  // where each redo step goes, the next one last
    // The last position kept, to pack the next one against.
    Values last_;
    CellSet touched_;
    // The event being recorded.
    std::vector<Node> nodes_;
    std::vector<int> open_;  // node numbers, and -1 - node for a box of that node
    std::vector<double> draws_;
    std::vector<std::string> answers_;
    // Scratch, so that keeping a position allocates nothing once warm.
    mutable Values scratch_;
};

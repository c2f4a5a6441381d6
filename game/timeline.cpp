// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "game/timeline.h"

#include <climits>
#include <cstring>

#include "game/timeline_replay.h"
#include "play/game_state.h"

namespace {

// ---- an event's first byte: its kind in the low two bits, then what follows ----
constexpr std::uint8_t kKindBits = 3;
constexpr std::uint8_t kHasDraws = 4;
constexpr std::uint8_t kHasBoxes = 8;
constexpr std::uint8_t kHasAnswers = 16;
constexpr std::uint8_t kHasLoads = 32;
constexpr std::uint8_t kHasRandom = 64;  // the random source's state just before it

// ---- the flags of a key frame ----
constexpr std::uint8_t kFrozen = 1;
constexpr std::uint8_t kDead = 2;
constexpr std::uint8_t kWorldOn = 4;
constexpr std::uint8_t kHoldOn = 8;

// ---- an event's mark: its kind, and what ran in it ----
constexpr std::uint8_t kMarkDeath = 4;
constexpr std::uint8_t kMarkRestart = 8;
constexpr std::uint8_t kMarkBoxes = 16;

// Inside a box that an unrecorded event opened: nothing there is recorded.
constexpr int kIgnored = INT_MIN;

bool hasValue(PlayKind kind) { return kind == PlayKind::Key || kind == PlayKind::Menu; }

Board startOf(const GameState& g)
{
    Board b;
    const StoredLevel& level = g.levelrows[static_cast<std::size_t>(g.curlevel)];
    for (int cell = 0; cell < kGridCells; ++cell) {
        b.lv0[cell] = level.layer[0][cell];
        b.lv1[cell] = level.layer[1][cell];
    }
    return b;
}

void countKind(PlayKind kind, PlayCounts& c)
{
    if (kind == PlayKind::Key) ++c.keys;
    if (kind == PlayKind::WorldTick) ++c.worldTicks;
    if (kind == PlayKind::HoldTick) ++c.holdTicks;
}

void count(const PlayedEvent& e, PlayCounts& c)
{
    countKind(e.kind, c);
    for (const auto& box : e.boxes)
        for (const PlayedEvent& inner : box) count(inner, c);
}

bool isStop(std::uint8_t mark)
{
    return static_cast<PlayKind>(mark & kKindBits) == PlayKind::Key || (mark & kMarkDeath);
}

}  // namespace

Timeline::Timeline(const GameState& g, TimelineStart why) : codec_(startOf(g)), mayDiffer_(CellSet::all())
{
    facts_.startedBy = why;
    facts_.level = g.curlevel;
    facts_.keysAtEntry = g.keys;
    g.random.saveState(lastRandom_);
    lastStamp_ = g.random.stateStamp();
    keepFrame(g);
}

Timeline::~Timeline() = default;

// ---- key frames ----

void Timeline::keepFrame(const GameState& g)
{
    // The block before is complete: it gives back its room.
    if (!blocks_.empty()) {
        blocks_.back().events.resize(blocks_.back().used);
        blocks_.back().events.shrink_to_fit();
    }
    Block& b = blocks_.emplace_back();
    b.first = events_;
    codec_.pack(g, mayDiffer_, b.frame);
    // From here on only the cells that differ now, and those drawn later.
    Position p;
    codec_.unpack(b.frame.data(), p);
    mayDiffer_ = p.changed;
    b.frame.push_back(static_cast<std::uint8_t>((g.frozen ? kFrozen : 0) | (g.dead ? kDead : 0) |
                                                (g.windows.enemyCounterOn ? kWorldOn : 0) |
                                                (g.windows.holdSwitchOn ? kHoldOn : 0)));
    b.frame.insert(b.frame.end(), lastRandom_.begin(), lastRandom_.end());
}

Timeline::Frame Timeline::frameOf(const Block& b) const
{
    Frame f;
    const std::uint8_t* data = codec_.unpack(b.frame.data(), f.position);
    const std::uint8_t flags = *data++;
    f.frozen = flags & kFrozen;
    f.dead = flags & kDead;
    f.worldOn = flags & kWorldOn;
    f.holdOn = flags & kHoldOn;
    f.random.assign(data, b.frame.data() + b.frame.size());
    return f;
}

const Timeline::Block& Timeline::blockOf(std::size_t k) const
{
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), k,
                                        [](std::size_t event, const Block& b) { return event < b.first; });
    return *(after - 1);
}

// ---- recording ----

void Timeline::beginEvent(const GameState& g, PlayKind kind, int value)
{
    if (at_ < events_) {
        // Play goes on from a position taken back to: what came after it
        // goes. The records before it give the random source's state there.
        const auto kept = std::find_if(blocks_.begin(), blocks_.end(), [this](const Block& b) { return b.first > at_; });
        blocks_.erase(kept, blocks_.end());
        Block& b = blocks_.back();
        lastRandom_ = frameOf(b).random;
        std::size_t end = 0;
        walk(b, at_, lastRandom_, [&end](std::size_t, const PlayedEvent&, std::size_t next) { end = next; });
        b.used = end;
        marks_.resize(at_);
        events_ = at_;
        lastStamp_ = ~g.random.stateStamp();
    }
    // The random source's state is kept when it moved since the last event
    // began (its draws, a restart, a script's rnd): never for a plain step.
    randomMoved_ = false;
    const std::uint64_t stamp = g.random.stateStamp();
    if (stamp != lastStamp_) {
        lastStamp_ = stamp;
        scratchRandom_.clear();
        g.random.saveState(scratchRandom_);
        if (scratchRandom_ != lastRandom_) {
            std::swap(scratchRandom_, lastRandom_);
            randomMoved_ = true;
        }
    }
    const Block& last = blocks_.back();
    if (events_ - last.first >= kKeyFrameEvery || last.drawn >= kCellsPerKeyFrame) {
        keepFrame(g);
        randomMoved_ = false;
    }
    redo_.clear();
    recording_ = true;
    kind_ = kind;
    value_ = value;
    drawn_ = 0;
    nodes_.clear();
    open_.clear();
    draws_.clear();
    answers_.clear();
}

// The tree of the event is made when its first box opens: most events open none.
void Timeline::openBox()
{
    if (!recording_) return;
    if (nodes_.empty()) {
        nodes_.push_back({kind_, value_, {}});
        open_.assign(1, 0);
    }
    const int top = open_.back();
    if (top >= 0) {
        nodes_[static_cast<std::size_t>(top)].boxes.emplace_back();
        open_.push_back(-1 - top);
    } else {
        open_.push_back(kIgnored);
    }
}

void Timeline::closeBox()
{
    if (!open_.empty()) open_.pop_back();
}

void Timeline::beginInnerEvent(PlayKind kind, int value)
{
    if (open_.empty()) return;
    const int top = open_.back();
    if (top < 0 && top != kIgnored) {
        const int node = static_cast<int>(nodes_.size());
        nodes_.push_back({kind, value, {}});
        nodes_[static_cast<std::size_t>(-1 - top)].boxes.back().push_back(node);
        open_.push_back(node);
    } else {
        open_.push_back(kIgnored);
    }
}

void Timeline::endInnerEvent()
{
    if (!open_.empty()) open_.pop_back();
}

void Timeline::noteAnswer(const std::string& text)
{
    if (recording_) answers_.push_back(text);
}

void Timeline::encodeEvent(int node, Bytes& out) const
{
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    out.push_back(static_cast<std::uint8_t>(n.kind));
    if (hasValue(n.kind)) putVarint(static_cast<std::uint32_t>(n.value), out);
    putVarint(n.boxes.size(), out);
    for (const auto& box : n.boxes) {
        putVarint(box.size(), out);
        for (const int inner : box) encodeEvent(inner, out);
    }
}

void Timeline::endEvent(long deaths, long restarts)
{
    if (!recording_) return;
    recording_ = false;
    Block& out = blocks_.back();
    out.drawn += drawn_;
    const bool boxes = !nodes_.empty() && !nodes_[0].boxes.empty();
    const bool loads = deaths > 0 || restarts > 0;
    const bool moved = randomMoved_;
    std::uint8_t* at = out.room(1 + 5 + 10 + 8 * draws_.size());
    *at++ = static_cast<std::uint8_t>(static_cast<std::uint8_t>(kind_) | (draws_.empty() ? 0 : kHasDraws) |
                                      (boxes ? kHasBoxes : 0) | (answers_.empty() ? 0 : kHasAnswers) |
                                      (loads ? kHasLoads : 0) | (moved ? kHasRandom : 0));
    if (hasValue(kind_)) at = putVarint(static_cast<std::uint32_t>(value_), at);
    if (!draws_.empty()) {
        at = putVarint(draws_.size(), at);
        std::memcpy(at, draws_.data(), 8 * draws_.size());
        at += 8 * draws_.size();
    }
    out.wrote(at);
    // What ran in boxes, the answers, the restarts and the random source's
    // state are rarer: a vector's own appending does for them.
    if (boxes || !answers_.empty() || loads || moved) {
        Bytes& bytes = tail_;
        bytes.clear();
        {
            if (boxes) {
                const Node& root = nodes_[0];
                putVarint(root.boxes.size(), bytes);
                for (const auto& box : root.boxes) {
                    putVarint(box.size(), bytes);
                    for (const int inner : box) encodeEvent(inner, bytes);
                }
            }
            if (!answers_.empty()) {
                putVarint(answers_.size(), bytes);
                for (const std::string& a : answers_) {
                    putVarint(a.size(), bytes);
                    bytes.insert(bytes.end(), a.begin(), a.end());
                }
            }
            if (loads) {
                putVarint(static_cast<std::uint64_t>(deaths), bytes);
                putVarint(static_cast<std::uint64_t>(restarts), bytes);
            }
            if (moved) {
                putVarint(lastRandom_.size(), bytes);
                bytes.insert(bytes.end(), lastRandom_.begin(), lastRandom_.end());
            }
        }
        out.append(bytes);
    }
    marks_.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(kind_) | (deaths > 0 ? kMarkDeath : 0) |
                                               (restarts > 0 ? kMarkRestart : 0) | (boxes ? kMarkBoxes : 0)));
    ++events_;
    ++at_;
    countKind(kind_, facts_.played);
    for (std::size_t n = 1; n < nodes_.size(); ++n) countKind(nodes_[n].kind, facts_.played);
    facts_.played.deaths += deaths;
    facts_.played.restarts += restarts;
    if (!nodes_.empty()) {
        nodes_.clear();
        open_.clear();
    }
}

// ---- reading events back ----

const std::uint8_t* Timeline::decodeTree(const std::uint8_t* data, PlayedEvent& e)
{
    e.boxes.resize(getVarint(data));
    for (auto& box : e.boxes) {
        box.resize(getVarint(data));
        for (PlayedEvent& inner : box) {
            inner.kind = static_cast<PlayKind>(*data++);
            if (hasValue(inner.kind)) inner.value = static_cast<int>(getVarint(data));
            data = decodeTree(data, inner);
        }
    }
    return data;
}

const std::uint8_t* Timeline::decodeEvent(const std::uint8_t* data, PlayedEvent& e, Bytes* random,
                                          std::array<long, 2>* loads)
{
    const std::uint8_t head = *data++;
    e.kind = static_cast<PlayKind>(head & kKindBits);
    e.value = hasValue(e.kind) ? static_cast<int>(getVarint(data)) : 0;
    e.draws.clear();
    if (head & kHasDraws) {
        e.draws.resize(getVarint(data));
        std::memcpy(e.draws.data(), data, 8 * e.draws.size());
        data += 8 * e.draws.size();
    }
    e.boxes.clear();
    if (head & kHasBoxes) data = decodeTree(data, e);
    e.answers.clear();
    if (head & kHasAnswers) {
        e.answers.resize(getVarint(data));
        for (std::string& a : e.answers) {
            const std::size_t n = getVarint(data);
            a.assign(reinterpret_cast<const char*>(data), n);
            data += n;
        }
    }
    if (head & kHasLoads) {
        const long deaths = static_cast<long>(getVarint(data));
        const long restarts = static_cast<long>(getVarint(data));
        if (loads) *loads = {deaths, restarts};
    }
    if (head & kHasRandom) {
        const std::size_t n = getVarint(data);
        if (random) random->assign(data, data + n);
        data += n;
    }
    return data;
}

template <class Visit>
void Timeline::walk(const Block& b, std::size_t last, Bytes& random, Visit visit) const
{
    PlayedEvent e;
    const std::uint8_t* data = b.events.data();
    for (std::size_t k = b.first; k < last; ++k) {
        data = decodeEvent(data, e, &random);
        visit(k, e, static_cast<std::size_t>(data - b.events.data()));
    }
}

void Timeline::forEachEvent(const std::function<void(const PlayedEvent&)>& visit) const
{
    Bytes random;
    for (const Block& b : blocks_) {
        if (b.first >= at_) break;
        const std::size_t last = &b == &blocks_.back() ? at_ : std::min(at_, (&b + 1)->first);
        walk(b, last, random, [&visit](std::size_t, const PlayedEvent& e, std::size_t) { visit(e); });
    }
}

AttemptFacts Timeline::facts() const
{
    AttemptFacts f = facts_;
    PlayedEvent e;
    for (const Block& b : blocks_) {
        if (b.first >= at_) break;
        const std::size_t last = &b == &blocks_.back() ? at_ : std::min(at_, (&b + 1)->first);
        const std::uint8_t* data = b.events.data();
        for (std::size_t k = b.first; k < last; ++k) {
            std::array<long, 2> loads{};
            data = decodeEvent(data, e, nullptr, &loads);
            count(e, f.along);
            f.along.deaths += loads[0];
            f.along.restarts += loads[1];
        }
    }
    return f;
}

std::size_t Timeline::memoryBytes() const
{
    std::size_t bytes = sizeof *this + blocks_.capacity() * sizeof(Block) + marks_.capacity() +
                        redo_.capacity() * sizeof(std::uint32_t);
    for (const Block& b : blocks_) bytes += b.frame.capacity() + b.events.capacity();
    // The game that plays events again holds a copy of the level set.
    if (replay_) bytes += sizeof(GameState);
    return bytes;
}

// ---- moving ----

void Timeline::goTo(GameState& g, std::size_t k)
{
    // Leaving the live end: its random source's state is in no record yet.
    if (at_ == events_) {
        liveEnd_.clear();
        g.random.saveState(liveEnd_);
    }
    const Block& b = blockOf(k);
    Frame f = frameOf(b);
    Board board = f.position.board;
    PlayValues values = f.position.values;
    bool frozen = f.frozen, dead = f.dead, worldOn = f.worldOn, holdOn = f.holdOn;
    Bytes& random = f.random;
    // Each event's record holds the random source's state just before it,
    // when that moved: the one before event k is what comes last up to k.
    std::size_t end = 0;
    if (k > b.first) {
        if (!replay_) replay_ = std::make_unique<TimelineReplay>(g);
        replay_->place(board, values, frozen, dead, worldOn, holdOn);
        walk(b, k, random, [this, &end](std::size_t, const PlayedEvent& e, std::size_t next) {
            replay_->play(e);
            end = next;
        });
        const GameState& r = replay_->state();
        board = r.board();
        values = PositionCodec::valuesOf(r);
        frozen = r.frozen;
        dead = r.dead;
        worldOn = r.windows.enemyCounterOn;
        holdOn = r.windows.holdSwitchOn;
    }
    if (k == events_) {
        random = liveEnd_;
    } else if (end < b.used) {
        PlayedEvent next;
        decodeEvent(b.events.data() + end, next, &random);
    }
    const Board& live = g.board();
    for (int cell = 0; cell < kGridCells; ++cell)
        if (!(live.lv0[cell] == board.lv0[cell]) || !(live.lv1[cell] == board.lv1[cell]))
            g.setCell(cell, board.lv0[cell], board.lv1[cell]);
    for (std::size_t j = 0; j < values.size(); ++j) kPlayValues[j].set(g, values[j]);
    g.frozen = frozen;
    g.dead = dead;
    if (g.windows.enemyCounterOn != worldOn) g.setTimer(Timer::EnemyCounter, worldOn);
    if (g.windows.holdSwitchOn != holdOn) g.setTimer(Timer::HoldSwitch, holdOn);
    g.random.restoreState(random.data());
    at_ = k;
}

long Timeline::undo(GameState& g, int n)
{
    if (at_ == 0 || n <= 0) return 0;
    const std::size_t from = at_;
    std::size_t target = at_;
    for (int k = 0; k < n && target > 0; ++k) {
        redo_.push_back(static_cast<std::uint32_t>(target));
        // Back one event, then on to the key press or the death before it.
        --target;
        while (target > 0 && !isStop(marks_[target])) --target;
        ++facts_.undos;
    }
    goTo(g, target);
    return static_cast<long>(from - target);
}

long Timeline::rewind(GameState& g, int n)
{
    if (at_ == 0 || n <= 0) return 0;
    const std::size_t steps = std::min(at_, static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < steps; ++k) redo_.push_back(static_cast<std::uint32_t>(at_ - k));
    facts_.rewinds += static_cast<long>(steps);
    goTo(g, at_ - steps);
    return static_cast<long>(steps);
}

long Timeline::redo(GameState& g, int n)
{
    if (redo_.empty() || n <= 0) return 0;
    const std::size_t from = at_;
    std::size_t target = at_;
    for (int k = 0; k < n && !redo_.empty(); ++k) {
        target = redo_.back();
        redo_.pop_back();
        ++facts_.redos;
    }
    goTo(g, target);
    return static_cast<long>(target - from);
}

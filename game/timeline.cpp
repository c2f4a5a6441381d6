// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "game/timeline.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "play/game_state.h"

namespace {

constexpr std::size_t K = Timeline::kKeyFrameEvery;

// ---- what a packed change holds ----
constexpr std::uint8_t kHasCells = 1;
constexpr std::uint8_t kHasPlay = 2;
constexpr std::uint8_t kHasFlags = 4;
constexpr std::uint8_t kHasRandom = 8;
static_assert(std::size(kPlayValues) <= 8, "a change marks its play values in one byte");

// ---- the flags a position keeps beyond the play values ----
constexpr std::uint8_t kFrozen = 1;
constexpr std::uint8_t kDead = 2;
constexpr std::uint8_t kWorldOn = 4;
constexpr std::uint8_t kHoldOn = 8;

// ---- an event's first byte: its kind in the low two bits, then what follows ----
constexpr std::uint8_t kKindBits = 3;
constexpr std::uint8_t kHasDraws = 4;
constexpr std::uint8_t kHasBoxes = 8;
constexpr std::uint8_t kHasAnswers = 16;
constexpr std::uint8_t kHasLoads = 32;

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

void count(const PlayedEvent& e, PlayCounts& c)
{
    if (e.kind == PlayKind::Key) ++c.keys;
    if (e.kind == PlayKind::WorldTick) ++c.worldTicks;
    if (e.kind == PlayKind::HoldTick) ++c.holdTicks;
    for (const auto& box : e.boxes)
        for (const PlayedEvent& inner : box) count(inner, c);
}

}  // namespace

Timeline::Timeline(const GameState& g, TimelineStart why) : codec_(startOf(g))
{
    facts_.startedBy = why;
    facts_.level = g.curlevel;
    facts_.keysAtEntry = g.keys;
    keep(g);
}

// ---- positions ----

void Timeline::keep(const GameState& g)
{
    Values& v = scratch_;
    v.play = PositionCodec::valuesOf(g);
    v.flags = static_cast<std::uint8_t>((g.frozen ? kFrozen : 0) | (g.dead ? kDead : 0) |
                                        (g.windows.enemyCounterOn ? kWorldOn : 0) |
                                        (g.windows.holdSwitchOn ? kHoldOn : 0));
    v.random.clear();
    g.random.saveState(v.random);
    if (positions_ % K == 0) {
        blocks_.emplace_back();
        blocks_.back().positionAt.reserve(K);
        blocks_.back().positionAt.push_back(0);
        packKeyFrame(g, v, blocks_.back().bytes);
    } else {
        Block& b = blocks_.back();
        b.positionAt.push_back(static_cast<std::uint32_t>(b.bytes.size()));
        packChange(g, v, b.bytes);
    }
    std::swap(last_, scratch_);
    touched_.clear();
    ++positions_;
}

void Timeline::packKeyFrame(const GameState& g, const Values& v, Bytes& out) const
{
    Bytes packed;
    codec_.pack(g, CellSet::all(), packed);
    out.insert(out.end(), packed.begin(), packed.end());
    out.push_back(v.flags);
    putVarint(v.random.size(), out);
    out.insert(out.end(), v.random.begin(), v.random.end());
}

void Timeline::packChange(const GameState& g, const Values& v, Bytes& out) const
{
    const std::size_t head = out.size();
    out.push_back(0);
    std::uint8_t what = 0;
    if (!touched_.empty()) {
        what |= kHasCells;
        int n = 0;
        touched_.forEach([&n](int) { ++n; });
        putVarint(static_cast<std::uint64_t>(n), out);
        const Board& b = g.board();
        touched_.forEach([&](int cell) {
            out.push_back(static_cast<std::uint8_t>(cell));
            putCode(b.lv0[cell], out);
            putCode(b.lv1[cell], out);
        });
    }
    std::uint8_t changed = 0;
    for (std::size_t k = 0; k < v.play.size(); ++k)
        if (v.play[k] != last_.play[k]) changed |= static_cast<std::uint8_t>(1u << k);
    if (changed) {
        what |= kHasPlay;
        out.push_back(changed);
        for (std::size_t k = 0; k < v.play.size(); ++k)
            if (changed & (1u << k)) putVarint(zigzag(v.play[k]), out);
    }
    if (v.flags != last_.flags) {
        what |= kHasFlags;
        out.push_back(v.flags);
    }
    if (v.random != last_.random) {
        what |= kHasRandom;
        putVarint(v.random.size(), out);
        out.insert(out.end(), v.random.begin(), v.random.end());
    }
    out[head] = what;
}

void Timeline::putCode(Code c, Bytes& out) const
{
    const int index = codec_.indexOf(c);
    // The rules copy codes and write two-digit ones; none other can appear.
    if (index < 0) throw std::logic_error("a tile code appeared that the level never held");
    if (codec_.wide()) out.push_back(static_cast<std::uint8_t>(index >> 8));
    out.push_back(static_cast<std::uint8_t>(index));
}

Code Timeline::getCode(const std::uint8_t*& data) const
{
    int index = *data++;
    if (codec_.wide()) index = index << 8 | *data++;
    return codec_.codeAt(index);
}

void Timeline::unpack(std::size_t k, Position& p, Values& v) const
{
    const Block& b = blocks_[k / K];
    const std::uint8_t* data = codec_.unpack(b.bytes.data(), p);
    v.play = p.values;
    v.flags = *data++;
    const std::size_t n = getVarint(data);
    v.random.assign(data, data + n);
    for (std::size_t j = 1; j <= k % K; ++j) unpackChange(b.bytes.data() + b.positionAt[j], p, v);
    p.values = v.play;
}

const std::uint8_t* Timeline::unpackChange(const std::uint8_t* data, Position& p, Values& v) const
{
    const std::uint8_t what = *data++;
    if (what & kHasCells) {
        for (std::size_t n = getVarint(data); n > 0; --n) {
            const int cell = *data++;
            p.board.lv0[cell] = getCode(data);
            p.board.lv1[cell] = getCode(data);
        }
    }
    if (what & kHasPlay) {
        const std::uint8_t changed = *data++;
        for (std::size_t k = 0; k < v.play.size(); ++k)
            if (changed & (1u << k)) v.play[k] = unzigzag(getVarint(data));
    }
    if (what & kHasFlags) v.flags = *data++;
    if (what & kHasRandom) {
        const std::size_t n = getVarint(data);
        v.random.assign(data, data + n);
        data += n;
    }
    return data;
}

const std::uint8_t* Timeline::positionEnd(std::size_t k) const
{
    const Block& b = blocks_[k / K];
    Position p;
    Values v;
    if (k % K != 0) return unpackChange(b.bytes.data() + b.positionAt[k % K], p, v);
    const std::uint8_t* data = codec_.unpack(b.bytes.data(), p) + 1;
    const std::size_t n = getVarint(data);
    return data + n;
}

void Timeline::goTo(GameState& g, std::size_t k)
{
    Position p;
    Values v;
    unpack(k, p, v);
    const Board& b = g.board();
    for (int cell = 0; cell < kGridCells; ++cell)
        if (!(b.lv0[cell] == p.board.lv0[cell]) || !(b.lv1[cell] == p.board.lv1[cell]))
            g.setCell(cell, p.board.lv0[cell], p.board.lv1[cell]);
    for (std::size_t j = 0; j < v.play.size(); ++j) kPlayValues[j].set(g, v.play[j]);
    g.frozen = (v.flags & kFrozen) != 0;
    g.dead = (v.flags & kDead) != 0;
    if (g.windows.enemyCounterOn != ((v.flags & kWorldOn) != 0)) g.setTimer(Timer::EnemyCounter, !g.windows.enemyCounterOn);
    if (g.windows.holdSwitchOn != ((v.flags & kHoldOn) != 0)) g.setTimer(Timer::HoldSwitch, !g.windows.holdSwitchOn);
    g.random.restoreState(v.random.data());
    touched_.clear();
    at_ = k;
}

// ---- events ----

void Timeline::beginEvent(const GameState& g, PlayKind kind, int value)
{
    if (at_ < events_) {
        // Play goes on from a position taken back to: what came after it goes.
        Block& b = blocks_[at_ / K];
        b.bytes.resize(static_cast<std::size_t>(positionEnd(at_) - b.bytes.data()));
        b.positionAt.resize(at_ % K + 1);
        blocks_.resize(at_ / K + 1);
        marks_.resize(at_);
        events_ = at_;
        positions_ = at_ + 1;
        Position p;
        unpack(at_, p, last_);
    } else if (positions_ == events_) {
        keep(g);
    }
    redo_.clear();
    nodes_.clear();
    nodes_.push_back({kind, value, {}});
    open_.assign(1, 0);
    draws_.clear();
    answers_.clear();
}

void Timeline::openBox()
{
    if (open_.empty()) return;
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

void Timeline::noteDraw(double x)
{
    if (!open_.empty()) draws_.push_back(x);
}

void Timeline::noteAnswer(const std::string& text)
{
    if (!open_.empty()) answers_.push_back(text);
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
    if (open_.empty()) return;
    const Node& root = nodes_[0];
    Bytes& out = blocks_.back().bytes;
    const bool boxes = !root.boxes.empty();
    const bool loads = deaths > 0 || restarts > 0;
    out.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(root.kind) | (draws_.empty() ? 0 : kHasDraws) |
                                            (boxes ? kHasBoxes : 0) | (answers_.empty() ? 0 : kHasAnswers) |
                                            (loads ? kHasLoads : 0)));
    if (hasValue(root.kind)) putVarint(static_cast<std::uint32_t>(root.value), out);
    if (!draws_.empty()) {
        putVarint(draws_.size(), out);
        for (const double x : draws_) putDraw(x, out);
    }
    if (boxes) {
        putVarint(root.boxes.size(), out);
        for (const auto& box : root.boxes) {
            putVarint(box.size(), out);
            for (const int inner : box) encodeEvent(inner, out);
        }
    }
    if (!answers_.empty()) {
        putVarint(answers_.size(), out);
        for (const std::string& a : answers_) {
            putVarint(a.size(), out);
            out.insert(out.end(), a.begin(), a.end());
        }
    }
    if (loads) {
        putVarint(static_cast<std::uint64_t>(deaths), out);
        putVarint(static_cast<std::uint64_t>(restarts), out);
    }
    marks_.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(root.kind) | (deaths > 0 ? kMarkDeath : 0) |
                                               (restarts > 0 ? kMarkRestart : 0) | (boxes ? kMarkBoxes : 0)));
    ++events_;
    ++at_;
    for (const Node& n : nodes_) {
        PlayedEvent e;
        e.kind = n.kind;
        count(e, facts_.played);
    }
    facts_.played.deaths += deaths;
    facts_.played.restarts += restarts;
    open_.clear();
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

const std::uint8_t* Timeline::decodeEvent(const std::uint8_t* data, PlayedEvent& e)
{
    const std::uint8_t head = *data++;
    e.kind = static_cast<PlayKind>(head & kKindBits);
    e.value = hasValue(e.kind) ? static_cast<int>(getVarint(data)) : 0;
    e.draws.clear();
    if (head & kHasDraws) {
        e.draws.resize(getVarint(data));
        for (double& x : e.draws) x = getDraw(data);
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
    return data;
}

void Timeline::forEachEvent(const std::function<void(const PlayedEvent&)>& visit) const
{
    PlayedEvent e;
    for (std::size_t k = 0; k < at_; ++k) {
        decodeEvent(positionEnd(k), e);
        visit(e);
    }
}

void Timeline::countAlong(std::size_t k, PlayCounts& c) const
{
    PlayedEvent e;
    for (std::size_t i = 0; i < k; ++i) {
        const std::uint8_t mark = marks_[i];
        e.kind = static_cast<PlayKind>(mark & kKindBits);
        e.boxes.clear();
        if (!(mark & (kMarkDeath | kMarkRestart | kMarkBoxes))) {
            count(e, c);
            continue;
        }
        const std::uint8_t* data = decodeEvent(positionEnd(i), e);
        count(e, c);
        if (mark & (kMarkDeath | kMarkRestart)) {
            c.deaths += static_cast<long>(getVarint(data));
            c.restarts += static_cast<long>(getVarint(data));
        }
    }
}

AttemptFacts Timeline::facts() const
{
    AttemptFacts f = facts_;
    countAlong(at_, f.along);
    return f;
}

std::size_t Timeline::memoryBytes() const
{
    std::size_t bytes = sizeof *this + blocks_.capacity() * sizeof(Block) + marks_.capacity() +
                        redo_.capacity() * sizeof(std::uint32_t);
    for (const Block& b : blocks_) bytes += b.bytes.capacity() + b.positionAt.capacity() * sizeof(std::uint32_t);
    return bytes;
}

// ---- moving ----

void Timeline::keepLiveEnd(const GameState& g)
{
    if (at_ == events_ && positions_ == events_) keep(g);
}

long Timeline::undo(GameState& g, int n)
{
    if (at_ == 0 || n <= 0) return 0;
    keepLiveEnd(g);
    const std::size_t from = at_;
    std::size_t target = at_;
    for (int k = 0; k < n && target > 0; ++k) {
        redo_.push_back(static_cast<std::uint32_t>(target));
        // Back one event, then on to the key press or the death before it.
        --target;
        while (target > 0 && !(static_cast<PlayKind>(marks_[target] & kKindBits) == PlayKind::Key ||
                               (marks_[target] & kMarkDeath)))
            --target;
        ++facts_.undos;
    }
    goTo(g, target);
    return static_cast<long>(from - target);
}

long Timeline::rewind(GameState& g, int n)
{
    if (at_ == 0 || n <= 0) return 0;
    keepLiveEnd(g);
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

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "game/timeline.h"

#include <climits>
#include <cstring>

#include "game/timeline_replay.h"
#include "play/game_state.h"

namespace {

// ---- the flags of a key frame ----
constexpr std::uint8_t kFrozen = 1;
// One bit each, so a frame taken when dead with the enemy counter running holds 2 + 4 = 6, and
// frameOf tests the bits one by one.
constexpr std::uint8_t kDead = 2;
constexpr std::uint8_t kWorldOn = 4;
constexpr std::uint8_t kHoldOn = 8;

// Inside a box that an unrecorded event opened: nothing there is recorded.
constexpr int kIgnored = INT_MIN;

// Reads the level as stored in the set, not the live board, so that key frames made late in the
// attempt still compare with the same start.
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

// The cells where a board differs from the level's start, a run of cells at
// a time: most runs are as they were.
CellSet changedCells(const Board& now, const Board& start)
{
    constexpr int kRun = 32;
    CellSet changed;
    for (int first = 0; first < kGridCells; first += kRun) {
        const int end = std::min(first + kRun, kGridCells);
        const std::size_t bytes = static_cast<std::size_t>(end - first) * sizeof(Code);
        // Equal bytes mean equal cells, so the run is skipped. Differing bytes settle nothing yet:
        // the loop below decides with Code's own comparison.
        if (std::memcmp(&now.lv0[first], &start.lv0[first], bytes) == 0 &&
            std::memcmp(&now.lv1[first], &start.lv1[first], bytes) == 0)
            continue;
        for (int cell = first; cell < end; ++cell)
            if (!(now.lv0[cell] == start.lv0[cell]) || !(now.lv1[cell] == start.lv1[cell])) changed.add(cell);
    }
    return changed;
}

}  // namespace

Timeline::Timeline(const GameState& g, RandomSource& random, TimelineStart why, KeyFrameSpacing spacing)
    : codec_(startOf(g)), random_(random), spacing_(spacing)
{
    facts_.startedBy = why;
    facts_.level = g.curlevel;
    facts_.keysAtEntry = g.keys;
    // The entry frame, with first 0. From here on blocks_ is not empty, which blocks_.back() in
    // beforeEvent and the step back in blockOf rely on; dropRedo keeps this block too.
    keepFrame(g, 0);
}

// Defined here because destroying replay_ needs the complete TimelineReplay, which the header only
// declares.
Timeline::~Timeline() = default;

Timeline::Tally& Timeline::Tally::operator+=(const Tally& t)
{
    for (std::size_t k = 0; k < kinds.size(); ++k) kinds[k] += t.kinds[k];
    deaths += t.deaths;
    restarts += t.restarts;
    return *this;
}

Timeline::Tally Timeline::Tally::operator-(const Tally& t) const
{
    Tally d = *this;
    for (std::size_t k = 0; k < kinds.size(); ++k) d.kinds[k] -= t.kinds[k];
    d.deaths -= t.deaths;
    d.restarts -= t.restarts;
    return d;
}

// ---- key frames ----

void Timeline::keepFrame(const GameState& g, std::uint64_t cellsDrawn)
{
    // The block before is complete: it gives back much room it did not use,
    // and the next starts with as much as it took.
    std::size_t room = 256;
    std::size_t draws = 0;
    if (!blocks_.empty()) {
        Block& before = blocks_.back();
        // Refitting copies the bytes, so it is done only when the unused room exceeds a quarter of
        // the used: 400 bytes in room for 600 are refitted, in room for 450 they stay.
        if (before.events.capacity() - before.events.size() > before.events.size() / 4) before.events.fit();
        if (before.draws.capacity() - before.draws.size() > before.draws.size() / 4) before.draws.shrink_to_fit();
        // A block that took 800 bytes gives the next one 256 + 800 + 100 = 1156 to start with, so
        // that few appends have to reallocate.
        room += before.events.size() + before.events.size() / 8;
        draws = before.draws.size() + before.draws.size() / 8;
    }
    // Adding a block may move the others in memory, so `before` must not be used after this, and
    // out_ and drawsOut_ are pointed at the new block at once.
    Block& b = blocks_.emplace_back();
    out_ = &b.events;
    drawsOut_ = &b.draws;
    b.first = events_;
    b.along = along_;
    b.drawnAt = cellsDrawn;
    b.events.reserve(room);
    b.draws.reserve(draws);
    codec_.pack(g, changedCells(g.board(), codec_.startBoard()), b.frame);
    // The flags byte follows the packed position and the random source's state comes last: frameOf
    // reads in this order and takes the rest of the frame as the state, so no length is stored.
    b.frame.push_back(static_cast<std::uint8_t>((g.frozen ? kFrozen : 0) | (g.dead ? kDead : 0) |
                                                (g.windows.enemyCounterOn ? kWorldOn : 0) |
                                                (g.windows.holdSwitchOn ? kHoldOn : 0)));
    // The frame holds the random source's state: the next event need not.
    random_.saveState(b.frame);
    lastStamp_ = random_.stateStamp();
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

// The block whose events lead to position k. With blocks starting at 0, 512 and 1024, k = 512
// gives the second, whose frame is that very position; k = events_ gives the last.
const Timeline::Block& Timeline::blockOf(std::size_t k) const
{
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), k,
                                        [](std::size_t event, const Block& b) { return event < b.first; });
    return *(after - 1);
}

// ---- recording ----

void Timeline::beforeEvent(const GameState& g, std::uint64_t cellsDrawn)
{
    // This comes before the look at the last block: dropRedo may erase blocks and lowers events_,
    // and a frame kept first would be numbered after events that are about to go.
    if (at_ != events_) dropRedo();
    const Block& last = blocks_.back();
    if (events_ >= last.first + spacing_.events || cellsDrawn >= last.drawnAt + spacing_.cellsDrawn)
        keepFrame(g, cellsDrawn);
    // With frames 512 events apart and the last at 0, a look at event 500 sets the next to
    // min(516, 512) = 512, so the event limit is met exactly while the cells drawn may be noticed
    // up to 16 events late.
    nextLook_ = std::min(events_ + kLookEvery, blocks_.back().first + spacing_.events);
}

void Timeline::noteRandom(std::uint64_t stamp)
{
    // An event without draws leaves lastStamp_ alone in the short endEvent, so it is set here;
    // otherwise the next event would keep the same state again.
    lastStamp_ = stamp;
    randomBefore_.clear();
    random_.saveState(randomBefore_);
    const std::size_t n = randomBefore_.size();
    // The length comes first, in at most 10 bytes, because decodeEvent must be able to step over a
    // state it is not asked for.
    std::uint8_t* at = putVarint(n, out_->room(10 + n));
    std::memcpy(at, randomBefore_.data(), n);
    out_->wrote(at + n);
    head_ |= kHasRandom;
}

void Timeline::endLastBlockAt(std::size_t k)
{
    Block& b = blocks_.back();
    Bytes random;
    // Where events begin is not stored, so the cut is found by decoding from the block's start.
    // When k is the block's first event nothing is visited and `end` stays here, which empties the
    // block.
    Reader end{b.events.data(), b.draws.data()};
    walk(b, k, random, [&end](std::uint8_t, const PlayedEvent&, const std::array<long, 2>&, const Reader& next) {
        end = next;
    });
    b.events.truncate(static_cast<std::size_t>(end.data - b.events.data()));
    b.draws.resize(static_cast<std::size_t>(end.draws - b.draws.data()));
}

void Timeline::abandonEvent()
{
    if (!recording_) return;
    recording_ = false;
    // Just the outer event has been counted so far, by beginEvent. Inner events, deaths and
    // restarts are added in writeRarer, which an abandoned event does not reach.
    --along_.kinds[head_ & kKindBits];
    // Its bytes and draws go.
    endLastBlockAt(events_);
    drawn_ = 0;
    nodes_.clear();
    open_.clear();
    answers_.clear();
    // The complement differs from the present stamp, so the next event keeps the state: the draws
    // of the abandoned event moved the source but are no longer on record.
    lastStamp_ = ~random_.stateStamp();
    unforeseen_ = false;
}

// Play goes on from a position taken back to: what came after it goes.
void Timeline::dropRedo()
{
    redo_.clear();
    // Must run while along_ still stands at at_ and liveAlong_ at the old end. With 10 keys at the
    // end and 7 at the position taken back to, 3 go to dropped_, and facts() still counts them as
    // played.
    dropped_ += liveAlong_ - along_;
    // A block that starts exactly at at_ stays, since its frame is the present position;
    // endLastBlockAt then empties it of events.
    const auto kept = std::find_if(blocks_.begin(), blocks_.end(), [this](const Block& b) { return b.first > at_; });
    blocks_.erase(kept, blocks_.end());
    endLastBlockAt(at_);
    // Both pointers may still lead into a block just erased.
    out_ = &blocks_.back().events;
    drawsOut_ = &blocks_.back().draws;
    marks_.resize(at_);
    events_ = at_;
}

// The tree of the event is made when its first box opens: most events open none.
void Timeline::openBox()
{
    if (!recording_) return;
    // While the box is open the driver may decide draws of its own.
    unforeseen_ = true;
    if (nodes_.empty()) {
        // The event itself: its kind and value are written already.
        nodes_.push_back({static_cast<PlayKind>(head_ & kKindBits), 0, {}});
        // Node 0 is the outer event, and it is at the bottom of the stack as long as recording
        // lasts.
        open_.assign(1, 0);
    }
    const int top = open_.back();
    if (top >= 0) {
        nodes_[static_cast<std::size_t>(top)].boxes.emplace_back();
        // A box is stored as -1 - node, so a box of node 0 is -1 and one of node 3 is -4: the sign
        // alone tells a box from an event, and the same sum gives the node back.
        open_.push_back(-1 - top);
        if (top == 0) head_ |= kHasBoxes;
    } else {
        // Pushed although nothing is recorded, so that the matching closeBox pops this entry and
        // not one that belongs to an outer box.
        open_.push_back(kIgnored);
    }
}

void Timeline::closeBox()
{
    // The stack is empty when the box opened outside a recorded event, or when abandonEvent
    // cleared it while the box was open.
    if (!open_.empty()) open_.pop_back();
}

void Timeline::beginInnerEvent(PlayKind kind, int value)
{
    if (open_.empty()) return;
    const int top = open_.back();
    // An event is recorded only directly inside a recorded box. In other cases a placeholder goes
    // on the stack for endInnerEvent to pop.
    if (top < 0 && top != kIgnored) {
        const int node = static_cast<int>(nodes_.size());
        nodes_.push_back({kind, value, {}});
        // The owner is looked up by number after the push_back, which may have moved the nodes; a
        // reference taken before it would dangle.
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
    if (!recording_) return;
    // Answers from boxes at any depth go into one list of the outer event, in the order given.
    answers_.push_back(text);
    head_ |= kHasAnswers;
}

void Timeline::encodeEvent(int node, Bytes& out) const
{
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    out.push_back(static_cast<std::uint8_t>(n.kind));
    // The cast to 32 bits keeps a negative value short: -1 is written as 4294967295, and
    // decodeTree's cast to int makes it -1 again.
    if (hasValue(n.kind)) putVarint(static_cast<std::uint32_t>(n.value), out);
    putVarint(n.boxes.size(), out);
    for (const auto& box : n.boxes) {
        putVarint(box.size(), out);
        for (const int inner : box) encodeEvent(inner, out);
    }
}

void Timeline::endFullerEvent(long deaths, long restarts)
{
    recording_ = false;
    // The number of draws must be written before writeRarer appends the boxes, since decodeEvent
    // reads the parts in that order.
    if (drawn_ > 0) {
        head_ |= kHasDraws;
        out_->wrote(putVarint(drawn_, out_->room(10)));
        drawn_ = 0;
    }
    if (deaths > 0) head_ |= kDeath;
    if (restarts > 0) head_ |= kRestart;
    if (head_ & (kHasBoxes | kHasAnswers | kDeath | kRestart)) writeRarer(deaths, restarts);
    // The head goes into marks_ only now, with every flag set; a flag added later would be lost
    // and the event's bytes misread.
    ended();
    // The next event's state follows from this one's draws, unless the
    // source moved otherwise in it.
    const std::uint64_t stamp = random_.stateStamp();
    // After a box or a reseed the draws alone do not lead to the present state, so the complement
    // makes the next event keep it whole.
    lastStamp_ = unforeseen_ ? ~stamp : stamp;
    unforeseen_ = false;
}

// What ran in the event's boxes, the answers, its deaths and restarts: rarer
// than the rest, so a vector's own appending does for them.
void Timeline::writeRarer(long deaths, long restarts)
{
    Bytes& bytes = tail_;
    bytes.clear();
    if (head_ & kHasBoxes) {
        const Node& root = nodes_[0];
        putVarint(root.boxes.size(), bytes);
        for (const auto& box : root.boxes) {
            putVarint(box.size(), bytes);
            for (const int inner : box) encodeEvent(inner, bytes);
        }
    }
    if (head_ & kHasAnswers) {
        putVarint(answers_.size(), bytes);
        for (const std::string& a : answers_) {
            putVarint(a.size(), bytes);
            bytes.insert(bytes.end(), a.begin(), a.end());
        }
    }
    // Both counts are written when either flag is set: one death without a restart gives 1 and 0,
    // and decodeEvent reads two numbers in either case.
    if (head_ & (kDeath | kRestart)) {
        putVarint(static_cast<std::uint64_t>(deaths), bytes);
        putVarint(static_cast<std::uint64_t>(restarts), bytes);
    }
    out_->append(bytes.data(), bytes.size());
    // The events that ran in boxes are played too.
    for (std::size_t n = 1; n < nodes_.size(); ++n) ++along_.kinds[static_cast<std::size_t>(nodes_[n].kind)];
    along_.deaths += deaths;
    along_.restarts += restarts;
    nodes_.clear();
    open_.clear();
    answers_.clear();
}

// ---- reading events back ----

const std::uint8_t* Timeline::decodeTree(const std::uint8_t* data, PlayedEvent& e)
{
    // Starts at the number of boxes: the event's kind and value have been read by the caller, for
    // the outer event by decodeEvent and for inner ones by the loop below.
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

void Timeline::countInner(const std::vector<PlayedEvent>& box, Tally& tally)
{
    for (const PlayedEvent& e : box) {
        ++tally.kinds[static_cast<std::size_t>(e.kind)];
        for (const auto& inner : e.boxes) countInner(inner, tally);
    }
}

void Timeline::decodeEvent(std::uint8_t head, Reader& at, PlayedEvent& e, Bytes* random, std::array<long, 2>* loads)
{
    const std::uint8_t* data = at.data;
    if (head & kHasRandom) {
        const std::size_t n = getVarint(data);
        // Without a state in this event the caller's buffer is left alone, so after a walk it
        // holds the latest state met. goTo depends on this.
        if (random) random->assign(data, data + n);
        data += n;
    }
    e.kind = static_cast<PlayKind>(head & kKindBits);
    e.value = hasValue(e.kind) ? static_cast<int>(getVarint(data)) : 0;
    e.draws.clear();
    if (head & kHasDraws) {
        const std::size_t n = getVarint(data);
        // The bytes hold just the number of draws; the values lie in the block's own vector. Both
        // readers therefore have to advance event by event from the block's start.
        e.draws.assign(at.draws, at.draws + n);
        at.draws += n;
    }
    // walk passes the same PlayedEvent again and again, so parts that this event lacks must be
    // cleared of the previous one's.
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
    std::array<long, 2> counts{};
    if (head & (kDeath | kRestart)) {
        counts[0] = static_cast<long>(getVarint(data));
        counts[1] = static_cast<long>(getVarint(data));
    }
    if (loads) *loads = counts;
    at.data = data;
}

template <class Visit>
void Timeline::walk(const Block& b, std::size_t last, Bytes& random, Visit visit) const
{
    PlayedEvent e;
    std::array<long, 2> loads{};
    Reader at{b.events.data(), b.draws.data()};
    for (std::size_t k = b.first; k < last; ++k) {
        decodeEvent(marks_[k], at, e, &random, &loads);
        visit(marks_[k], e, loads, at);
    }
}

void Timeline::forEachEvent(const std::function<void(const PlayedEvent&)>& visit) const
{
    Bytes random;
    for (std::size_t n = 0; n < blocks_.size() && blocks_[n].first < at_; ++n) {
        const Block& b = blocks_[n];
        // With blocks starting at 0 and 512 and the game at 600, this walks 0 to 511 and then 512
        // to 599; events past at_ are left out.
        const std::size_t last = n + 1 < blocks_.size() ? std::min(at_, blocks_[n + 1].first) : at_;
        walk(b, last, random,
             [&](std::uint8_t, const PlayedEvent& e, const std::array<long, 2>&, const Reader&) { visit(e); });
    }
}

AttemptFacts Timeline::facts() const
{
    AttemptFacts f = facts_;
    f.along = along_.counts();
    // Away from the live end along_ covers only the events up to at_, so the total comes from
    // liveAlong_, which goTo set aside on leaving the end.
    Tally played = at_ == events_ ? along_ : liveAlong_;
    played += dropped_;
    f.played = played.counts();
    return f;
}

std::size_t Timeline::memoryBytes() const
{
    std::size_t bytes = sizeof *this + blocks_.capacity() * sizeof(Block) + marks_.capacity() +
                        redo_.capacity() * sizeof(std::uint32_t);
    for (const Block& b : blocks_) bytes += b.frame.capacity() + b.events.capacity() + b.draws.capacity() * sizeof(double);
    // The game that plays events again holds a copy of the level set.
    if (replay_) bytes += sizeof(GameState);
    return bytes;
}

// ---- moving ----

void Timeline::goTo(GameState& g, std::size_t k)
{
    // Leaving the live end: its random source's state and counts are in no
    // record yet.
    if (at_ == events_) {
        // saveState appends, hence the clear. A further move from a position already taken back to
        // skips this, and the state saved at the live end survives.
        liveEnd_.clear();
        random_.saveState(liveEnd_);
        liveAlong_ = along_;
    }
    const Block& b = blockOf(k);
    Frame f = frameOf(b);
    Board board = f.position.board;
    PlayValues values = f.position.values;
    bool frozen = f.frozen, dead = f.dead, worldOn = f.worldOn, holdOn = f.holdOn;
    // The counts start again from the block's and grow with each event replayed below; they are
    // not subtracted from the old ones.
    along_ = b.along;
    // The random source's state before event k: the last one kept up to
    // there, and the draws made since drawn again from it.
    Bytes& random = f.random;
    std::size_t drawnSince = 0;
    Reader end{b.events.data(), b.draws.data()};
    // When k is the block's first event the frame is already the position wanted, and no replay is
    // needed.
    if (k > b.first) {
        if (!replay_) replay_ = std::make_unique<TimelineReplay>(g);
        replay_->place(board, values, frozen, dead, worldOn, holdOn);
        walk(b, k, random,
             [&](std::uint8_t head, const PlayedEvent& e, const std::array<long, 2>& loads, const Reader& next) {
                 replay_->play(e);
                 ++along_.kinds[static_cast<std::size_t>(e.kind)];
                 for (const auto& box : e.boxes) countInner(box, along_);
                 along_.deaths += loads[0];
                 along_.restarts += loads[1];
                 // The state was saved before this event's own draws, so the count is cleared
                 // first and then takes them in. If three events draw 2, 3 and 1 and the second
                 // holds a state, 3 + 1 = 4 draws remain to be made from it.
                 if (head & kHasRandom) drawnSince = 0;
                 drawnSince += e.draws.size();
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
        // At the live end the saved state is exact, including any change since the last event that
        // its draws do not account for.
        random = liveEnd_;
        drawnSince = 0;
    } else if (marks_[k] & kHasRandom) {
        PlayedEvent next;
        // `end` stands at the start of event k here, so this reads the state kept just before it,
        // which replaces the one reached by the walk.
        decodeEvent(marks_[k], end, next, &random);
        drawnSince = 0;
    }
    const Board& live = g.board();
    // Cells that are already right are not set again, so a short step back changes few of them.
    for (int cell = 0; cell < kGridCells; ++cell)
        if (!(live.lv0[cell] == board.lv0[cell]) || !(live.lv1[cell] == board.lv1[cell]))
            g.setCell(cell, board.lv0[cell], board.lv1[cell]);
    for (std::size_t j = 0; j < values.size(); ++j) kPlayValues[j].set(g, values[j]);
    g.frozen = frozen;
    g.dead = dead;
    if (g.windows.enemyCounterOn != worldOn) g.setTimer(Timer::EnemyCounter, worldOn);
    if (g.windows.holdSwitchOn != holdOn) g.setTimer(Timer::HoldSwitch, holdOn);
    random_.restoreState(random.data());
    // The values are thrown away; the draws only bring the restored state forward to where it
    // stood before event k.
    for (std::size_t n = 0; n < drawnSince; ++n) random_.draw();
    // The next event keeps the state: where it came from (event k's own, or
    // the live end's) goes once play goes on from here.
    lastStamp_ = ~random_.stateStamp();
    at_ = k;
    // Makes the next beginEvent call beforeEvent, which sees at_ short of events_ and drops the
    // redo part before anything is written.
    nextLook_ = 0;
}

long Timeline::undo(GameState& g, int n)
{
    if (at_ == 0 || n <= 0) return 0;
    const std::size_t from = at_;
    std::size_t target = at_;
    for (int k = 0; k < n && target > 0; ++k) {
        // Keeps the position this step leaves, for redo. With events key, tick, tick, key, tick
        // and the game at 5, undo(2) pushes 5 and then 3, goes to 0 and returns 5.
        redo_.push_back(static_cast<std::uint32_t>(target));
        // Back one event, then on to the key press or the death before it.
        --target;
        while (target > 0 && !isStop(marks_[target])) --target;
        ++facts_.undos;
    }
    // One move for all the steps, so the replay runs once however large n is.
    goTo(g, target);
    return static_cast<long>(from - target);
}

long Timeline::rewind(GameState& g, int n)
{
    if (at_ == 0 || n <= 0) return 0;
    const std::size_t steps = std::min(at_, static_cast<std::size_t>(n));
    // One redo step for each event: rewinding 3 from 5 pushes 5, 4 and 3 and goes to 2, from where
    // redo(1) leads to 3.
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
        // Later entries are smaller, so popping from the back leads forward: after 5 and 3 were
        // pushed, the first redo goes to 3 and the second to 5.
        target = redo_.back();
        redo_.pop_back();
        ++facts_.redos;
    }
    goTo(g, target);
    return static_cast<long>(target - from);
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <span>
#include <stdexcept>

#include "solver/expander.h"
#include "solver/lower_bound.h"
#include "solver/work_crew.h"

namespace {

// The open positions are expanded a block of parents at a time: the crew
// expands the block's runs of parents side by side, then one thread adds
// their children to the store in the order of the parents, so that the
// result is the same with any number of threads.
constexpr std::size_t kBlockParents = 4096;
constexpr std::size_t kRunParents = 16;
// A search still going after this many positions expanded is a long one:
// its bound is worth a larger table (LowerBound::deepen).
constexpr std::uint64_t kDeepenAfter = 50000;

// The positions still to expand, by the least length of a win through them
// (moves so far plus the bound), then by their moves so far; each list is
// taken in the order it was filled.
class OpenPositions {
public:
    void push(std::size_t bound, std::size_t depth, PositionStore::Id id)
    {
        if (bound >= lists_.size()) lists_.resize(bound + 1);
        auto& byDepth = lists_[bound];
        if (depth >= byDepth.size()) byDepth.resize(depth + 1);
        byDepth[depth].ids.push_back(id);
        lowest_ = std::min(lowest_, bound);
        ++count_;
    }
    bool empty() const { return count_ == 0; }
    // The least bound of an open position; only while not empty.
    std::size_t lowest()
    {
        while (openIn(lists_[lowest_]) == 0) ++lowest_;
        return lowest_;
    }
    // Up to `most` positions of the lowest bound, the deepest first: a
    // search whose bound is good goes straight on to the win.
    std::size_t take(std::size_t most, std::vector<PositionStore::Id>& ids)
    {
        auto& byDepth = lists_[lowest()];
        std::size_t depth = byDepth.size() - 1;
        while (byDepth[depth].next == byDepth[depth].ids.size()) --depth;
        List& list = byDepth[depth];
        const std::size_t n = std::min(most, list.ids.size() - list.next);
        ids.assign(list.ids.begin() + static_cast<std::ptrdiff_t>(list.next),
                   list.ids.begin() + static_cast<std::ptrdiff_t>(list.next + n));
        list.next += n;
        count_ -= n;
        // A list taken in full gives its memory back.
        if (list.next == list.ids.size()) list = List{};
        return depth;
    }
    std::size_t memoryBytes() const
    {
        std::size_t bytes = 0;
        for (const auto& byDepth : lists_)
            for (const List& list : byDepth) bytes += list.ids.capacity() * sizeof(PositionStore::Id);
        return bytes;
    }

private:
    struct List {
        std::vector<PositionStore::Id> ids;
        std::size_t next = 0;
    };
    static std::size_t openIn(const std::vector<List>& byDepth)
    {
        std::size_t n = 0;
        for (const List& list : byDepth) n += list.ids.size() - list.next;
        return n;
    }
    std::vector<std::vector<List>> lists_;
    std::size_t lowest_ = 0;
    std::uint64_t count_ = 0;
};

class Search {
public:
    Search(const LevelChoice& level, const SearchOptions& options)
        : options_(options), started_(std::chrono::steady_clock::now())
    {
        LiveGame first(level, options.ticksPerMove);
        codec_ = std::make_unique<PositionCodec>(first.state().board());
        if (options.method != SearchMethod::BreadthFirst) bound_ = std::make_unique<LowerBound>(first.state().board());
        weight_ = options.method == SearchMethod::Quick ? 2 : 1;
        if (options.from) {
            Position from{options.from->board, options.from->values, CellSet::all()};
            PositionCodec::restore(first.state(), CellSet::all(), from);
        }
        std::vector<std::uint8_t> packed;
        try {
            codec_->pack(first.state(), CellSet::all(), packed);
        } catch (const std::logic_error&) {
            throw BadLevelInput({BRIMVALE_TEXT("Solver", "the position to search from holds a tile code that level %1 never held"),
                                 {std::to_string(level.number)}});
        }
        const int rootBound = bound_ ? bound_->estimate(first.state().board()) : 1;
        const PositionStore::Id root =
            store_.add(packed, PositionStore::hashOf(packed), PositionStore::kNone, Move::Wait, 0);
        if (rootBound < LowerBound::kNever) open_.push(static_cast<std::size_t>(weight_ * rootBound), 0, root);

        const int threads = std::max(1, options.threads);
        for (int k = 0; k < threads; ++k)
            expanders_.push_back(
                std::make_unique<Expander>(level, options.ticksPerMove, *codec_, store_, bound_.get()));
        crew_ = std::make_unique<WorkCrew>(threads);
        failures_.resize(static_cast<std::size_t>(threads));
        result_.ticksPerMove = options.ticksPerMove;
        result_.method = options.method;
        result_.shortest = options.method != SearchMethod::Quick;
    }

    SearchResult run()
    {
        while (!open_.empty()) {
            const std::size_t lowest = open_.lowest();
            if (options_.method != SearchMethod::Quick) result_.movesTried = static_cast<int>(lowest) - 1;
            if (stopped()) return finish();
            depth_ = open_.take(kBlockParents, parents_);
            // A position reached again by a shorter way is expanded from there.
            std::erase_if(parents_, [&](PositionStore::Id id) { return store_.depth(id) != depth_; });
            if (expandBlock() || mergeBlock()) return finish();
            if (bound_ && !deepened_ && result_.expanded >= kDeepenAfter) {
                bound_->deepen();
                deepened_ = true;
            }
            report(lowest);
        }
        result_.outcome = SearchResult::Outcome::NoSolution;
        return finish();
    }

private:
    bool cancelled() const { return options_.cancel && options_.cancel->load(std::memory_order_relaxed); }

    double seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }

    // Whether a bound of time or Ctrl+C stops the search before the next block.
    bool stopped()
    {
        if (cancelled()) result_.limit = SearchResult::Limit::Cancelled;
        else if (options_.maxSeconds > 0 && seconds() >= options_.maxSeconds) result_.limit = SearchResult::Limit::Time;
        else return false;
        return true;
    }

    std::size_t runs() const { return (parents_.size() + kRunParents - 1) / kRunParents; }

    std::size_t memoryBytes() const
    {
        std::size_t bytes = store_.memoryBytes() + open_.memoryBytes() + parents_.capacity() * sizeof(PositionStore::Id) +
                            (bound_ ? bound_->memoryBytes() : 0);
        for (const ChildList& list : lists_) bytes += list.memoryBytes();
        return bytes;
    }

    // Expands every parent of the block; true when the search was cancelled.
    bool expandBlock()
    {
        if (lists_.size() < runs()) lists_.resize(runs());
        for (ChildList& list : lists_) list.clear();
        std::atomic<std::size_t> nextRun{0};
        const auto depth = static_cast<std::uint32_t>(depth_);
        crew_->run([&](int member) {
            Expander& expander = *expanders_[static_cast<std::size_t>(member)];
            try {
                for (std::size_t run; (run = nextRun.fetch_add(1)) < runs();) {
                    const std::size_t end = std::min(parents_.size(), (run + 1) * kRunParents);
                    for (std::size_t p = run * kRunParents; p < end && !cancelled(); ++p)
                        expander.expand(parents_[p], depth, static_cast<std::uint32_t>(p), lists_[run]);
                }
            } catch (...) {
                failures_[static_cast<std::size_t>(member)] = std::current_exception();
                nextRun = runs();
            }
        });
        for (const auto& failure : failures_)
            if (failure) std::rethrow_exception(failure);
        if (cancelled()) {
            result_.limit = SearchResult::Limit::Cancelled;
            return true;
        }
        result_.expanded += parents_.size();
        return false;
    }

    // Stores the block's children in the order of their parents; true when
    // the search is over. A win ends it: its parent's bound says that it
    // wins in one move at the least, so no open position can lead to a
    // shorter win (the quick search takes its first win, shortest or not).
    bool mergeBlock()
    {
        const auto depth = static_cast<std::uint32_t>(depth_ + 1);
        for (std::size_t run = 0; run < runs(); ++run) {
            const ChildList& list = lists_[run];
            for (const Child& child : list.children) {
                if (child.win) {
                    solved(child);
                    return true;
                }
                const std::span<const std::uint8_t> bytes(list.bytes.data() + child.offset, child.length);
                PositionStore::Id id = store_.find(bytes, child.hash);
                if (id == PositionStore::kNone) {
                    id = store_.add(bytes, child.hash, parents_[child.parent], child.move, depth);
                    if (options_.maxStates != 0 && store_.size() >= options_.maxStates) {
                        result_.limit = SearchResult::Limit::States;
                        return true;
                    }
                } else if (store_.depth(id) > depth) {
                    store_.reach(id, parents_[child.parent], child.move, depth);
                } else {
                    continue;
                }
                open_.push(depth + static_cast<std::size_t>(weight_ * child.bound), depth, id);
            }
        }
        peakMemory_ = std::max(peakMemory_, memoryBytes());
        if (options_.maxMemoryBytes != 0 && peakMemory_ > options_.maxMemoryBytes) {
            result_.limit = SearchResult::Limit::Memory;
            return true;
        }
        return false;
    }

    void solved(const Child& win)
    {
        result_.outcome = SearchResult::Outcome::Solved;
        result_.route.clear();
        for (PositionStore::Id id = parents_[win.parent]; store_.parent(id) != PositionStore::kNone;
             id = store_.parent(id))
            result_.route.push_back(store_.move(id));
        std::reverse(result_.route.begin(), result_.route.end());
        result_.route.push_back(win.move);
        result_.wonAtKey = win.wonAtKey;
        result_.win = win.form;
    }

    void report(std::size_t lowest)
    {
        if (!options_.progress) return;
        const double now = seconds();
        if (now - lastReport_ < options_.progressSeconds) return;
        lastReport_ = now;
        options_.progress({store_.size(), result_.expanded, static_cast<int>(depth_),
                           options_.method == SearchMethod::Quick ? 0 : static_cast<int>(lowest), now, memoryBytes()});
    }

    SearchResult finish()
    {
        result_.states = store_.size();
        for (const auto& expander : expanders_) result_.pruned += expander->pruned();
        result_.seconds = seconds();
        result_.peakMemoryBytes = std::max(peakMemory_, memoryBytes());
        return std::move(result_);
    }

    const SearchOptions& options_;
    std::chrono::steady_clock::time_point started_;
    std::unique_ptr<PositionCodec> codec_;
    std::unique_ptr<LowerBound> bound_;
    bool deepened_ = false;
    int weight_ = 1;
    PositionStore store_;
    OpenPositions open_;
    std::vector<std::unique_ptr<Expander>> expanders_;
    std::unique_ptr<WorkCrew> crew_;
    std::vector<std::exception_ptr> failures_;
    std::vector<PositionStore::Id> parents_;
    std::size_t depth_ = 0;
    std::vector<ChildList> lists_;
    SearchResult result_;
    std::size_t peakMemory_ = 0;
    double lastReport_ = 0;
};


}  // namespace

StartPosition positionOf(const GameState& g) { return {g.board(), PositionCodec::valuesOf(g)}; }

SearchResult solveLevel(const LevelChoice& level, const SearchOptions& options)
{
    Search search(level, options);
    return search.run();
}

Message paceWords(int ticksPerMove)
{
    return {BRIMVALE_COUNTED("Solver", "at %n ticks a move", "at %n tick a move"), ticksPerMove};
}

Message summaryLine(const SearchResult& r)
{
    const Message pace = paceWords(r.ticksPerMove);
    const Message states = std::to_string(r.states);
    const Message seconds = Message::decimal(r.seconds, 2);
    const long long moves = static_cast<long long>(r.route.size());
    switch (r.outcome) {
    case SearchResult::Outcome::Solved:
        return r.shortest ? Message(BRIMVALE_COUNTED("Solver", "solved in %n moves %1 (%2 states, %3 s)",
                                                   "solved in %n move %1 (%2 states, %3 s)"),
                                    moves, {pace, states, seconds})
                          : Message(BRIMVALE_COUNTED("Solver", "a win in %n moves %1, not proven shortest (%2 states, %3 s)",
                                                   "a win in %n move %1, not proven shortest (%2 states, %3 s)"),
                                    moves, {pace, states, seconds});
    case SearchResult::Outcome::NoSolution:
        return {r.method == SearchMethod::BreadthFirst
                    ? BRIMVALE_TEXT("Solver", "no solution %1: all %2 reachable states explored (%3 s)")
                    : BRIMVALE_TEXT("Solver", "no solution %1: %2 states explored, no other can ever win (%3 s)"),
                {pace, states, seconds}};
    case SearchResult::Outcome::GaveUp: break;
    }
    return {BRIMVALE_TEXT("Solver", "gave up after %1 states %2 (%3 s)"), {states, pace, seconds}};
}

/*
 * Finds a shortest win by walking the positions in the order they were stored, one depth after
 * another. Each block of parents goes through two stages: the crew fills a list of children for
 * each run, then the calling thread merges those lists into the store. This class adds positions
 * only in its constructor and in the merge, when no crew job is running, so the expanders work
 * against a store that it leaves still. The parent and move kept with each position are what the
 * winning route is read back from.
 */
#include "solver/search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <span>

#include "solver/expander.h"
#include "solver/work_crew.h"

namespace {

// The frontier is expanded a block of parents at a time: the crew expands
// the block's runs of parents side by side, then one thread adds their
// children to the store in the order of the parents, so that the result is
// the same with any number of threads.
constexpr std::size_t kBlockParents = 4096;
// A run is what a thread claims at a time, and it has a child list of its own, so no two threads
// fill the same list; a full block makes 4096 / 16 = 256 runs.
constexpr std::size_t kRunParents = 16;

class Search {
public:
    Search(const LevelChoice& level, const SearchOptions& options)
        : options_(options), started_(std::chrono::steady_clock::now())
    {
        LiveGame first(level, options.ticksPerMove);
        codec_ = std::make_unique<PositionCodec>(first.state().board());
        std::vector<std::uint8_t> packed;
        codec_->pack(first.state(), CellSet(), packed);
        store_.add(packed, PositionStore::hashOf(packed), PositionStore::kNone, Move::Wait);

        const int threads = std::max(1, options.threads);
        // The expanders are given the codec and the store, so both must exist before this loop.
        // Member k of the crew uses expander k and failure slot k.
        for (int k = 0; k < threads; ++k)
            expanders_.push_back(std::make_unique<Expander>(level, options.ticksPerMove, *codec_, store_));
        crew_ = std::make_unique<WorkCrew>(threads);
        failures_.resize(static_cast<std::size_t>(threads));
    }

    SearchResult run()
    {
        // The positions of one depth follow each other in the store; those
        // of the next depth come after them as the merges add them.
        PositionStore::Id last = PositionStore::kNone;
        std::uint64_t taken = 0;
        for (int depth = 0; taken < store_.size(); ++depth) {
            // Fixed before the merges make the store grow: if the start yields 3 new positions,
            // depth 0 takes position 0 and depth 1 takes positions 1 to 3.
            const std::uint64_t depthEnd = store_.size();
            while (taken < depthEnd) {
                parents_.clear();
                for (; taken < depthEnd && parents_.size() < kBlockParents; ++taken) {
                    last = last == PositionStore::kNone ? store_.first() : store_.next(last);
                    parents_.push_back(last);
                }
                result_.movesTried = depth;
                // A cancelled block is not merged, since its lists may be incomplete.
                if (expandBlock() || mergeBlock(depth)) return finish();
                report(depth);
            }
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

    std::size_t runs() const { return (parents_.size() + kRunParents - 1) / kRunParents; }

    std::size_t memoryBytes() const
    {
        std::size_t bytes = store_.memoryBytes() + parents_.capacity() * sizeof(PositionStore::Id);
        for (const ChildList& list : lists_) bytes += list.memoryBytes();
        return bytes;
    }

    // Expands every parent of the block; true when the search was cancelled.
    bool expandBlock()
    {
        if (lists_.size() < runs()) lists_.resize(runs());
        for (ChildList& list : lists_) list.clear();
        std::atomic<std::size_t> nextRun{0};
        crew_->run([&](int member) {
            Expander& expander = *expanders_[static_cast<std::size_t>(member)];
            try {
                // fetch_add gives each run to one member only. Run 1 holds parents 16 to 31, but
                // in a block of 20 parents the min ends it before 20.
                for (std::size_t run; (run = nextRun.fetch_add(1)) < runs();) {
                    const std::size_t end = std::min(parents_.size(), (run + 1) * kRunParents);
                    for (std::size_t p = run * kRunParents; p < end && !cancelled(); ++p)
                        expander.expand(parents_[p], static_cast<std::uint32_t>(p), lists_[run]);
                }
            } catch (...) {
                // A job must not throw, so the exception is kept until the crew is done; moving
                // nextRun to the end stops the others from claiming more runs.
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
    // the search is over.
    bool mergeBlock(int depth)
    {
        for (std::size_t run = 0; run < runs(); ++run) {
            const ChildList& list = lists_[run];
            for (const Child& child : list.children) {
                if (child.win) {
                    solved(child, depth);
                    return true;
                }
                const std::span<const std::uint8_t> bytes(list.bytes.data() + child.offset, child.length);
                // Two parents of one block may reach the same position, which enters the store
                // only in this merge. The first in parent order keeps it, with its own parent and
                // move.
                if (store_.contains(bytes, child.hash)) continue;
                // child.parent is the index that was handed to expand(), so it has a meaning only
                // while parents_ still holds this block.
                store_.add(bytes, child.hash, parents_[child.parent], child.move);
                if (options_.maxStates != 0 && store_.size() >= options_.maxStates) {
                    result_.limit = SearchResult::Limit::States;
                    return true;
                }
            }
        }
        // Measured once a block, so the tables can pass the bound by what one block adds.
        peakMemory_ = std::max(peakMemory_, memoryBytes());
        if (options_.maxMemoryBytes != 0 && peakMemory_ > options_.maxMemoryBytes) {
            result_.limit = SearchResult::Limit::Memory;
            return true;
        }
        return false;
    }

    void solved(const Child& win, int depth)
    {
        result_.outcome = SearchResult::Outcome::Solved;
        result_.route.reserve(static_cast<std::size_t>(depth) + 1);
        // The start is the one position stored without a parent, so the loop stops before taking
        // the Move::Wait it was stored with. The winning child is not in the store and its move is
        // appended last: a win found at depth 2 gives two stored moves plus one, 3 in all.
        for (PositionStore::Id id = parents_[win.parent]; store_.parent(id) != PositionStore::kNone;
             id = store_.parent(id))
            result_.route.push_back(store_.move(id));
        std::reverse(result_.route.begin(), result_.route.end());
        result_.route.push_back(win.move);
        result_.wonAtKey = win.wonAtKey;
        result_.win = win.form;
    }

    void report(int depth)
    {
        if (!options_.progress) return;
        const double now = seconds();
        if (now - lastReport_ < options_.progressSeconds) return;
        lastReport_ = now;
        options_.progress({store_.size(), result_.expanded, depth, now, memoryBytes()});
    }

    SearchResult finish()
    {
        result_.states = store_.size();
        result_.seconds = seconds();
        // An early return from mergeBlock skips its measurement, so the memory is taken once more
        // here.
        result_.peakMemoryBytes = std::max(peakMemory_, memoryBytes());
        // This empties result_, so a Search is good for one run().
        return std::move(result_);
    }

    const SearchOptions& options_;
    std::chrono::steady_clock::time_point started_;
    std::unique_ptr<PositionCodec> codec_;
    PositionStore store_;
    std::vector<std::unique_ptr<Expander>> expanders_;
    std::unique_ptr<WorkCrew> crew_;
    std::vector<std::exception_ptr> failures_;
    std::vector<PositionStore::Id> parents_;
    std::vector<ChildList> lists_;
    SearchResult result_;
    std::size_t peakMemory_ = 0;
    double lastReport_ = 0;
};

std::string format(const char* pattern, std::uint64_t count, double seconds)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, static_cast<unsigned long long>(count), seconds);
    return text;
}

}  // namespace

SearchResult solveLevel(const LevelChoice& level, const SearchOptions& options)
{
    Search search(level, options);
    return search.run();
}

std::string summaryLine(const SearchResult& r)
{
    switch (r.outcome) {
    case SearchResult::Outcome::Solved:
        return "solved in " + std::to_string(r.route.size()) +
               format(" moves (%llu states, %.2f s)", r.states, r.seconds);
    case SearchResult::Outcome::NoSolution:
        return format("no solution: all %llu reachable states explored (%.2f s)", r.states, r.seconds);
    case SearchResult::Outcome::GaveUp: break;
    }
    return format("gave up after %llu states (%.2f s)", r.states, r.seconds);
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/crate_patterns.h"

#include <algorithm>

namespace {

constexpr GridStep kStraight[4] = {{0, +1}, {0, -1}, {-1, 0}, {+1, 0}};

// x choose k for x < 256 and k <= 3, for the places of k crates taken in
// increasing order.
struct Binomials {
    std::array<std::array<std::size_t, 256>, 4> of{};
    constexpr Binomials()
    {
        for (std::size_t x = 0; x < 256; ++x) {
            of[0][x] = 1;
            of[1][x] = x;
            of[2][x] = x * (x - 1) / 2;
            of[3][x] = x < 3 ? 0 : x * (x - 1) * (x - 2) / 6;
        }
    }
};
constexpr Binomials kBinomials;

std::size_t choose(std::size_t x, int k) { return kBinomials.of[static_cast<std::size_t>(k)][x]; }

// A state of a table while it is made: up to three crates' places in
// increasing order, then the character's place, a byte each.
struct State {
    std::array<int, 3> crates{};
    int character = 0;
};

// The character takes the lowest byte and crate j byte j + 1: character 5 with crates 2 and 9
// gives 0x090205. Each place must therefore fit in a byte, which deepen() checks before it packs
// anything.
std::uint32_t packed(const State& s, int k)
{
    std::uint32_t v = static_cast<std::uint32_t>(s.character);
    for (int j = 0; j < k; ++j) v |= static_cast<std::uint32_t>(s.crates[static_cast<std::size_t>(j)]) << (8 * (j + 1));
    return v;
}

State unpacked(std::uint32_t v, int k)
{
    State s;
    s.character = static_cast<int>(v & 0xff);
    for (int j = 0; j < k; ++j) s.crates[static_cast<std::size_t>(j)] = static_cast<int>(v >> (8 * (j + 1)) & 0xff);
    return s;
}

}  // namespace

CratePatterns::CratePatterns(Room room) : room_(std::move(room))
{
    // 0 is a real place, so closed cells need -1 before the numbering starts. Open cells are then
    // numbered in board order, which makes cellAt_ the inverse of index_.
    index_.fill(-1);
    for (int cell = 0; cell < kGridCells; ++cell)
        if (!room_.closed[static_cast<std::size_t>(cell)]) {
            index_[static_cast<std::size_t>(cell)] = cells_++;
            cellAt_.push_back(cell);
        }
}

// Numbers the sets of k places without gaps from 0 to choose(cells_, k) - 1. The places must be
// different and in increasing order. Of five cells, places 0, 1 and 2 give 0 + 0 + 0 = 0, and the
// last three, 2, 3 and 4, give 2 + 3 + 4 = 9, the last of ten.
std::size_t CratePatterns::rank(const int* sorted, int k) const
{
    std::size_t r = 0;
    for (int j = 0; j < k; ++j) r += choose(static_cast<std::size_t>(sorted[j]), j + 1);
    return r;
}

// Works backwards from the won states, without using the smaller tables. The limits on k and
// cells_ are tested before choose() is called, because its table ends at k = 3 and x = 255. The
// new table is appended only when finished, so a refusal leaves most() as it was.
bool CratePatterns::deepen(std::size_t maxEntries)
{
    const int k = most() + 1;
    const auto n = static_cast<std::size_t>(cells_);
    // A place is a byte in the tables' making.
    if (k > 3 || cells_ > 255 || choose(n, k) * n > maxEntries) return false;
    const Room& room = room_;
    // kUnreached serves twice: during the search it marks a state not yet visited, and afterwards
    // a state with no way to the end.
    std::vector<std::uint8_t> table(choose(n, k) * n, kUnreached);
    const auto at = [&](const State& s) -> std::uint8_t& {
        return table[rank(s.crates.data(), k) * n + static_cast<std::size_t>(s.character)];
    };

    // The end of the relaxed game: the k crates on switches (any k of them),
    // the character in a laser cell, counted at the walk from there to an exit.
    std::vector<int> goals;
    for (const int s : room.switches)
        if (!room.closedToCrates[static_cast<std::size_t>(s)] && index_[static_cast<std::size_t>(s)] >= 0)
            goals.push_back(index_[static_cast<std::size_t>(s)]);
    std::sort(goals.begin(), goals.end());
    // sources[w] holds the end states whose walk to an exit takes w moves, so that each joins the
    // search at its own distance instead of all at 0.
    std::vector<std::vector<std::uint32_t>> sources;
    std::array<std::size_t, 3> pick{};
    // The lambda is handed itself in order to recurse. Each pick starts after the one before, so
    // every set of goals comes up once, and as goals is sorted the crates come out in the order
    // rank() needs.
    const auto addSources = [&](auto&& self, int j, std::size_t from) -> void {
        if (j == k) {
            for (const auto& [gate, walk] : room.gates) {
                const int place = index_[static_cast<std::size_t>(gate)];
                // Besides giving no win, a walk of kNever would make sources grow to that many
                // layers.
                if (place < 0 || walk >= kNever) continue;
                State s;
                s.character = place;
                bool free = true;
                for (int c = 0; c < k; ++c) {
                    s.crates[static_cast<std::size_t>(c)] = goals[pick[static_cast<std::size_t>(c)]];
                    // The character cannot share a cell with a crate, so a gate covered by one of
                    // the picked crates gives no end state.
                    free = free && s.crates[static_cast<std::size_t>(c)] != place;
                }
                if (!free) continue;
                if (sources.size() <= static_cast<std::size_t>(walk)) sources.resize(static_cast<std::size_t>(walk) + 1);
                sources[static_cast<std::size_t>(walk)].push_back(packed(s, k));
            }
            return;
        }
        for (std::size_t g = from; g < goals.size(); ++g) {
            pick[static_cast<std::size_t>(j)] = g;
            self(self, j + 1, g + 1);
        }
    };
    addSources(addSources, 0, 0);

    // Breadth-first backwards from the end, a layer of equal moves at a time:
    // each state is reached by a step of the character from a free cell
    // behind it, or by a push of a crate from the character's cell.
    std::vector<std::uint32_t> layer, next;
    // An empty layer does not end the search while sources are left, as a gate with a longer walk
    // may still start states of its own. The distance d goes on counting past 254 while the stored
    // value stays there: a state 300 moves away is stored as 254, still a lower bound and distinct
    // from kUnreached.
    for (std::size_t d = 0; d < sources.size() || !layer.empty(); ++d) {
        const auto value = static_cast<std::uint8_t>(std::min<std::size_t>(d, kFarthest));
        if (d < sources.size())
            for (const std::uint32_t v : sources[d]) {
                const State s = unpacked(v, k);
                // The state may already have been reached in no more moves than this gate's walk;
                // the smaller value stands.
                if (at(s) != kUnreached) continue;
                at(s) = value;
                layer.push_back(v);
            }
        const auto nextValue = static_cast<std::uint8_t>(std::min<std::size_t>(d + 1, kFarthest));
        for (const std::uint32_t v : layer) {
            const State s = unpacked(v, k);
            const int here = cellAt_[static_cast<std::size_t>(s.character)];
            const auto crateAt = [&](int place) {
                for (int c = 0; c < k; ++c)
                    if (s.crates[static_cast<std::size_t>(c)] == place) return c;
                return -1;
            };
            // A state is marked when it is queued, not when it is taken up, so it enters next only
            // once. Layers come in order of distance, so the first value written is the least.
            const auto reach = [&](const State& before) {
                std::uint8_t& e = at(before);
                if (e != kUnreached) return;
                e = nextValue;
                next.push_back(packed(before, k));
            };
            for (const GridStep step : kStraight) {
                if (!landsOnBoard(here, step.times(-1))) continue;
                const int behind = here - step.offset();
                const int behindPlace = index_[static_cast<std::size_t>(behind)];
                // Both a step and a push bring the character here from the cell behind, so if that
                // cell is closed or holds a crate, neither can have happened.
                if (behindPlace < 0 || crateAt(behindPlace) >= 0) continue;
                State before = s;
                before.character = behindPlace;
                // The plain step is recorded before the push below changes the crates in the same
                // State. It holds even with a crate ahead, which may have stood there already.
                reach(before);
                // A push: the crate ahead stood where the character stands.
                if (!landsOnBoard(here, step)) continue;
                const int aheadPlace = index_[static_cast<std::size_t>(here + step.offset())];
                const int pushed = aheadPlace < 0 ? -1 : crateAt(aheadPlace);
                // Before the push the crate stood on this cell, so it must be one that a crate may
                // enter and be pushed from again.
                if (pushed < 0 || room.closedToCrates[static_cast<std::size_t>(here)] ||
                    room.stuck[static_cast<std::size_t>(here)])
                    continue;
                // The crate's new place, moved along to keep the order.
                auto& c = before.crates;
                auto j = static_cast<std::size_t>(pushed);
                c[j] = s.character;
                // The new place may pass other crates in the numbering, and rank() needs
                // increasing order. If crate 7 of 2, 7, 9 goes back to 10, the list becomes 2, 10,
                // 9 and then 2, 9, 10. At most one of the two loops moves anything.
                for (; j > 0 && c[j - 1] > c[j]; --j) std::swap(c[j - 1], c[j]);
                for (; j + 1 < static_cast<std::size_t>(k) && c[j] > c[j + 1]; ++j) std::swap(c[j], c[j + 1]);
                reach(before);
            }
        }
        layer.swap(next);
        next.clear();
    }
    tables_.push_back(std::move(table));
    return true;
}

// Looks up every choice of k crates in one table and keeps the largest entry, since each is a
// lower bound by itself: five crates with the table for three take ten lookups. With fewer crates
// than the largest table is for, the table for exactly that many is used.
int CratePatterns::estimate(const std::vector<int>& crates, int character) const
{
    const int k = std::min(static_cast<int>(crates.size()), most());
    if (k == 0) return 0;
    const int place = index_[static_cast<std::size_t>(character)];
    std::array<int, kGridCells> places{};
    const std::size_t m = crates.size();
    for (std::size_t c = 0; c < m; ++c) places[c] = index_[static_cast<std::size_t>(crates[c])];
    // A cell outside the relaxed room has no entry in the tables. 0 is a bound that holds for any
    // position, whereas kNever would rule the position out.
    if (place < 0 || std::any_of(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(m), [](int p) { return p < 0; }))
        return 0;
    // Sorting once is enough: the loops below pick a < b < c, so every choice reaches rank() in
    // increasing order.
    std::sort(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(m));
    const std::vector<std::uint8_t>& table = tables_[static_cast<std::size_t>(k) - 1];
    const auto n = static_cast<std::size_t>(cells_);
    int bound = 0;
    const auto entry = [&](const int* sorted) {
        const std::uint8_t e = table[rank(sorted, k) * n + static_cast<std::size_t>(place)];
        // One set of crates with no way settles the answer: kNever ends all three loops. Stored
        // distances stop at 254, so they cannot be mistaken for it.
        bound = e == kUnreached ? kNever : std::max(bound, static_cast<int>(e));
    };
    // Every k of the crates, their places in increasing order.
    std::array<int, 3> sorted{};
    for (std::size_t a = 0; a < m && bound < kNever; ++a) {
        sorted[0] = places[a];
        if (k == 1) {
            entry(sorted.data());
            continue;
        }
        for (std::size_t b = a + 1; b < m && bound < kNever; ++b) {
            sorted[1] = places[b];
            if (k == 2) {
                entry(sorted.data());
                continue;
            }
            for (std::size_t c = b + 1; c < m && bound < kNever; ++c) {
                sorted[2] = places[c];
                entry(sorted.data());
            }
        }
    }
    return bound;
}

std::size_t CratePatterns::memoryBytes() const
{
    std::size_t bytes = 0;
    // An entry is one byte, so the number of entries is also the number of bytes.
    for (const auto& table : tables_) bytes += table.size();
    return bytes;
}

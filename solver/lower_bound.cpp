// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/lower_bound.h"

#include <algorithm>
#include <deque>

#include "levels/grid.h"
#include "levels/tiles.h"
#include "solver/assignment.h"

namespace {

constexpr int kFar = LowerBound::kNever;
static_assert(CratePatterns::kNever == kFar);
// The largest table of crate patterns, in entries of a byte: three crates
// and the character in a room of about 130 open cells.
constexpr std::size_t kMostPatternEntries = std::size_t{48} << 20;

constexpr GridStep kStraight[4] = {{0, +1}, {0, -1}, {-1, 0}, {+1, 0}};
constexpr GridStep kDiagonal[4] = {{-1, -1}, {-1, +1}, {+1, -1}, {+1, +1}};
// The ways a slide goes on: a step's, a diagonal arrow's, or a straight pipe's two cells.
constexpr GridStep kLongSlide[4] = {{0, +2}, {0, -2}, {-2, 0}, {+2, 0}};

bool valued(Code c, int low, int high) { return c.isTwoDigit() && c.value() >= low && c.value() <= high; }
bool valued(Code c, int v) { return valued(c, v, v); }

// Whatever can destroy a wall: cannons and their balls, a random bomb, the
// gun and the bomb the character can pick up, an explosion, a mine that an
// enemy sets off, a hole (it swallows whatever stands beside it).
bool destroyersIn(const Board& b)
{
    for (int cell = 0; cell < kGridCells; ++cell) {
        const Code o = b.lv1[cell];
        if (valued(o, 1, 8) || valued(o, 79) || valued(o, 81, 86) || valued(o, 98)) return true;
        if (valued(b.lv0[cell], 69, 70)) return true;
    }
    return false;
}

// What moves by itself and could stand on a switch: enemies, trucks, rocks.
bool moversIn(const Board& b)
{
    for (int cell = 0; cell < kGridCells; ++cell) {
        const Code o = b.lv1[cell];
        if (valued(o, 9, 10) || valued(o, 71, 80) || valued(o, 88, 91)) return true;
    }
    return false;
}

// Objects that nothing takes away once nothing can destroy them: walls,
// holes, water, lava, blocks, small rocks, cannon targets.
bool lasting(Code o) { return valued(o, 11, 15) || valued(o, 19, 20) || valued(o, 40) || valued(o, 81, 84); }

bool isIce(const Board& b, int cell) { return b.lv0[cell] == tile::Ice; }

struct Edge {
    int from;
    int cost;
};
// Edges by the cell they lead to, for distances towards a set of targets.
using Graph = std::vector<std::vector<Edge>>;

std::array<int, kGridCells> distancesTo(const Graph& into, const std::vector<int>& targets)
{
    std::array<int, kGridCells> dist;
    dist.fill(kFar);
    std::deque<int> work;
    for (const int t : targets) {
        dist[static_cast<std::size_t>(t)] = 0;
        work.push_back(t);
    }
    // Edges cost 0 or 1: the cheap ones go to the front.
    while (!work.empty()) {
        const int cell = work.front();
        work.pop_front();
        for (const Edge& e : into[static_cast<std::size_t>(cell)]) {
            const int d = dist[static_cast<std::size_t>(cell)] + e.cost;
            if (d >= dist[static_cast<std::size_t>(e.from)]) continue;
            dist[static_cast<std::size_t>(e.from)] = d;
            if (e.cost == 0) work.push_front(e.from);
            else work.push_back(e.from);
        }
    }
    return dist;
}

int stepped(int cell, GridStep s) { return landsOnBoard(cell, s) ? cell + s.offset() : -1; }

// Every cell the character can be in after one move from another, over the
// relaxed board: a step (diagonal from a diagonal arrow), the far side of a
// pipe, and on from ice at no cost, since the slide is part of the move.
// `closed` cells are never entered.
Graph characterMoves(const Board& b, const std::array<bool, kGridCells>& closed)
{
    Graph into(kGridCells);
    const auto edge = [&](int from, int to, int cost) {
        if (to >= 0 && !closed[static_cast<std::size_t>(to)]) into[static_cast<std::size_t>(to)].push_back({from, cost});
    };
    for (int a = 0; a < kGridCells; ++a) {
        if (closed[static_cast<std::size_t>(a)]) continue;
        const int cost = isIce(b, a) ? 0 : 1;
        const bool diagonal = b.lv0[a] == tile::DiagonalArrowUpLeft || b.lv0[a] == tile::DiagonalArrowUpRight;
        for (const GridStep s : kStraight) {
            const int t = stepped(a, s);
            edge(a, t, cost);
            // A pipe's far side: straight through, or round its bend.
            if (t >= 0 && isPipe(b.lv1[t]))
                for (const GridStep out : kStraight)
                    if (const int x = stepped(t, out); x != a) edge(a, x, cost);
        }
        if (diagonal || cost == 0)
            for (const GridStep s : kDiagonal) edge(a, stepped(a, s), cost);
        if (cost == 0)
            for (const GridStep s : kLongSlide) edge(a, stepped(a, s), 0);
    }
    return into;
}

// Every cell a crate can be pushed to from another: the character behind it,
// the target open; a crate on sticky or anti-character floor stays for good,
// and one on ice may slide on at no cost.
Graph cratePushes(const Board& b, const std::array<bool, kGridCells>& closedToCharacter,
                  const std::array<bool, kGridCells>& closedToCrates)
{
    Graph into(kGridCells);
    for (int x = 0; x < kGridCells; ++x) {
        if (closedToCrates[static_cast<std::size_t>(x)]) continue;
        if (b.lv0[x] == tile::StickyFloor || b.lv0[x] == tile::AntiCharacterFloor) continue;
        for (const GridStep s : kStraight) {
            const int y = stepped(x, s);
            if (y < 0 || closedToCrates[static_cast<std::size_t>(y)]) continue;
            const int behind = stepped(x, {-s.rows, -s.cols});
            const bool pushable = behind >= 0 && !closedToCharacter[static_cast<std::size_t>(behind)];
            if (isIce(b, x)) into[static_cast<std::size_t>(y)].push_back({x, 0});
            else if (pushable) into[static_cast<std::size_t>(y)].push_back({x, 1});
        }
    }
    return into;
}

}  // namespace

LowerBound::LowerBound(const Board& start)
{
    const bool destroyers = destroyersIn(start);
    std::array<bool, kGridCells> closed{};
    std::array<bool, kGridCells> closedToCrates{};
    std::vector<int> goals;
    bool ice = false;
    for (int cell = 0; cell < kGridCells; ++cell) {
        const Code o = start.lv1[cell];
        closed[static_cast<std::size_t>(cell)] = !destroyers && lasting(o);
        // The exit and the pipes stop a crate as long as nothing destroys them.
        closedToCrates[static_cast<std::size_t>(cell)] =
            closed[static_cast<std::size_t>(cell)] || (!destroyers && (o == tile::Exit || isPipe(o)));
        if (o == tile::Exit || start.lv0[cell] == tile::CreditsToken) goals.push_back(cell);
        ice = ice || isIce(start, cell);
    }
    exitDistance_ = distancesTo(characterMoves(start, closed), goals);

    // Off ice every move ends with the character in a cell of its own for a
    // hold tick: a laser cell it stands in needs every switch held by others.
    // Every character steps at every key: with two, one may push while the
    // other walks, and nothing here counts for them.
    int characters = 0;
    int character = 0;
    int crates = 0;
    bool plainSteps = true;  // no pipe and no diagonal arrow
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (isCharacterOrStart(start.lv1[cell])) {
            ++characters;
            character = cell;
        }
        crates += start.lv1[cell] == tile::Crate ? 1 : 0;
        plainSteps = plainSteps && !isPipe(start.lv1[cell]) && start.lv0[cell] != tile::DiagonalArrowUpLeft &&
                     start.lv0[cell] != tile::DiagonalArrowUpRight;
    }
    crates_ = crates;
    const bool cratesOnly = !destroyers && !moversIn(start) && !ice && characters == 1;
    if (!cratesOnly) return;
    const Graph pushes = cratePushes(start, closed, closedToCrates);
    closedToCrates_ = closedToCrates;
    for (int cell = 0; cell < kGridCells; ++cell)
        stuckFloor_[static_cast<std::size_t>(cell)] =
            start.lv0[cell] == tile::StickyFloor || start.lv0[cell] == tile::AntiCharacterFloor;
    // The character's least moves between any two cells, for its walk to
    // the first crate it pushes.
    const Graph walks = characterMoves(start, closed);
    walk_.resize(kGridCells);
    for (int to = 0; to < kGridCells; ++to) {
        const auto d = distancesTo(walks, {to});
        for (int from = 0; from < kGridCells; ++from)
            walk_[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)] = d[static_cast<std::size_t>(from)];
    }
    for (int k = 0; k < 5; ++k) {
        Colour colour;
        std::array<bool, kGridCells> shut = closed;
        bool laserOnOwnSwitch = false;
        for (int cell = 0; cell < kGridCells; ++cell) {
            const bool isSwitch = valued(start.lv0[cell], 25 + k);
            if (isSwitch) colour.switches.push_back(cell);
            if (start.lv1[cell].value() == 35 + k) {
                shut[static_cast<std::size_t>(cell)] = true;
                // The character standing in a laser's cell would hold a switch itself.
                laserOnOwnSwitch = laserOnOwnSwitch || isSwitch;
            }
        }
        // With no switch the lasers go for good; a colour that stands across
        // no way out asks nothing.
        if (colour.switches.empty() || laserOnOwnSwitch) continue;
        colour.exitDistance = distancesTo(characterMoves(start, shut), goals);
        if (colour.exitDistance == exitDistance_) continue;
        colour.afterLastPush = kFar;
        for (const int s : colour.switches) {
            colour.crateDistance.push_back({});
            const auto d = distancesTo(pushes, {s});
            colour.crateDistance.back().assign(d.begin(), d.end());
            for (const GridStep step : kStraight)
                if (const int beside = stepped(s, step); beside >= 0)
                    colour.afterLastPush = std::min(colour.afterLastPush, exitDistance_[static_cast<std::size_t>(beside)]);
        }
        // A switch for every crate: every crate must stand on one at once.
        if (plainSteps && crates > 0 && colour.switches.size() == static_cast<std::size_t>(crates)) {
            // The tables need only the cells the character can ever reach,
            // and those where crates stand.
            CratePatterns::Room room{closed, closedToCrates, stuckFloor_, colour.switches, {}};
            for (int cell = 0; cell < kGridCells; ++cell)
                room.closed[static_cast<std::size_t>(cell)] =
                    closed[static_cast<std::size_t>(cell)] ||
                    (walk_[static_cast<std::size_t>(character)][static_cast<std::size_t>(cell)] >= kFar &&
                     start.lv1[cell] != tile::Crate);
            for (int cell = 0; cell < kGridCells; ++cell)
                if (start.lv1[cell].value() == 35 + k)
                    room.gates.emplace_back(cell, exitDistance_[static_cast<std::size_t>(cell)]);
            colour.patterns = std::make_unique<CratePatterns>(std::move(room));
            // One crate and two at a time; three when the search proves long.
            for (int table = 0; table < std::min(crates, 2); ++table) colour.patterns->deepen(kMostPatternEntries);
        }
        colours_.push_back(std::move(colour));
    }
}

void LowerBound::deepen()
{
    for (Colour& colour : colours_)
        if (colour.patterns && crates_ > colour.patterns->most()) colour.patterns->deepen(kMostPatternEntries);
}

std::size_t LowerBound::memoryBytes() const
{
    std::size_t bytes = walk_.size() * sizeof(walk_[0]);
    for (const Colour& colour : colours_)
        if (colour.patterns) bytes += colour.patterns->memoryBytes();
    return bytes;
}

int LowerBound::estimate(const Board& b) const
{
    int character = -1;
    int bound = kFar;
    for (int cell = 0; cell < kGridCells; ++cell)
        if (isCharacterOrStart(b.lv1[cell]) && (character < 0 || exitDistance_[static_cast<std::size_t>(cell)] < bound)) {
            character = cell;
            bound = exitDistance_[static_cast<std::size_t>(cell)];
        }
    if (character < 0) return 1;
    if (bound >= kFar) return kFar;
    if (!colours_.empty()) bound = std::max(bound, crateBound(b, character));
    return std::max(bound, 1);
}

bool LowerBound::frozen(const Board& b, int crate, CellSet holding) const
{
    if (stuckFloor_[static_cast<std::size_t>(crate)]) return true;
    holding.add(crate);
    // A side is shut by what never moves: a lasting wall, the board's edge,
    // or a crate that is frozen itself (this one held where it is).
    const auto shut = [&](int cell) {
        if (cell < 0 || closedToCrates_[static_cast<std::size_t>(cell)] || holding.has(cell)) return true;
        return b.lv1[cell] == tile::Crate && frozen(b, cell, holding);
    };
    // Pushed along an axis, the character stands on one side and the crate
    // goes to the other: a shut side stops both pushes.
    const bool across = shut(stepped(crate, {0, -1})) || shut(stepped(crate, {0, +1}));
    return across && (shut(stepped(crate, {-1, 0})) || shut(stepped(crate, {+1, 0})));
}

int LowerBound::crateBound(const Board& b, int character) const
{
    // Asked at every position a search finds: the lists are the thread's own, kept.
    thread_local std::vector<int> crates, cost;
    thread_local std::vector<char> stuck;
    crates.clear();
    for (int cell = 0; cell < kGridCells; ++cell)
        if (b.lv1[cell] == tile::Crate) crates.push_back(cell);
    // A crate that can never move again serves only the switch it stands on.
    stuck.resize(crates.size());
    for (std::size_t k = 0; k < crates.size(); ++k) stuck[k] = frozen(b, crates[k], CellSet()) ? 1 : 0;
    // The character's walk to the crate it pushes first.
    int toFirstCrate = kFar;
    for (const int crate : crates)
        for (const GridStep step : kStraight)
            if (const int beside = stepped(crate, step); beside >= 0)
                toFirstCrate = std::min(toFirstCrate, walk_[static_cast<std::size_t>(character)][static_cast<std::size_t>(beside)]);
    int bound = 0;
    const auto columns = static_cast<int>(crates.size());
    for (const Colour& colour : colours_) {
        if (colour.exitDistance[static_cast<std::size_t>(character)] < kFar) continue;
        // Every switch of the colour held at once, each by a crate of its
        // own; one that something else stands on needs none.
        cost.clear();
        int rows = 0;
        for (std::size_t k = 0; k < colour.switches.size(); ++k) {
            const Code on = b.lv1[colour.switches[k]];
            if (!(on == tile::None || on == tile::Crate || isCharacterOrStart(on))) continue;
            ++rows;
            for (std::size_t c = 0; c < crates.size(); ++c)
                cost.push_back(stuck[c] && crates[c] != colour.switches[k]
                                   ? kFar
                                   : colour.crateDistance[k][static_cast<std::size_t>(crates[c])]);
        }
        if (rows > columns) return kFar;
        if (colour.patterns && rows == columns) {
            const int moves = colour.patterns->estimate(crates, character);
            if (moves >= kFar) return kFar;
            bound = std::max(bound, moves);
        }
        if (rows == 0) continue;
        const int pushes = leastAssignment(cost, rows, columns, kFar);
        if (pushes >= kFar) return kFar;
        // The walk to the first push, the pushes, the walk from the last.
        if (pushes > 0) bound = std::max(bound, toFirstCrate + pushes + colour.afterLastPush);
    }
    return bound;
}

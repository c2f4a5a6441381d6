// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// One thread's worker of a search: a live game of its own, into which a
// stored position is restored before each of its moves, so that nothing of
// the size of the game is ever copied.
#pragma once

#include <cstdint>
#include <vector>

#include "play/position_codec.h"
#include "solver/live_game.h"
#include "solver/lower_bound.h"
#include "solver/position_store.h"

// What a move from a position gave that the store did not hold when the
// expansion began: a new position, or a win.
struct Child {
    std::uint32_t parent;  // the parent's number in the caller's list
    Move move;
    bool win;
    bool wonAtKey;  // a win by the key, before the move's ticks
    WinForm form;
    std::uint16_t length;  // of the packed position in ChildList::bytes
    std::uint32_t offset;
    std::uint64_t hash;
    int bound;  // the lower bound's moves still needed from the child
};

struct ChildList {
    std::vector<Child> children;
    std::vector<std::uint8_t> bytes;

    void clear()
    {
        children.clear();
        bytes.clear();
    }
    std::size_t memoryBytes() const { return children.capacity() * sizeof(Child) + bytes.capacity(); }
};

class Expander {
public:
    // Throws BadLevelInput when the level cannot be entered as `codec` knows
    // it. With no `bound`, every child is given a bound of 1.
    Expander(const LevelChoice& level, int ticksPerMove, const PositionCodec& codec, const PositionStore& store,
             const LowerBound* bound);

    // Tries every move from the stored position `id`, `depth` moves from the
    // start and numbered `parent` in the caller's list, and appends what they
    // gave to `out`: a win, or a position the store does not hold as near
    // the start. A move whose key changes nothing is left to the wait; a
    // death, and a position the bound says can never win, give nothing.
    void expand(PositionStore::Id id, std::uint32_t depth, std::uint32_t parent, ChildList& out);

    // The children dropped as never winnable so far.
    std::uint64_t pruned() const { return pruned_; }

private:
    void restoreParent();
    void checkEntered();

    LiveGame game_;
    const PositionCodec& codec_;
    const PositionStore& store_;
    const LowerBound* bound_;
    std::uint64_t pruned_ = 0;
    Position start_;
    Position parent_;
    // The cells where the board may differ from the start, apart from those
    // drawn since the last restore.
    CellSet known_;
    std::vector<std::uint8_t> packed_;
};

// One thread's worker of a search: a live game of its own, into which a
// stored position is restored before each of its moves, so that nothing of
// the size of the game is ever copied.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/live_game.h"
#include "solver/position_codec.h"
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
    // Throws BadLevelInput when the level cannot be entered as `codec` knows it.
    Expander(const LevelChoice& level, int ticksPerMove, const PositionCodec& codec, const PositionStore& store);

    // Tries every move from the stored position `id`, numbered `parent` in
    // the caller's list, and appends what they gave to `out`. A move whose key
    // changes nothing is left to the wait, and a death gives nothing.
    void expand(PositionStore::Id id, std::uint32_t parent, ChildList& out);

private:
    void restoreParent();
    void checkEntered();

    LiveGame game_;
    const PositionCodec& codec_;
    const PositionStore& store_;
    Position start_;
    Position parent_;
    // The cells where the board may differ from the start, apart from those
    // drawn since the last restore.
    CellSet known_;
    std::vector<std::uint8_t> packed_;
};

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/expander.h"

// Enters the level in a game of its own, then expands stored positions by restoring the parent,
// pressing a key and running the move's ticks, once for each move. Results that the store lacks or
// holds only farther from the start are packed into the caller's list. The cells in known_ and
// those the game has touched together cover every difference from the start, so restoring and
// packing need no others. The codec, store and bound are not copied and must outlive the worker.
Expander::Expander(const LevelChoice& level, int ticksPerMove, const PositionCodec& codec,
                   const PositionStore& store, const LowerBound* bound)
    : game_(level, ticksPerMove), codec_(codec), store_(store), bound_(bound), start_(codec.start())
{
    checkEntered();
}

void Expander::expand(PositionStore::Id id, std::uint32_t depth, std::uint32_t parent, ChildList& out)
{
    codec_.unpack(store_.bytes(id), parent_);
    for (const Move m : kMoves) {
        restoreParent();
        LiveGame::Outcome o = game_.press(m);
        const bool atKey = o != LiveGame::Outcome::Playing;
        // A key that changed nothing leaves what a wait leaves.
        if (!atKey && m != Move::Wait && PositionCodec::holds(game_.state(), game_.touched(), parent_)) continue;
        if (!atKey) o = game_.tick();
        if (o == LiveGame::Outcome::Died) continue;
        if (o == LiveGame::Outcome::Won) {
            // A win carries no packed position, hence the zeros. winForm() is read before enter()
            // begins the level afresh, and checkEntered() then resets the record of changed cells
            // for the next restore.
            out.children.push_back({parent, m, true, atKey, game_.winForm(), 0, 0, 0, 0});
            game_.enter();
            checkEntered();
            continue;
        }
        codec_.pack(game_.state(), known_ | game_.touched(), packed_);
        const std::uint64_t hash = PositionStore::hashOf(packed_);
        // A position stored farther from the start is still passed on. From a parent at depth 6, a
        // child stored at depth 7 is dropped, but one stored at 9 is kept.
        if (const auto found = store_.find(packed_, hash); found != PositionStore::kNone && store_.depth(found) <= depth + 1)
            continue;
        const int bound = bound_ ? bound_->estimate(game_.state().board()) : 1;
        if (bound >= LowerBound::kNever) {
            ++pruned_;
            continue;
        }
        // The offset is taken before the bytes are appended, so it points at the start of this
        // position.
        out.children.push_back({parent, m, false, false, WinForm::NextLevel, static_cast<std::uint16_t>(packed_.size()),
                                static_cast<std::uint32_t>(out.bytes.size()), hash, bound});
        out.bytes.insert(out.bytes.end(), packed_.begin(), packed_.end());
    }
}

void Expander::restoreParent()
{
    // Three sets are needed: where the last parent differed from the start, what was drawn since,
    // and where the new parent differs. Without any one of them, a cell could keep its old
    // contents. Only after the restore may known_ change and touched() be cleared.
    PositionCodec::restore(game_.state(), known_ | game_.touched() | parent_.changed, parent_);
    known_ = parent_.changed;
    game_.touched().clear();
}

void Expander::checkEntered()
{
    // The board must be the one the search began from; the values are
    // restored with every position (the keys held outlive a level).
    Position entered = start_;
    entered.values = PositionCodec::valuesOf(game_.state());
    if (!PositionCodec::holds(game_.state(), CellSet::all(), entered))
        throw BadLevelInput(BRIMVALE_TEXT("Solver", "the level set changed on disk while the search ran"));
    known_.clear();
    // With known_ empty, marking every cell as touched makes the next restore cover the whole
    // board.
    game_.touched() = CellSet::all();
}

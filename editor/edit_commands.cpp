// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/edit_commands.h"
#include "levels/tiles.h"

#include <algorithm>

// Gathers cell edits into batches and wraps every kind of edit as a command that can be run
// forwards and backwards on the store. A CellBatch reads the store but never writes it: it notes
// the code before and after for each cell it touches, and its changes() become a cells command.
// The commands hold level numbers rather than pointers, so they depend on being undone and redone
// in strict order, with the store in the state they left. Each returns the number of the level to
// show.
CellBatch::CellBatch(const LevelStore& store, int level) : store_(store), level_(level)
{
    // Maps a layer and cell to its place in changes_; -1 means the batch has not touched it.
    index_.fill(-1);
}

Code CellBatch::code(Layer layer, int cell) const
{
    const int at = index_[static_cast<std::size_t>(static_cast<int>(layer) * kGridCells + cell)];
    return at >= 0 ? changes_[static_cast<std::size_t>(at)].after : codesOf(store_.level(level_), layer)[cell];
}

void CellBatch::record(Layer layer, int cell, Code after)
{
    int& at = index_[static_cast<std::size_t>(static_cast<int>(layer) * kGridCells + cell)];
    if (at >= 0) {
        changes_[static_cast<std::size_t>(at)].after = after;
        return;
    }
    // The old code is read from the store on the first touch only. A caller that writes puts to
    // the store as it goes must therefore write them after put() returns, or the new code would be
    // kept as the old one.
    at = static_cast<int>(changes_.size());
    changes_.push_back({layer, cell, codesOf(store_.level(level_), layer)[cell], after});
}

std::vector<CellPut> CellBatch::put(CellPut put)
{
    std::vector<CellPut> made;
    const int rowStart = put.cell - put.cell % kSide;
    // If the codes of a row stop after column 3, a put at column 6 first sets columns 4 and 5 to
    // tile::None. These fillers are recorded like any other change, so undo makes the row short
    // again, and a later put finds them through code() and does not add them twice.
    for (int cell = rowStart; cell < put.cell; ++cell) {
        if (code(put.layer, cell).length() < 2) {
            record(put.layer, cell, tile::None);
            made.push_back({put.layer, cell, tile::None});
        }
    }
    if (code(put.layer, put.cell) != put.code) {
        record(put.layer, put.cell, put.code);
        made.push_back(put);
    }
    return made;
}

bool CellBatch::empty() const
{
    // A cell painted over and then painted back stays in changes_ with equal codes. It counts as
    // no change, so such a stroke makes no step.
    return std::all_of(changes_.begin(), changes_.end(), [](const CellChange& c) { return c.before == c.after; });
}

std::vector<CellChange> CellBatch::changes() const
{
    std::vector<CellChange> kept;
    for (const CellChange& c : changes_)
        if (c.before != c.after) kept.push_back(c);
    return kept;
}

namespace {

class CellsCommand : public EditCommand {
public:
    CellsCommand(int level, std::vector<CellChange> changes) : level_(level), changes_(std::move(changes)) {}
    int redo(LevelStore& store) override { return apply(store, false); }
    int undo(LevelStore& store) override { return apply(store, true); }

private:
    int apply(LevelStore& store, bool backwards) const
    {
        std::vector<CellPut> puts;
        puts.reserve(changes_.size());
        // A batch holds each cell of a layer once, so the same order serves in both directions.
        for (const CellChange& c : changes_) puts.push_back({c.layer, c.cell, backwards ? c.before : c.after});
        store.setCodes(level_, puts);
        return level_;
    }
    int level_;
    std::vector<CellChange> changes_;
};

// Adding a level and removing one are the same step in two directions.
class LevelPresence : public EditCommand {
public:
    LevelPresence(int at, StoredLevel level, bool adds) : at_(at), level_(std::move(level)), adds_(adds) {}
    int redo(LevelStore& store) override { return adds_ ? add(store) : remove(store); }
    int undo(LevelStore& store) override { return adds_ ? remove(store) : add(store); }

private:
    int add(LevelStore& store)
    {
        store.insert(at_, level_);
        return at_;
    }
    int remove(LevelStore& store)
    {
        // Keeps the level exactly as it was when taken out, so that adding it again brings back
        // that state rather than the one first passed in.
        level_ = store.take(at_);
        // The next level moves into the gap and is shown. When the last one went, there is none:
        // with at_ 4 and 4 levels left, this gives 3.
        return std::min(at_, store.size() - 1);
    }
    int at_;
    StoredLevel level_;
    bool adds_;
};

class MoveLevel : public EditCommand {
public:
    MoveLevel(int from, int to) : from_(from), to_(to) {}
    int redo(LevelStore& store) override
    {
        store.move(from_, to_);
        return to_;
    }
    int undo(LevelStore& store) override
    {
        store.move(to_, from_);
        return from_;
    }

private:
    int from_;
    int to_;
};

class TextCommand : public EditCommand {
public:
    TextCommand(int level, TextField field, std::string before, std::string after)
        : level_(level), field_(field), before_(std::move(before)), after_(std::move(after))
    {
    }
    int redo(LevelStore& store) override
    {
        store.setText(level_, field_, after_);
        return level_;
    }
    int undo(LevelStore& store) override
    {
        store.setText(level_, field_, before_);
        return level_;
    }
    bool absorb(const EditCommand& next) override
    {
        const auto* typed = dynamic_cast<const TextCommand*>(&next);
        if (!typed || typed->level_ != level_ || typed->field_ != field_) return false;
        // Only the new end is taken over; before_ stays. Typing "A" to "Ab" and then "Ab" to "Abc"
        // becomes one step from "A" to "Abc".
        after_ = typed->after_;
        return true;
    }

private:
    int level_;
    TextField field_;
    std::string before_;
    std::string after_;
};

}  // namespace

std::unique_ptr<EditCommand> cellsCommand(int level, std::vector<CellChange> changes)
{
    return std::make_unique<CellsCommand>(level, std::move(changes));
}

std::unique_ptr<EditCommand> insertLevelCommand(int at, StoredLevel level)
{
    return std::make_unique<LevelPresence>(at, std::move(level), true);
}

std::unique_ptr<EditCommand> removeLevelCommand(int at, StoredLevel level)
{
    return std::make_unique<LevelPresence>(at, std::move(level), false);
}

std::unique_ptr<EditCommand> moveLevelCommand(int from, int to)
{
    return std::make_unique<MoveLevel>(from, to);
}

std::unique_ptr<EditCommand> textCommand(int level, TextField field, std::string before, std::string after)
{
    return std::make_unique<TextCommand>(level, field, std::move(before), std::move(after));
}

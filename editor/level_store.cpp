// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/level_store.h"

#include <algorithm>

// Changes the edited levels in place and then tells the listeners, in the order they were added
// and before the call returns. They hear of a change only once it is made, so they may read the
// new state from the store. Indices reach the vector unchecked and must be valid.
const std::string& textOf(const StoredLevel& level, TextField field)
{
    return field == TextField::Name ? level.name : level.msg;
}

void LevelStore::tell(StoreChange change)
{
    for (const Listener& listener : listeners_) listener(change);
}

void LevelStore::replaceAll(std::vector<StoredLevel> levels)
{
    levels_ = std::move(levels);
    tell({StoreChange::Kind::Levels, 0, {}});
}

void LevelStore::setCodes(int level, const std::vector<CellPut>& puts)
{
    StoredLevel& target = levels_[static_cast<std::size_t>(level)];
    std::vector<int> cells;
    cells.reserve(puts.size());
    for (const CellPut& put : puts) {
        codesOf(target, put.layer)[put.cell] = put.code;
        cells.push_back(put.cell);
    }
    tell({StoreChange::Kind::Cells, level, std::move(cells)});
}

void LevelStore::setText(int level, TextField field, const std::string& text)
{
    StoredLevel& target = levels_[static_cast<std::size_t>(level)];
    (field == TextField::Name ? target.name : target.msg) = text;
    tell({StoreChange::Kind::Text, level, {}});
}

void LevelStore::insert(int at, StoredLevel level)
{
    levels_.insert(levels_.begin() + at, std::move(level));
    tell({StoreChange::Kind::Levels, at, {}});
}

StoredLevel LevelStore::take(int at)
{
    // Moved out first, which leaves a spent slot for erase to close.
    StoredLevel level = std::move(levels_[static_cast<std::size_t>(at)]);
    levels_.erase(levels_.begin() + at);
    tell({StoreChange::Kind::Levels, at, {}});
    return level;
}

void LevelStore::move(int from, int to)
{
    const auto first = levels_.begin();
    // `to` is where the level ends up: with A B C D, 0 to 2 gives B C A D and 2 to 0 gives C A B
    // D. Equal indices rotate nothing.
    if (from < to) std::rotate(first + from, first + from + 1, first + to + 1);
    else std::rotate(first + to, first + from, first + from + 1);
    tell({StoreChange::Kind::Levels, std::min(from, to), {}});
}

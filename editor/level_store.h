// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The levels being edited. They change only through these few operations,
// and each tells the listeners what changed, so that every view of a level
// follows every edit, undo and redo alike.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/level_set.h"

enum class TextField { Message, Name };

struct StoreChange {
    enum class Kind { Cells, Text, Levels };
    Kind kind;
    int level;               // the level changed; for Levels, the first one moved
    std::vector<int> cells;  // Cells: the cells whose codes changed (0..224)
};

class LevelStore {
public:
    using Listener = std::function<void(const StoreChange&)>;
    // Listening changes no level: a view that only reads may listen.
    void listen(Listener listener) const { listeners_.push_back(std::move(listener)); }

    int size() const { return static_cast<int>(levels_.size()); }
    const StoredLevel& level(int i) const { return levels_[static_cast<std::size_t>(i)]; }
    const std::vector<StoredLevel>& levels() const { return levels_; }

    void replaceAll(std::vector<StoredLevel> levels);
    void setCodes(int level, const std::vector<CellPut>& puts);
    void setText(int level, TextField field, const std::string& text);
    void insert(int at, StoredLevel level);
    StoredLevel take(int at);
    void move(int from, int to);

private:
    void tell(StoreChange change);

    std::vector<StoredLevel> levels_;
    mutable std::vector<Listener> listeners_;
};

const std::string& textOf(const StoredLevel& level, TextField field);

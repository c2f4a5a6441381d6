// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Every change the designer makes is one of these commands: it can be done
// again and undone, and says which level to show afterwards.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/level_store.h"

class EditCommand {
public:
    virtual ~EditCommand() = default;
    // Each returns the level to show afterwards.
    virtual int redo(LevelStore& store) = 0;
    virtual int undo(LevelStore& store) = 0;
    // Takes the command that follows into this one, so that both are undone
    // as one step; only typing into one field merges.
    virtual bool absorb(const EditCommand&) { return false; }
};

struct CellChange {
    Layer layer;
    int cell;
    Code before;
    Code after;
};

// The cells of one level that a stroke, a rectangle, a fill or a paste
// changes, gathered put by put: a cell put twice keeps its first code before.
class CellBatch {
public:
    CellBatch(const LevelStore& store, int level);

    // Sets a cell. A row that the file left short has cells without a whole
    // code before its end; those before the cell become "00" first, so that
    // the code is written and read back in its own column. Returns the puts
    // it made.
    std::vector<CellPut> put(CellPut put);
    // The code a cell has with the batch's puts.
    Code code(Layer layer, int cell) const;

    int level() const { return level_; }
    bool empty() const;
    std::vector<CellChange> changes() const;

private:
    void record(Layer layer, int cell, Code after);

    const LevelStore& store_;
    int level_;
    std::vector<CellChange> changes_;
    std::array<int, 2 * kGridCells> index_;
};

std::unique_ptr<EditCommand> cellsCommand(int level, std::vector<CellChange> changes);
std::unique_ptr<EditCommand> insertLevelCommand(int at, StoredLevel level);
std::unique_ptr<EditCommand> removeLevelCommand(int at, StoredLevel level);
std::unique_ptr<EditCommand> moveLevelCommand(int from, int to);
std::unique_ptr<EditCommand> textCommand(int level, TextField field, std::string before, std::string after);

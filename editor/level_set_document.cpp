// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/level_set_document.h"

#include "editor/new_level.h"
#include "editor/text_rules.h"

// Turns each edit from the windows into a command, pushes it through the history, which applies it
// to the store, and then tells the step listeners. Strokes differ: they write to the store as they
// go and are recorded when they end. Edits that change nothing or are refused make no step.
LevelSetDocument::LevelSetDocument()
{
    startNew();
}

void LevelSetDocument::startNew()
{
    load({{newLevel("Level 1")}, FileFormat{}});
}

void LevelSetDocument::load(LevelSet set)
{
    // An open stroke holds old codes of the levels about to be replaced, so it goes first.
    // Listeners are told last, when levels, format and history agree.
    stroke_.reset();
    history_.clear();
    format_ = set.format;
    store_.replaceAll(std::move(set.levels));
    stepsChanged();
}

void LevelSetDocument::stepsChanged()
{
    for (const auto& listener : stepListeners_) listener();
}

int LevelSetDocument::push(std::unique_ptr<EditCommand> command, EditHistory::Push how)
{
    const int shown = history_.push(std::move(command), store_, how);
    stepsChanged();
    return shown;
}

void LevelSetDocument::markSaved()
{
    history_.markSaved();
    stepsChanged();
}

void LevelSetDocument::markUnsaved()
{
    history_.markUnsaved();
    stepsChanged();
}

void LevelSetDocument::beginStroke(int level)
{
    history_.seal();
    stroke_.emplace(store_, level);
}

void LevelSetDocument::strokePut(CellPut put)
{
    if (!stroke_) return;
    const std::vector<CellPut> made = stroke_->put(put);
    // Writes the fillers for a short row too, not just the cell asked for.
    if (!made.empty()) store_.setCodes(stroke_->level(), made);
}

void LevelSetDocument::endStroke()
{
    if (!stroke_) return;
    // The store already has the paint, so the command is recorded without being run.
    if (!stroke_->empty()) push(cellsCommand(stroke_->level(), stroke_->changes()), EditHistory::Push::AlreadyDone);
    stroke_.reset();
}

bool LevelSetDocument::putCells(int level, const std::vector<CellPut>& puts)
{
    CellBatch batch(store_, level);
    for (const CellPut& put : puts) batch.put(put);
    if (batch.empty()) return false;
    // The batch only worked out the changes; the store is written here, when the push runs the
    // command.
    push(cellsCommand(level, batch.changes()));
    return true;
}

LevelEdit LevelSetDocument::insert(int at, StoredLevel level)
{
    if (store_.size() >= kMaxLevels) return {-1, kFullMessage};
    return {push(insertLevelCommand(at, std::move(level))), {}};
}

LevelEdit LevelSetDocument::addLevel(int at)
{
    return insert(at, newLevel(unusedName(store_.levels(), "Level " + std::to_string(at + 1))));
}

LevelEdit LevelSetDocument::duplicateLevel(int level)
{
    StoredLevel copy = store_.level(level);
    copy.name = unusedName(store_.levels(), copy.name);
    return insert(level + 1, std::move(copy));
}

LevelEdit LevelSetDocument::removeLevel(int level)
{
    if (store_.size() <= 1) return {-1, kLastLevelMessage};
    return {push(removeLevelCommand(level, store_.level(level))), {}};
}

LevelEdit LevelSetDocument::moveLevel(int from, int to)
{
    // Counts as done, not refused: the level stays where it is and no step is made.
    if (from == to || to < 0 || to >= store_.size()) return {from, {}};
    return {push(moveLevelCommand(from, to)), {}};
}

std::string LevelSetDocument::setText(int level, TextField field, const std::string& text)
{
    const std::string& before = textOf(store_.level(level), field);
    if (std::string why = refusalFor(before, text); !why.empty()) return why;
    if (before != text)
        push(textCommand(level, field, before, text), EditHistory::Push::DoAndKeepOpen);
    return {};
}

int LevelSetDocument::undo()
{
    // A stroke still open becomes a step first, and is then the one undone.
    endStroke();
    const int shown = history_.undo(store_);
    stepsChanged();
    return shown;
}

int LevelSetDocument::redo()
{
    // If ending the stroke records a step, the undone steps are dropped and nothing is left to
    // redo.
    endStroke();
    const int shown = history_.redo(store_);
    stepsChanged();
    return shown;
}

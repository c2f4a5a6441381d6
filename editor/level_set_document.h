// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The level set being edited, as the editor's windows see it: the levels,
// every edit as an undoable step, and whether it differs from its file.
// Tools and windows call these; nothing else changes the levels.
#pragma once

#include <optional>
#include <string>

#include "editor/board_tools.h"
#include "editor/edit_history.h"
#include "editor/level_store.h"

// What a level-list edit did: the level to show, or why it was refused.
struct LevelEdit {
    int show = -1;
    std::string refused;
    bool done() const { return refused.empty(); }
};

class LevelSetDocument {
public:
    LevelSetDocument();

    const LevelStore& store() const { return store_; }
    void listen(LevelStore::Listener listener) { store_.listen(std::move(listener)); }
    // Told whenever the undo steps or the saved point change: what to undo
    // and redo, and the unsaved mark, may have changed.
    void listenToSteps(std::function<void()> listener) { stepListeners_.push_back(std::move(listener)); }
    int levelCount() const { return store_.size(); }
    const StoredLevel& level(int i) const { return store_.level(i); }

    // A new set of one level, or one read from a file: nothing to undo, and
    // nothing unsaved.
    void startNew();
    void load(LevelSet set);
    // The levels with the format of their file, to be written.
    LevelSet contents() const { return {store_.levels(), format_}; }
    FileFormat format() const { return format_; }
    void setFormat(FileFormat format) { format_ = format; }

    // ---- the board: each call below is one undo step ----
    // A stroke paints as the mouse moves and becomes one step at its end.
    void beginStroke(int level);
    void strokePut(CellPut put);
    void endStroke();
    bool inStroke() const { return stroke_.has_value(); }
    // Puts cells all at once: rectangle, flood fill, paste, cut. Returns
    // false when nothing changed (and no step was made).
    bool putCells(int level, const std::vector<CellPut>& puts);

    // ---- the level list ----
    LevelEdit addLevel(int at);
    LevelEdit duplicateLevel(int level);
    LevelEdit removeLevel(int level);
    LevelEdit moveLevel(int from, int to);

    // ---- name and message: typing into one field is one step until seal ----
    // Refuses (with the reason, changing nothing) a text that adds a double
    // quote or a line end.
    std::string setText(int level, TextField field, const std::string& text);
    void sealTyping() { history_.seal(); }

    // ---- history ----
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // Each returns the level to show, or -1 when there was nothing to do.
    int undo();
    int redo();
    bool isModified() const { return !history_.atSaved(); }
    void markSaved();
    // The levels differ from their file with nothing to undo: recovered edits.
    void markUnsaved();

    static constexpr const char* kFullMessage =
        "A level set holds at most 100 levels: delete one before adding another.";
    static constexpr const char* kLastLevelMessage = "A level set needs at least one level.";

private:
    LevelEdit insert(int at, StoredLevel level);
    int push(std::unique_ptr<EditCommand> command, EditHistory::Push how = EditHistory::Push::Do);
    void stepsChanged();

    LevelStore store_;
    EditHistory history_;
    FileFormat format_;
    std::optional<CellBatch> stroke_;
    std::vector<std::function<void()>> stepListeners_;
};

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The undo stack: the commands done so far, how many of them are done, and
// which point of it matches the file last saved.
//
// Written here rather than taken from Qt: Qt 6 keeps its undo stack in Qt
// GUI, and the editing model is tested and fuzzed without any GUI library.
#pragma once

#include <memory>
#include <vector>

#include "editor/edit_commands.h"

class EditHistory {
public:
    enum class Push { Do, AlreadyDone, DoAndKeepOpen };
    // Does the command (not when AlreadyDone: a stroke paints as it goes)
    // and makes it the step to undo next, dropping the steps that were
    // undone. After DoAndKeepOpen (typing) the next command may merge into
    // it, until seal(). Returns the level to show.
    int push(std::unique_ptr<EditCommand> command, LevelStore& store, Push how = Push::Do);
    // The last step takes nothing more into it: the field lost focus.
    void seal() { mergeOpen_ = false; }

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    int undo(LevelStore& store);
    int redo(LevelStore& store);

    void clear();
    bool atSaved() const { return saved_ == static_cast<long>(done_); }
    void markSaved() { saved_ = static_cast<long>(done_); }
    // No step matches the file: the levels came from elsewhere (recovered edits).
    void markUnsaved() { saved_ = -1; }

private:
    std::vector<std::unique_ptr<EditCommand>> steps_;
    std::size_t done_ = 0;
    long saved_ = 0;  // -1: no step matches the saved file any more
    bool mergeOpen_ = false;
};

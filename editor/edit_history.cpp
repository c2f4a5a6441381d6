// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/edit_history.h"

// Runs commands and keeps them in one list, where done_ splits the steps done from those undone.
// Undo and redo move that split by one, and a push cuts off everything after it.
int EditHistory::push(std::unique_ptr<EditCommand> command, LevelStore& store, Push how)
{
    const int shown = how == Push::AlreadyDone ? -1 : command->redo(store);
    // absorb() comes last because it alters the step when it succeeds.
    const bool merges = mergeOpen_ && done_ == steps_.size() && done_ > 0 && steps_.back()->absorb(*command);
    mergeOpen_ = how == Push::DoAndKeepOpen;
    if (merges) {
        // The state saved was the one this merge just changed.
        if (atSaved()) saved_ = -1;
        return shown;
    }
    // The saved state was among the undone steps about to go. Saved at 5, undone to 3, two new
    // steps would otherwise count as saved.
    if (saved_ > static_cast<long>(done_)) saved_ = -1;
    steps_.resize(done_);
    steps_.push_back(std::move(command));
    ++done_;
    return shown;
}

int EditHistory::undo(LevelStore& store)
{
    if (!canUndo()) return -1;
    mergeOpen_ = false;
    return steps_[--done_]->undo(store);
}

int EditHistory::redo(LevelStore& store)
{
    if (!canRedo()) return -1;
    mergeOpen_ = false;
    return steps_[done_++]->redo(store);
}

void EditHistory::clear()
{
    steps_.clear();
    done_ = 0;
    saved_ = 0;
    mergeOpen_ = false;
}

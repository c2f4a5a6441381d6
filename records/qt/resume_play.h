// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Playing a level set again where its player left it: the file opened (at
// start-up, skipping the dialog as `brimvale FILE` does, or later as Open
// does), the keys held when that level was entered given back, and the level
// reached as Password reaches it.
#pragma once

class GameInput;
class PlayTracker;
class QtView;
struct SetRecord;

enum class ResumeFrom { StartUp, Open };

// Returns whether the game is on (the file dialog, shown when the file
// cannot be played, may have been cancelled).
bool resumeSet(QtView& view, GameInput& game, PlayTracker& tracker, const SetRecord& set, ResumeFrom from);

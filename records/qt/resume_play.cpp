// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/qt/resume_play.h"

#include <algorithm>

#include "game/game_input.h"
#include "play/game_state.h"
#include "records/content_digest.h"
#include "records/play_tracker.h"
#include "records/records_store.h"
#include "screens/qt/qt_view.h"

namespace {

// The level `set` stood at, in the set now in memory: the same level where
// it is now (the file may have changed), else the same number.
int levelToResume(const GameState& g, const SetRecord& set)
{
    if (set.level < 1) return 1;
    if (set.level <= static_cast<int>(set.levels.size())) {
        const std::string& digest = set.levels[static_cast<std::size_t>(set.level - 1)];
        for (int n = 1; n <= g.numlevels; ++n)
            if (levelDigest(g.levelrows[n]) == digest) return n;
    }
    return set.level <= g.numlevels ? set.level : 1;
}

}  // namespace

bool resumeSet(QtView& view, GameInput& game, PlayTracker& tracker, const SetRecord& set, ResumeFrom from)
{
    const GameState& g = game.state();
    if (from == ResumeFrom::Open && (!g.windows.form1Visible || !g.windows.form1Enabled)) return true;
    const QString path = QString::fromStdString(set.path);
    view.answerFileDialog(path);
    tracker.holdBack(true);
    bool on = true;
    if (from == ResumeFrom::StartUp) on = view.start(game);
    else game.menu(MenuCommand::Open);
    on = on && !g.ended;
    // Another file chosen, when this one could not be played, starts at level 1.
    if (on && g.levelfile == path.toStdString()) {
        const int target = levelToResume(g, set);
        const bool keys = set.keys != std::array<int, 3>{};
        if (keys) game.holdKeys(set.keys);
        if (target > 1 || keys) {
            // As Password: the answer is typed for the player.
            view.answerInputBox(QString::fromStdString(g.levelrows[std::max(target, 1)].name));
            game.menu(MenuCommand::Password);
        }
    }
    tracker.holdBack(false);
    return on && !g.ended;
}

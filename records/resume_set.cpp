// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/resume_set.h"

#include <algorithm>

#include "game/game_input.h"
#include "play/game_state.h"
#include "levels/content_digest.h"
#include "records/play_tracker.h"
#include "records/records_store.h"

// Works out which level a set record stands for and takes the game there through its own dialogs.
// resumeSet queues the file answer before opening the file, then asks levelToResume for the level
// and queues that level's name before choosing Password. A level is matched by digest first, the
// lowest-numbered match winning, and by number only when no digest matches.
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

bool resumeSet(GameInput& game, PlayTracker& tracker, const SetRecord& set, const std::string& path,
               const ResumeAnswers& answers, const std::function<bool()>& open)
{
    const GameState& g = game.state();
    answers.fileDialog(path);
    tracker.holdBack(true);
    const bool on = open() && !g.ended;
    // Another file chosen, when this one could not be played, starts at level 1.
    if (on && g.levelfile == path) {
        const int target = levelToResume(g, set);
        const bool keys = set.keys != std::array<int, 3>{};
        if (keys) game.holdKeys(set.keys);
        // Held keys alone are reason enough for the Password step, so a record at level 1 with
        // keys {1, 0, 0} still takes it. With no keys, level 1 is left as the file opened it.
        if (target > 1 || keys) {
            // As Password: the answer is typed for the player.
            answers.inputBox(g.levelrows[std::max(target, 1)].name);
            game.menu(MenuCommand::Password);
        }
    }
    tracker.holdBack(false);
    return on && !g.ended;
}

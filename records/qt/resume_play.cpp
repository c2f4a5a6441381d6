// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/qt/resume_play.h"

#include "game/game_input.h"
#include "play/game_state.h"
#include "records/records_store.h"
#include "records/resume_set.h"
#include "screens/qt/qt_view.h"

// Opens a recorded set again through the resumeSet of plain paths and texts, whose answers are
// passed on to the view's file dialog and input box. The callback opens the file: view.start at
// start-up, else the Open command. With form1 hidden or disabled, Open does nothing and returns
// true.
bool resumeSet(QtView& view, GameInput& game, PlayTracker& tracker, const SetRecord& set, ResumeFrom from)
{
    const GameState& g = game.state();
    if (from == ResumeFrom::Open && (!g.windows.form1Visible || !g.windows.form1Enabled)) return true;
    const ResumeAnswers answers{
        [&view](const std::string& path) { view.answerFileDialog(QString::fromStdString(path)); },
        [&view](const std::string& text) { view.answerInputBox(QString::fromStdString(text)); }};
    return resumeSet(game, tracker, set, set.path, answers, [&] {
        if (from == ResumeFrom::StartUp) return view.start(game);
        game.menu(MenuCommand::Open);
        return true;
    });
}

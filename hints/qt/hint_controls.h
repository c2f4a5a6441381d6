// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Hints in the game's main window. Help → Hint (F1) asks the solver for the
// way on from the position in play: the first time the next move, drawn as
// an arrow on the character; asked again before the player moves, the next
// few; a third time the whole way, drawn as a path and played as a preview
// (hint_preview.h). After each move a short check in the background tells
// the player, only once it has proven it, that the level can no longer be
// won (Settings → Warn When a Level Can No Longer Be Won turns it off). The
// searches run on threads of their own from a copy of the position; the
// game never waits for them. What they say shows over the foot of the
// board.
#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "hints/hint_ladder.h"
#include "hints/hint_search.h"
#include "hints/search_thread.h"

class GameInput;
class HintOverlay;
class HintPreview;
class QAction;
class QLabel;
class QSettings;
class QtView;

class HintControls : public QObject {
    Q_OBJECT
public:
    HintControls(QtView& view, GameInput& game, QSettings& settings);
    ~HintControls() override;

    // Called whenever a hint is shown: the records keep a win after it with
    // the bests that took help.
    std::function<void()> hintShown;

    // Help → Hint, as F1 asks.
    void askForHint();
    void setDeadCheck(bool on);

    QAction* hintAction() const { return hint_; }
    QAction* deadCheckAction() const { return deadCheck_; }
    HintOverlay* overlay() const { return overlay_; }
    HintPreview* preview() const { return preview_; }
    // What the note over the board says now (empty when it is hidden).
    QString note() const;
    // A hint is being searched for; a check of the position is running.
    bool searching() const { return hints_.busy(); }
    bool checking() const { return checks_.busy(); }
    // How long a hint may be searched for (tests give less).
    double hintSeconds = kHintSeconds;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The position in play, looked at after the player's input and now and
    // then: a move of the player's, or a new level, starts afresh.
    void look();
    void playerMoved(const HintPosition& now, bool newLevel);
    // The check after a move; `entered`: of a level just entered or begun again.
    void check(const HintPosition& at, bool entered);
    void checked(const HintPosition& at, const Hint& hint);
    void found(const Hint& hint);
    void show(HintGrade grade, std::size_t made);
    void say(const QString& words);
    void sayDead();
    void placeNote();
    void setOff(const QString& why);
    int pace() const;
    HintLimits limits(bool asked) const;

    QtView& view_;
    GameInput& game_;
    QSettings& settings_;
    QAction* hint_;
    QAction* deadCheck_;
    HintOverlay* overlay_;
    HintPreview* preview_;
    QLabel* note_;
    QTimer poll_;
    SearchThread hints_;
    SearchThread checks_;

    HintLadder ladder_;
    HintGrade wanted_ = HintGrade::NextMove;
    std::optional<Hint> route_;     // the last way found, from wherever the player is along it
    std::optional<StartPosition> lost_;  // a position proven lost, and the note said
    QString offWhy_;                // why this level has no hints; empty: it has
    // The position and the level's load last looked at.
    std::optional<HintPosition> seen_;
    unsigned long seenLoads_ = 0;
    bool input_ = false;  // the player gave input since the last look
};

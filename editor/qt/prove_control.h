// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Prove in the window: starts the search on the level shown (or on every
// level, Prove All) at the pace the panel shows, cancels it when the set is
// edited while it runs, marks an answer stale when the set is edited after
// it, shows a route's steps on the board, saves a route as a proof script
// that names the set's own file, and makes a finding of a saved proof much
// longer than a shortest win.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include <QObject>

#include "checker/level_set_check.h"
#include "editor/qt/proof_runner.h"

class BoardCanvas;
class FileControl;
class LevelSetDocument;
class ProofPanel;
class ScratchCopies;
class QWidget;

class ProveControl : public QObject {
    Q_OBJECT
public:
    ProveControl(LevelSetDocument& document, BoardCanvas& canvas, FileControl& files, ScratchCopies& copies,
                 QWidget* window);

    void setPanel(ProofPanel* panel);
    ProofRunner& runner() { return runner_; }

    // Proves level `level` (0-based), in place of a proof still running.
    void prove(int level);
    // Proves every level in turn.
    void proveAll();
    void cancel();
    bool running() const { return runner_.running(); }
    // A route found, replayed, and still true to the set.
    bool hasRoute() const;
    // Writes the route as a proof script beside the set's file (saved
    // first), and replays it there. False when cancelled or failed (said).
    bool saveProof();
    // The window shows level `level`: the route over it when it is the
    // level proved, else nothing of the proof.
    void levelShown(int level);

    // The findings of the proofs so far: a saved proof at least
    // kLongProofPercent longer than a shortest win, one for each such level.
    std::vector<Finding> findings() const;
    // Where the proof of level `number` (from 1) is saved: the name Save
    // Proof offers, beside the set's file; empty when there is none.
    QString savedProofPath(int number) const;

    // Asks where the proof goes; tests replace it. Empty: cancelled.
    std::function<QString(const QString& suggested)> askProofPath;
    // Shows a level in the window.
    std::function<void(int level)> showLevel;

signals:
    // Whether a proof runs, or a route can be saved, may have changed.
    void stateChanged();
    void status(const QString& text);
    // The character of the step shown stands at `cell`: the board should
    // scroll to it.
    void stepCellShown(int cell);
    void findingsChanged();

private:
    void startAfresh();
    void answered(ProofAnswer answer);
    void noteFinding(const ProofAnswer& answer);
    QString suggestedProofPath(int number) const;
    void setEdited();
    void chooseStep(int step);

    LevelSetDocument& document_;
    BoardCanvas& canvas_;
    FileControl& files_;
    QWidget* window_;
    ProofRunner runner_;
    ProofPanel* panel_ = nullptr;
    std::optional<ProofAnswer> answer_;
    int level_ = -1;  // the level proved, 0-based
    bool stale_ = false;
    QString cancelledBecause_;
    bool cancelledByEdit_ = false;  // an edit, not the designer, cancelled it
    std::map<int, Finding> findings_;  // by level number
};

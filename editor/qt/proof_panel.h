// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Prove's panel: the buttons and the pace, the search's progress while it
// runs, its answer in plain words, and the route found as a row of moves to
// step through (choosing one shows the board after it); for Prove All, a
// table of every level's answer.
#pragma once

#include <QWidget>

#include "editor/qt/proof_runner.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;
class QToolButton;

class ProofPanel : public QWidget {
    Q_OBJECT
public:
    // Buttons for the window's Prove, Cancel and Save Proof commands, and
    // one of the panel's own for Prove All.
    ProofPanel(QAction* prove, QAction* cancel, QAction* save, QWidget* parent = nullptr);

    // The world ticks and hold ticks after each key that a proof is searched
    // at: a person's pace (3) unless the designer chooses another.
    int ticksPerMove() const;
    void setTicksPerMove(int ticks);

    void showStarted(int level, const QString& name);
    void showProgress(const SearchProgress& progress);
    // `fileName` stands for the copy's path in what the solver said;
    // `cancelledBecause` says why a cancelled search was cancelled.
    void showAnswer(const ProofAnswer& answer, const QString& fileName, const QString& cancelledBecause);
    void showProblem(const QString& text);
    // The set changed after the answer: the route may no longer win.
    void markStale();

    // Prove All: a row for each level as it is proved.
    void showAllStarted(int levels);
    void showLevelProved(const ProofAnswer& answer, const QString& fileName);
    void showAllFinished(bool cancelled);
    void setProveAllEnabled(bool enabled);

    QString answerText() const;
    QString progressText() const;
    QListWidget* steps() const { return steps_; }
    QTableWidget* table() const { return table_; }
    QToolButton* proveAllButton() const { return proveAll_; }

signals:
    // The route's step chosen: 0 the start, k after the k-th move; -1 none.
    void stepChosen(int step);
    void proveAllAsked();

private:
    QLabel* answer_;
    QLabel* progress_;
    QListWidget* steps_;
    QComboBox* pace_;
    QToolButton* proveAll_;
    QTableWidget* table_;
    QString words_;  // the last answer
    int proved_ = 0;  // the levels Prove All has answered
};

// Prove's panel: the buttons, the search's progress while it runs, its
// answer in plain words, and the route found as a row of moves to step
// through (choosing one shows the board after it).
#pragma once

#include <QWidget>

#include "editor/qt/proof_runner.h"

class QAction;
class QLabel;
class QListWidget;

class ProofPanel : public QWidget {
    Q_OBJECT
public:
    // Buttons for the window's Prove, Cancel and Save Proof commands.
    ProofPanel(QAction* prove, QAction* cancel, QAction* save, QWidget* parent = nullptr);

    void showStarted(int level, const QString& name);
    void showProgress(const SearchProgress& progress);
    // `fileName` stands for the copy's path in what the solver said;
    // `cancelledBecause` says why a cancelled search was cancelled.
    void showAnswer(const ProofAnswer& answer, const QString& fileName, const QString& cancelledBecause);
    void showProblem(const QString& text);
    // The set changed after the answer: the route may no longer win.
    void markStale();

    QString answerText() const;
    QString progressText() const;
    QListWidget* steps() const { return steps_; }

signals:
    // The route's step chosen: 0 the start, k after the k-th move; -1 none.
    void stepChosen(int step);

private:
    QLabel* answer_;
    QLabel* progress_;
    QListWidget* steps_;
    QString words_;  // the last answer
};

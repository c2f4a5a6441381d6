// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Prove: the solver's search for a shortest win of one level, or of every
// level in turn (Prove All), run on a thread of its own over a copy of the
// set with the edits not yet saved, so that the window never waits for it.
// Each route is replayed as a proof, tried under random seeds and set beside
// the proof saved for the level, on that thread too. Progress and the
// answers come back to the window's thread as signals.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <QObject>
#include <QString>

#include "editor/route_steps.h"
#include "solver/level_proof.h"

class LevelSetDocument;
class ScratchCopies;

struct ProofAnswer {
    int number = 0;          // the level, from 1
    QString name;            // its name, as the set names it
    LevelProof proof;        // the search, its replay, its seeds and the saved proof
    std::uint64_t maxStates = 0;  // the bounds it searched with
    std::size_t maxMemoryBytes = 0;
    QString refused;         // why the level cannot be searched, or empty
    QString savedPath;       // where a saved proof was looked for
    std::vector<RouteStep> steps;  // when solved: the route move by move
    QString copyPath;        // the set searched

    const SearchResult& result() const { return proof.result; }
};

class ProofRunner : public QObject {
    Q_OBJECT
public:
    ProofRunner(ScratchCopies& copies, QObject* parent = nullptr);
    // Stops a search still running and waits for its thread.
    ~ProofRunner() override;

    // Where the proof of level `number` (from 1) was saved, for the answer
    // to compare; empty: nowhere.
    using SavedProofs = std::function<QString(int number)>;

    // Starts the search of level `level` (0-based) of the set as edited, in
    // place of any search still running. Returns why it could not start, or
    // empty.
    QString start(const LevelSetDocument& document, const QString& fileName, int level, const SavedProofs& saved);
    // Every level in turn: `levelProved` for each, then `allProved`.
    QString startAll(const LevelSetDocument& document, const QString& fileName, const SavedProofs& saved);
    // The search gives up soon after; `finished` tells.
    void cancel();
    // Cancels, and waits for the search's thread to end.
    void stop();
    bool running() const { return running_; }

    // The bounds of a search, as an interactive tool keeps them: the
    // library's memory bound, a bound on positions, every core, and the
    // pace a person plays at.
    SearchOptions options;
    int seeds = 20;
    static constexpr std::uint64_t kMaxStates = 30'000'000;

signals:
    void progressed(const SearchProgress& progress);
    void finished(const ProofAnswer& answer);
    void levelProved(const ProofAnswer& answer);
    // Prove All is over: every level proved, or `cancelled`.
    void allProved(bool cancelled);

private:
    QString launch(const LevelSetDocument& document, const QString& fileName, std::vector<int> levels,
                   const SavedProofs& saved, bool all);

    ScratchCopies& copies_;
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    bool running_ = false;
    // Tells the signals of a search from those of one cancelled before it.
    int run_ = 0;
};

// Prove: the solver's search for a shortest win of one level, run on a
// thread of its own over a copy of the set with the edits not yet saved, so
// that the window never waits for it. Progress and the answer come back to
// the window's thread as signals.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include <QObject>
#include <QString>

#include "editor/route_steps.h"
#include "solver/search.h"

class LevelSetDocument;
class ScratchCopies;

struct ProofAnswer {
    LevelChoice level;       // as the copy names it
    SearchResult result;
    std::uint64_t maxStates = 0;  // the bounds it searched with
    std::size_t maxMemoryBytes = 0;
    QString refused;         // why the level cannot be searched, or empty
    QString replayFault;     // what the runner said when the route's proof did not win
    std::vector<RouteStep> steps;  // when solved: the route move by move
    QString copyPath;        // the set searched
};

class ProofRunner : public QObject {
    Q_OBJECT
public:
    ProofRunner(ScratchCopies& copies, QObject* parent = nullptr);
    // Stops a search still running and waits for its thread.
    ~ProofRunner() override;

    // Starts the search of level `level` (0-based) of the set as edited, in
    // place of any search still running. Returns why it could not start, or
    // empty.
    QString start(const LevelSetDocument& document, const QString& fileName, int level);
    // The search gives up soon after; `finished` tells.
    void cancel();
    // Cancels, and waits for the search's thread to end.
    void stop();
    bool running() const { return running_; }

    // The bounds of a search, as an interactive tool keeps them: the
    // library's memory bound, a bound on positions, every core.
    SearchOptions options;
    static constexpr std::uint64_t kMaxStates = 30'000'000;

signals:
    void progressed(const SearchProgress& progress);
    void finished(const ProofAnswer& answer);

private:

    ScratchCopies& copies_;
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    bool running_ = false;
    // Tells the signals of a search from those of one cancelled before it.
    int run_ = 0;
};

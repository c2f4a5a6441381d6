#include "editor/qt/proof_runner.h"

#include <algorithm>

#include "editor/qt/scratch_copies.h"

namespace {

// The search and what the designer steps through; runs on the search's thread.
ProofAnswer search(const std::string& copy, int number, SearchOptions options)
{
    ProofAnswer answer;
    answer.copyPath = QString::fromStdString(copy);
    answer.maxStates = options.maxStates;
    answer.maxMemoryBytes = options.maxMemoryBytes;
    try {
        answer.level = chooseLevel(copy, std::to_string(number));
        answer.result = solveLevel(answer.level, options);
        if (answer.result.outcome == SearchResult::Outcome::Solved)
            answer.steps = routeSteps(answer.level, answer.result.route, options.ticksPerMove);
    } catch (const std::exception& e) {
        // A refusal of the level, or a route that did not play out as
        // found: either is said, in the set's own name.
        answer.refused = QString::fromStdString(e.what());
    }
    return answer;
}

}  // namespace

ProofRunner::ProofRunner(ScratchCopies& copies, QObject* parent) : QObject(parent), copies_(copies)
{
    options.maxStates = kMaxStates;
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    options.progressSeconds = 0.25;
}

ProofRunner::~ProofRunner()
{
    stop();
}

void ProofRunner::stop()
{
    cancel();
    if (thread_.joinable()) thread_.join();
}

void ProofRunner::cancel()
{
    cancel_ = true;
}

QString ProofRunner::start(const LevelSetDocument& document, const QString& fileName, int level)
{
    QString why;
    const QString copy = copies_.write(document, fileName, why);
    if (copy.isEmpty()) return QStringLiteral("The copy to prove could not be written: %1").arg(why);

    // A search still running gives way to this one; what it still reports
    // is dropped.
    stop();
    cancel_ = false;
    running_ = true;
    const int run = ++run_;
    SearchOptions searchOptions = options;
    searchOptions.cancel = &cancel_;
    // Each report is posted to this object's thread, and dropped there when
    // a later search has started.
    searchOptions.progress = [this, run](const SearchProgress& p) {
        QMetaObject::invokeMethod(this, [this, run, p] {
            if (run == run_) emit progressed(p);
        }, Qt::QueuedConnection);
    };
    thread_ = std::thread([this, run, copy = copy.toStdString(), number = level + 1, searchOptions] {
        ProofAnswer answer = search(copy, number, searchOptions);
        QMetaObject::invokeMethod(this, [this, run, answer = std::move(answer)] {
            if (run != run_) return;
            running_ = false;
            if (thread_.joinable()) thread_.join();
            emit finished(answer);
        }, Qt::QueuedConnection);
    });
    return {};
}

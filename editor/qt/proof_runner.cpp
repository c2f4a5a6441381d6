// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/proof_runner.h"

#include <algorithm>

#include "editor/level_set_document.h"
#include "editor/qt/scratch_copies.h"
#include "language/translated.h"

namespace {

// One level's search and what the designer steps through; runs on the
// search's thread. The proof is replayed beside the copy, named after it
// and longer than its name, so never the copy itself.
ProofAnswer prove(const std::string& copy, int number, const QString& name, const SearchOptions& options, int seeds,
                  const QString& saved)
{
    ProofAnswer answer;
    answer.number = number;
    answer.name = name;
    answer.copyPath = QString::fromStdString(copy);
    answer.maxStates = options.maxStates;
    answer.maxMemoryBytes = options.maxMemoryBytes;
    answer.savedPath = saved;
    try {
        const LevelChoice level = chooseLevel(copy, std::to_string(number));
        answer.proof = proveLevel(level, options, seeds, copy + ".proof.script", saved.toStdString());
        if (answer.result().outcome == SearchResult::Outcome::Solved)
            answer.steps = routeSteps(level, answer.result().route, options.ticksPerMove);
    } catch (const BadLevelInput& e) {
        // A refusal of the level is said in the set's own name.
        answer.refused = translated(e.why);
    } catch (const std::exception& e) {
        // So is a route that did not play out as found.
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

QString ProofRunner::start(const LevelSetDocument& document, const QString& fileName, int level,
                           const SavedProofs& saved)
{
    return launch(document, fileName, {level}, saved, false);
}

QString ProofRunner::startAll(const LevelSetDocument& document, const QString& fileName, const SavedProofs& saved)
{
    std::vector<int> levels(static_cast<std::size_t>(document.levelCount()));
    for (std::size_t k = 0; k < levels.size(); ++k) levels[k] = static_cast<int>(k);
    return launch(document, fileName, levels, saved, true);
}

QString ProofRunner::launch(const LevelSetDocument& document, const QString& fileName, std::vector<int> levels,
                            const SavedProofs& saved, bool all)
{
    QString why;
    const QString copy = copies_.write(document, fileName, why);
    if (copy.isEmpty()) return tr("The copy to prove could not be written: %1").arg(why);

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
    struct Job {
        int number;
        QString name;
        QString saved;
    };
    std::vector<Job> jobs;
    for (const int level : levels)
        jobs.push_back({level + 1, QString::fromStdString(document.level(level).name), saved ? saved(level + 1) : QString()});
    thread_ = std::thread([this, run, copy = copy.toStdString(), jobs, searchOptions, all, seeds = seeds] {
        for (const Job& job : jobs) {
            // A single level always answers, a cancelled one as given up.
            if (all && cancel_) break;
            ProofAnswer answer = prove(copy, job.number, job.name, searchOptions, seeds, job.saved);
            QMetaObject::invokeMethod(this, [this, run, all, answer = std::move(answer)] {
                if (run != run_) return;
                if (all) {
                    emit levelProved(answer);
                    return;
                }
                running_ = false;
                if (thread_.joinable()) thread_.join();
                emit finished(answer);
            }, Qt::QueuedConnection);
        }
        if (!all) return;
        QMetaObject::invokeMethod(this, [this, run] {
            if (run != run_) return;
            running_ = false;
            if (thread_.joinable()) thread_.join();
            emit allProved(cancel_);
        }, Qt::QueuedConnection);
    });
    return {};
}

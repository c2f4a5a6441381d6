// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/prove_control.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>

#include "editor/level_set_document.h"
#include "editor/qt/board_canvas.h"
#include "editor/qt/file_control.h"
#include "editor/qt/proof_panel.h"
#include "language/translated.h"
#include "solver/proof_script.h"

// Carries a proof between the runner, the panel, the board and the set's file. A start clears the
// last answer, takes the panel's pace and hands the set to the runner, whose signals bring
// progress and answers back. The answer to a single proof is kept, and the board's route, the
// steps and the saved script are drawn from it for as long as hasRoute() holds. An edit to the
// document cancels a running search or makes the kept answer stale. The panel must be set before a
// proof is started, since the pace is read from it.
ProveControl::ProveControl(LevelSetDocument& document, BoardCanvas& canvas, FileControl& files, ScratchCopies& copies,
                           QWidget* window)
    : QObject(window), document_(document), canvas_(canvas), files_(files), window_(window), runner_(copies)
{
    askProofPath = [this](const QString& suggested) {
        QFileDialog dialog(window_, tr("Save Proof"), suggested,
                           tr("Scripts (*.script);;All files (*)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("script"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    connect(&runner_, &ProofRunner::progressed, this, [this](const SearchProgress& p) {
        if (panel_) panel_->showProgress(p);
    });
    connect(&runner_, &ProofRunner::finished, this, &ProveControl::answered);
    connect(&runner_, &ProofRunner::levelProved, this, [this](const ProofAnswer& answer) {
        panel_->showLevelProved(answer, files_.fileName());
        noteFinding(answer);
    });
    connect(&runner_, &ProofRunner::allProved, this, [this](bool cancelled) {
        panel_->showAllFinished(cancelled);
        emit stateChanged();
    });
    document_.listen([this](const StoreChange&) { setEdited(); });
}

void ProveControl::setPanel(ProofPanel* panel)
{
    panel_ = panel;
    connect(panel_, &ProofPanel::stepChosen, this, &ProveControl::chooseStep);
    connect(panel_, &ProofPanel::proveAllAsked, this, &ProveControl::proveAll);
}

QString ProveControl::suggestedProofPath(int number) const
{
    const QFileInfo set(files_.path());
    // The number is padded to two digits and only the last suffix is dropped: level 7 of
    // "caves.old.dat" gives "caves.old-level-07.script", and level 120 keeps its three digits.
    return set.dir().filePath(
        QStringLiteral("%1-level-%2.script").arg(set.completeBaseName()).arg(number, 2, 10, QLatin1Char('0')));
}

QString ProveControl::savedProofPath(int number) const
{
    // A set not yet saved to a file has no folder to look in, so there is no saved proof to
    // compare.
    if (files_.path().isEmpty()) return {};
    const QString path = suggestedProofPath(number);
    return QFileInfo::exists(path) ? path : QString();
}

std::vector<Finding> ProveControl::findings() const
{
    std::vector<Finding> all;
    // The map is keyed by level number, so the findings come out in level order whatever order the
    // levels were proved in.
    for (const auto& [number, finding] : findings_) all.push_back(finding);
    return all;
}

void ProveControl::noteFinding(const ProofAnswer& answer)
{
    const int excess = savedProofExcess(answer.proof);
    // The level's old finding goes first, so a new proof replaces it or, when the excess is now
    // below the bound, removes it. Listeners are told unless there was no finding before and there
    // is none now.
    const bool had = findings_.erase(answer.number) > 0;
    if (excess >= kLongProofPercent) {
        Finding f;
        f.severity = Severity::Warning;
        f.level = answer.number;
        f.levelName = answer.name.toStdString();
        const int shortest = static_cast<int>(answer.result().route.size());
        f.text = tr("its saved proof %1 takes %2 moves %3, %4 % more than a shortest win (%5 moves): the level can be "
                    "won without the way it was made for")
                     .arg(QFileInfo(answer.savedPath).fileName())
                     .arg(answer.proof.saved->moves)
                     .arg(translated(paceWords(answer.result().ticksPerMove)))
                     .arg(excess)
                     .arg(shortest)
                     .toStdString();
        findings_[answer.number] = f;
    } else if (!had) {
        return;
    }
    emit findingsChanged();
}

bool ProveControl::hasRoute() const
{
    // The answer is tested first because the later tests read through it. A route whose replay
    // reported a fault is not offered, even though the search found it.
    return answer_ && !stale_ && !answer_->steps.empty() && answer_->proof.replayFault.empty();
}

// A new proof begins at the pace chosen, with nothing of the last one shown
// or kept.
void ProveControl::startAfresh()
{
    answer_.reset();
    stale_ = false;
    cancelledBecause_.clear();
    cancelledByEdit_ = false;
    canvas_.setRoute({});
    canvas_.showPosition(std::nullopt);
    // The runner copies its options when it launches, so the pace has to be set before the start;
    // changing it in the panel later does not affect a search under way.
    runner_.options.ticksPerMove = panel_->ticksPerMove();
}

void ProveControl::prove(int level)
{
    startAfresh();
    level_ = level;
    const auto saved = [this](int number) { return savedProofPath(number); };
    if (const QString why = runner_.start(document_, files_.fileName(), level, saved); !why.isEmpty()) {
        panel_->showProblem(why);
    } else {
        panel_->showStarted(level, QString::fromStdString(document_.level(level).name));
    }
    emit stateChanged();
}

void ProveControl::proveAll()
{
    startAfresh();
    // No single level is proved here: the answers go to the panel's table and the findings,
    // answer_ stays empty, and so hasRoute() is false afterwards.
    level_ = -1;
    const auto saved = [this](int number) { return savedProofPath(number); };
    if (const QString why = runner_.startAll(document_, files_.fileName(), saved); !why.isEmpty()) {
        panel_->showProblem(why);
    } else {
        panel_->showAllStarted(document_.levelCount());
    }
    emit stateChanged();
}

void ProveControl::cancel()
{
    if (!runner_.running()) return;
    // The reason is kept until the answer arrives, because the search ends some time after it is
    // told to; answered() then passes it to the panel.
    cancelledBecause_ = tr("by the designer");
    runner_.cancel();
}

void ProveControl::answered(ProofAnswer answer)
{
    // A route is offered only once brimvale-script's runner has replayed
    // its proof, as the runner did on the copy that was searched.
    panel_->showAnswer(answer, files_.fileName(), cancelledBecause_);
    noteFinding(answer);
    // Moved only after the panel and the findings have read it. levelShown() below needs both
    // answer_ and stale_ in place, as hasRoute() looks at the two.
    answer_ = std::move(answer);
    // Edited while it ran: what it found is for a set that is no more.
    stale_ = cancelledByEdit_;
    if (stale_) panel_->markStale();
    levelShown(canvas_.level());
    emit stateChanged();
}

void ProveControl::setEdited()
{
    if (runner_.running()) {
        // The search is of the set as it was: it stops.
        cancelledBecause_ = tr("the set was edited while it ran");
        cancelledByEdit_ = true;
        // Nothing is marked stale yet, for the answer is still to come; answered() does that from
        // cancelledByEdit_.
        runner_.cancel();
        return;
    }
    // The first edit after an answer does the work below; later ones find it stale already and
    // send no further signal.
    if (!answer_ || stale_) return;
    stale_ = true;
    canvas_.setRoute({});
    canvas_.showPosition(std::nullopt);
    panel_->markStale();
    emit stateChanged();
}

void ProveControl::levelShown(int level)
{
    canvas_.showPosition(std::nullopt);
    const bool proved = hasRoute() && level == level_;
    canvas_.setRoute(proved ? characterPath(answer_->steps, answer_->steps.size()) : std::vector<int>{});
    // With no route on the board, a row left selected would point to a step that is not shown.
    if (!proved && panel_) panel_->steps()->setCurrentRow(-1);
}

void ProveControl::chooseStep(int step)
{
    if (!hasRoute()) return;
    if (step < 0) {
        levelShown(canvas_.level());
        return;
    }
    // The level is switched before the step is drawn, since levelShown() clears the position and
    // would wipe it.
    if (canvas_.level() != level_ && showLevel) showLevel(level_);
    // The winning move leaves the level: its step shows the board before it.
    const auto& steps = answer_->steps;
    // hasRoute() has ruled out an empty list, so the subtraction cannot wrap. With 5 entries, step
    // 5 is shown as entry 4.
    const std::size_t shown = std::min(static_cast<std::size_t>(step), steps.size() - 1);
    canvas_.showPosition(steps[shown].layers);
    canvas_.setRoute(characterPath(steps, shown));
    if (steps[shown].character >= 0) emit stepCellShown(steps[shown].character);
}

bool ProveControl::saveProof()
{
    if (!hasRoute()) return false;
    if (document_.isModified() || files_.path().isEmpty()) {
        const auto asked = QMessageBox::question(
            window_, tr("Save Proof"),
            tr("The proof plays the level set's file as it is on disk. Save the set first?"),
            QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save);
        if (asked != QMessageBox::Save || !files_.save()) return false;
    }
    // Read after the save above, which may have given the set its first path.
    const QFileInfo set(files_.path());
    const QString path = askProofPath(suggestedProofPath(level_ + 1));
    if (path.isEmpty()) return false;
    // Absolute paths are compared, so a relative name for the set's file is caught too.
    if (QFileInfo(path).absoluteFilePath() == set.absoluteFilePath()) {
        QMessageBox::warning(window_, tr("Save Proof"),
                             tr("The proof would write over the level set %1: choose another name.")
                                 .arg(set.fileName()));
        return false;
    }

    // The search ran on a scratch copy, so the script is given the set's own path; the kept answer
    // is left as it was.
    LevelChoice onDisk = answer_->proof.level;
    onDisk.setPath = set.absoluteFilePath().toStdString();
    QString why;
    try {
        writeProof(onDisk, answer_->result(), path.toStdString());
        // The script is read back from disk, and an empty reply means it won. Exceptions from
        // writing or replaying end up in the same text, so one test below covers them.
        why = QString::fromStdString(replayProof(path.toStdString()));
    } catch (const BadLevelInput& e) {
        why = translated(e.why);
    } catch (const std::exception& e) {
        why = QString::fromStdString(e.what());
    }
    if (!why.isEmpty()) {
        QMessageBox::warning(window_, tr("Save Proof"), tr("The proof %1 does not replay: %2").arg(path, why));
        return false;
    }
    emit status(tr("Proof saved to %1, and replayed: it wins.").arg(QDir::toNativeSeparators(path)));
    return true;
}

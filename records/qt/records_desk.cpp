// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/qt/records_desk.h"

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>

#include "game/game_input.h"
#include "language/translated.h"
#include "play/game_state.h"
#include "records/play_tracker.h"
#include "records/qt/attempt_counts.h"
#include "records/qt/level_list_dialog.h"
#include "records/qt/resume_play.h"
#include "records/run_in_place.h"
#include "screens/qt/main_window.h"
#include "screens/qt/qt_view.h"
#include "screens/qt/start_up.h"

namespace {

// The translators' context of this file's words.
struct RecordsDeskTexts {
    Q_DECLARE_TR_FUNCTIONS(RecordsDesk)
};

// The fewest moves and the shortest time, which may be two wins.
std::optional<std::pair<int, std::int64_t>> bestOf(const LevelRecord& r, Aid aid)
{
    // A level's first win fills both measures at once (RecordsBook::won), and later wins may part
    // them. Wins of 30 moves in 900 ticks and then 34 moves in 700 ticks give the pair (30, 700).
    const std::optional<BestWin>& moves = r.bestOf(aid, Measure::Moves);
    const std::optional<BestWin>& time = r.bestOf(aid, Measure::Time);
    if (!moves || !time) return std::nullopt;
    return std::make_pair(moves->moves, time->ticks);
}

// A run written to a file of the system's temporary folder, removed with it.
std::unique_ptr<QTemporaryFile> temporaryCopy(const std::string& run)
{
    auto copy = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("brimvale-watch-XXXXXX.script")));
    const QByteArray bytes = QByteArray::fromStdString(run);
    // Flushed because another process reads the file while this object still holds it open. On a
    // failure the null return destroys the object, and the file with it.
    if (!copy->open() || copy->write(bytes) != bytes.size() || !copy->flush()) return nullptr;
    return copy;
}

}  // namespace

// The members are unmade in the reverse of the header's order, so storage_ finishes its queue
// before lock_ lets the folder go. With lock_ declared below storage_, a second game could begin
// to write during this one's last writes.
RecordsDesk::RecordsDesk(QtView& view, const QString& folder, std::function<Moment()> clock)
    : view_(view), folder_(folder), lock_(folder), files_(folder), storage_(files_), book_(storage_, std::move(clock))
{
    launch = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    // Said from the game's thread, once the write that failed is told of.
    storage_.failed = [this] { QMetaObject::invokeMethod(this, &RecordsDesk::showNotices, Qt::QueuedConnection); };
    book_.load(lock_.keptElsewhere() ? RecordsBook::Keeper::AnotherGame : RecordsBook::Keeper::ThisGame);
    if (const SetRecord* last = book_.lastSet()) view_.dialogStart = QString::fromStdString(last->path);
    addMenus();
    counts_ = new AttemptCounts;
    MainWindow& main = view_.mainWindow();
    main.addStatusLine(counts_, [counts = counts_](int zoom) { return counts->heightAt(zoom); });
    counts_->setZoom(main.zoom());
    QObject::connect(&main, &MainWindow::boardZoomed, counts_, &AttemptCounts::setZoom);
    // Notices that load left above wait for the event loop, as the game is still being set up
    // here.
    QTimer::singleShot(0, this, &RecordsDesk::showNotices);
}

// Defined here, where PlayTracker and QTemporaryFile are complete types, as their unique_ptrs
// need; the header only declares them.
RecordsDesk::~RecordsDesk() = default;

// Must come before startGame, helpLog and refreshCounts, which use tracker_ without a null check.
// A second call destroys the first tracker, and references to it handed out earlier end with it.
PlayTracker& RecordsDesk::track(View& view, RandomSource& random, const std::string& version)
{
    tracker_ = std::make_unique<PlayTracker>(book_, view, random, version);
    tracker_->afterEvent = [this] { refreshCounts(); };
    // Put off to the event loop, so that no box is made inside the tracker's own call.
    tracker_->changed = [this] { QTimer::singleShot(0, this, &RecordsDesk::showNotices); };
    return *tracker_;
}

void RecordsDesk::drive(GameInput& game)
{
    game_ = &game;
}

HelpLog& RecordsDesk::helpLog()
{
    return *tracker_;
}

bool RecordsDesk::startGame(const StartRequest& request)
{
    const SetRecord* last = book_.lastSet();
    const bool resumable = last && QFileInfo(QString::fromStdString(last->path)).isFile();
    // The ordinary start serves when the command line names a file, when nothing was played yet,
    // and when the last set's file is gone. The :: is needed, since this method's name hides the
    // free function.
    if (!request.file.isEmpty() || !resumable) return ::startGame(view_, *game_, request);
    // A level on the command line is played in the set played last.
    if (request.level) return ::startGame(view_, *game_, {QString::fromStdString(last->path), request.level});
    // A copy, because opening a set makes the book erase and insert in the list that `last` points
    // into (RecordsBook::setOpened).
    const SetRecord set = *last;
    return resumeSet(view_, *game_, *tracker_, set, ResumeFrom::StartUp);
}

void RecordsDesk::addMenus()
{
    MainWindow& main = view_.mainWindow();
    QMenu* file = main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    auto* before = file->findChild<QAction*>(QStringLiteral("mnuPass"));
    QMenu* recent = new QMenu(RecordsDeskTexts::tr("Open Recent"), file);
    recent->setObjectName(QStringLiteral("mnuRecent"));
    file->insertMenu(before, recent);
    // Filled again at each opening, as play reorders the sets and files may come or go meanwhile.
    QObject::connect(recent, &QMenu::aboutToShow, recent, [this, recent] { fillRecentMenu(recent); });
    fillRecentMenu(recent);

    auto* levels = new QAction(RecordsDeskTexts::tr("Levels..."), file);
    levels->setObjectName(QStringLiteral("mnuLevels"));
    levels->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    file->insertAction(file->findChild<QAction*>(QStringLiteral("mnuReset")), levels);
    QObject::connect(levels, &QAction::triggered, this, &RecordsDesk::showLevelList);
}

void RecordsDesk::fillRecentMenu(QMenu* menu)
{
    menu->clear();
    const std::vector<const SetRecord*> sets = book_.recentSets();
    if (sets.empty()) menu->addAction(RecordsDeskTexts::tr("No level sets played yet"))->setEnabled(false);
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const SetRecord& s = *sets[k];
        const QString path = QString::fromStdString(s.path);
        const bool there = QFileInfo(path).isFile();
        const QString counts = there ? RecordsDeskTexts::tr("%1 of %2 solved").arg(book_.solvedCount(s)).arg(s.levels.size())
                                     : RecordsDeskTexts::tr("missing");
        // A doubled & shows as one, while the single one makes the number the key to press. Name
        // and counts go in by one arg call, so a "%3" in a file name stays text. A third set
        // "A&B.txt" with 4 of 10 solved gives "&3 A&&B.txt (4 of 10 solved)".
        QAction* action = menu->addAction(
            QStringLiteral("&%1 %2 (%3)").arg(k + 1).arg(QFileInfo(path).fileName().replace('&', "&&"), counts));
        action->setObjectName(QStringLiteral("recent%1").arg(k + 1));
        action->setToolTip(path);
        action->setStatusTip(path);
        action->setEnabled(there);
        // The action keeps a place in the list and not a pointer, since the book's records move as
        // sets are opened; openRecent looks the place up anew.
        const int index = static_cast<int>(k);
        QObject::connect(action, &QAction::triggered, this, [this, index] { openRecent(index); });
    }
    menu->setToolTipsVisible(true);
}

void RecordsDesk::openRecent(int index)
{
    const std::vector<const SetRecord*> sets = book_.recentSets();
    if (index < 0 || index >= static_cast<int>(sets.size()) || !game_) return;
    const SetRecord set = *sets[static_cast<std::size_t>(index)];
    resumeSet(view_, *game_, *tracker_, set, ResumeFrom::Open);
    refreshCounts();
}

void RecordsDesk::showLevelList()
{
    if (!game_) return;
    const GameState& g = game_->state();
    if (g.numlevels == 0 || g.ended || !g.windows.form1Visible || !g.windows.form1Enabled) return;
    MainWindow& main = view_.mainWindow();
    const int zoom = main.zoom();
    flush();  // the best run of a win a moment ago, to watch
    LevelListDialog dialog(levelListData(g, book_, LevelListDialog::cellPixels(zoom), folder_), zoom, &main);
    // The world waits while the player looks at the list.
    view_.deliverTimerTicks(false);
    dialog.exec();
    view_.deliverTimerTicks(true);
    if (dialog.chosenLevel()) playLevel(dialog.chosenLevel());
    else if (!dialog.chosenRun().isEmpty())
        watch(dialog.chosenRun());
}

void RecordsDesk::watch(const QString& run)
{
    // The run is launched from its own path when no set is current, the file cannot be opened,
    // runMovedTo gives nothing, or the copy cannot be written.
    QString shown = run;
    QFile file(run);
    const SetRecord* set = book_.currentSet();
    if (set && file.open(QIODevice::ReadOnly)) {
        // The set was renamed, or the level moved in it, since the win: a
        // copy of the run plays it where it is now (kept until the next Watch).
        if (const std::optional<std::string> moved =
                runMovedTo(file.readAll().toStdString(), game_->state().levelfile, set->levels)) {
            // Written at once, beside the queue: the queue's failures are the
            // records' to tell. Where another game keeps the records, nothing
            // is written in their folder: the copy is a file of this game's own.
            const std::string entry = "watch.script";
            if (lock_.keptElsewhere()) {
                if (std::unique_ptr<QTemporaryFile> copy = temporaryCopy(*moved)) {
                    // The name is taken before the move empties `copy`. Assigning to watchCopy_
                    // deletes the copy of the Watch before, and the member keeps this one on disk
                    // for the program launched below.
                    shown = copy->fileName();
                    watchCopy_ = std::move(copy);
                }
            } else if (!files_.write(entry, *moved)) {
                // write gives back the text of a failure, so this is reached when there was none.
                shown = QDir(folder_).filePath(QString::fromStdString(entry));
            }
        }
    }
    launch(QApplication::applicationFilePath(), {QStringLiteral("--replay"), shown});
}

void RecordsDesk::playLevel(int level)
{
    const GameState& g = game_->state();
    if (level < 1 || level > g.numlevels) return;
    // As Password: the answer is typed for the player.
    view_.answerInputBox(QString::fromStdString(g.levelrows[level].name));
    // Comes after the answer is given, since this command is what asks for it. Password goes by
    // name, so a name that an earlier level shares leads to that level instead.
    game_->menu(MenuCommand::Password);
    refreshCounts();
}

void RecordsDesk::refreshCounts()
{
    const Attempt& a = tracker_->attempt();
    CountsInfo info;
    info.moves = a.moves;
    info.ticks = a.ticks;
    if (const LevelRecord* r = a.active ? book_.level(a.levelDigest) : nullptr) {
        info.best = bestOf(*r, Aid::Unaided);
        const auto helped = bestOf(*r, Aid::Allowed);
        // An unaided win is entered among the Allowed bests too, so the two differ only where a
        // helped win did better or stands alone. With 40 moves unaided and 35 with help, both are
        // shown.
        if (helped && helped != info.best) info.bestWithHelp = helped;
    }
    counts_->setInfo(info);
}

void RecordsDesk::showNotices()
{
    // takeNotices empties the book's list, so a notice gets one box even when several calls of
    // this were queued.
    for (const Message& notice : book_.takeNotices()) {
        const QString text = translated(notice);
        std::fprintf(stderr, "brimvale: %s\n", qPrintable(text));
        // Not modal: play goes on behind it.
        auto* box = new QMessageBox(QMessageBox::Warning, RecordsDeskTexts::tr("Brimvale: Records"), text, QMessageBox::Ok,
                                    &view_.mainWindow());
        box->setObjectName(QStringLiteral("recordsNotice"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    }
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records in the real windows: the level list's rows and locked levels,
// playing from it, Next Unsolved and Watch, Continue at start-up (and not
// when a file is given), Open Recent, the status bar's counts, a notice for
// a store that cannot be read, the file dialog of the very first start, and
// a second game on the same records, which reads them and writes nothing.
// Every test keeps its records in a folder of its own, under a home of its
// own (main below).
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <sstream>
#include <unistd.h>

#include "game/game_events.h"
#include "records/play_tracker.h"
#include "records/qt/attempt_counts.h"
#include "records/qt/level_list_dialog.h"
#include "records/qt/records_desk.h"
#include "records/qt/records_lock.h"
#include "records/records_format.h"
#include "replay/script_file.h"
#include "screens/qt/level_file_dialog.h"
#include "screens/qt/level_set_folder.h"
#include "screens/qt/main_window.h"
#include "screens/qt/start_up.h"
#include "tests/qt/qt_test_support.h"

namespace {

// The character at (7,7) and the exit right beside it: one key wins.
TestLevel oneStep(const std::string& name)
{
    return {"", name, {{112, "18"}, {113, "17"}}, {}};
}
const std::vector<TestLevel> kThree = {oneStep("Alpha"), oneStep("Beta"), oneStep("Gamma")};

// A game in the real windows with the records between them and the game,
// kept in `folder`. The timers' ticks are held: the test delivers them.
struct RecordsGame {
    QtView view;
    ClockRandom random;
    RecordsDesk desk;
    PlayTracker& tracker;
    Game game;
    GameInput& input;
    QStringList files;
    QString dialogStart;
    int dialogs = 0;
    QStringList launched;

    explicit RecordsGame(const QString& folder)
        : desk(view, folder, [] { return Moment{1798735200}; }),
          tracker(desk.track(view, random, "1.0")),
          game(tracker.view(), tracker.random()),
          input(tracker.input(game))
    {
        view.chooseFile = [this](QWidget*, const QString& start, const QStringList&) {
            ++dialogs;
            dialogStart = start;
            return files.isEmpty() ? QString() : files.takeFirst();
        };
        view.drive(input);
        desk.drive(input);
        view.deliverTimerTicks(false);
        desk.launch = [this](const QString&, const QStringList& arguments) {
            launched = arguments;
            return true;
        };
    }
    const GameState& state() const { return game.state(); }
    // A key that wins: the box that says so is closed.
    void win()
    {
        answerNextBox();
        input.key(kKeyRight);
    }
};

struct Folders {
    QTemporaryDir dir;
    QString records() const { return dir.filePath(QStringLiteral("records")); }
    QString set(const QString& name, const std::vector<TestLevel>& levels) const
    {
        const QString path = dir.filePath(name);
        writeLevelSet(path, levels);
        return path;
    }
};

// Runs `inside` on the level list once it is open, then closes it unless
// `inside` did; opens it as Ctrl+L does.
void withLevelList(RecordsGame& g, const std::function<void(LevelListDialog*)>& inside)
{
    bool seen = false;
    answerNextBox([&](QWidget* box) {
        auto* list = qobject_cast<LevelListDialog*>(box);
        QVERIFY(list);
        seen = true;
        inside(list);
    }, false);
    QAction* levels = g.view.mainWindow().findChild<QAction*>(QStringLiteral("mnuLevels"));
    QVERIFY(levels);
    QCOMPARE(levels->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    levels->trigger();
    QVERIFY(seen);
}

QTreeWidget* treeOf(LevelListDialog* list)
{
    return list->findChild<QTreeWidget*>(QStringLiteral("levelTree"));
}

// Every file under `folder`, with its bytes.
std::map<QString, QByteArray> filesIn(const QString& folder)
{
    std::map<QString, QByteArray> out;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) out[file.fileName()] = file.readAll();
    }
    return out;
}

// The notices of the records shown so far, after the events that show them.
QStringList noticesOf(RecordsGame& g)
{
    QCoreApplication::processEvents();
    QStringList texts;
    for (QMessageBox* box : g.view.mainWindow().findChildren<QMessageBox*>(QStringLiteral("recordsNotice")))
        texts << box->text();
    return texts;
}

const QString kKeptElsewhere =
    QStringLiteral("Another Brimvale is keeping your records, so what you play in this game is not recorded.");

}  // namespace

class RecordsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void levelListShowsReachedLevelsAndLocksTheRest();
    void levelListPlaysTheChosenLevelWithTheKeyboard();
    void nextUnsolvedAndWatch();
    void watchPlaysTheRunWhereItsLevelIsNow();
    void aWinInTheWindowLeavesARunThatReplaysToTheWin();
    void continueAtStartUpWithTheKeysOfThatLevel();
    void noContinueWhenTheCommandLineNamesASet();
    void openRecentListsTheSetsPlayedAndResumesOne();
    void statusBarCountsTheAttemptAndShowsTheBest();
    void anUnreadableStoreIsKeptAsideAndSaidOnce();
    void aFolderThatCannotBeWrittenIsSaidOnceAndPlayGoesOn();
    void theFirstDialogSelectsTheGamesOwnSet();
    void aSecondGameReadsTheRecordsAndWritesNothing();
    void aLockLeftByAGameThatCrashedIsTakenOver();
};

void RecordsWindowsTest::levelListShowsReachedLevelsAndLocksTheRest()
{
    Folders f;
    RecordsGame g(f.records());
    g.files << f.set("three.txt", kThree);
    QVERIFY(g.desk.startGame({}));
    g.win();
    QCOMPARE(g.state().curlevel, 2);
    withLevelList(g, [](LevelListDialog* list) {
        QCOMPARE(list->findChild<QLabel*>(QStringLiteral("levelListTitle"))->text(),
                 QStringLiteral("three.txt: 1 of 3 solved"));
        QTreeWidget* tree = treeOf(list);
        QCOMPARE(tree->topLevelItemCount(), 3);
        const QTreeWidgetItem* alpha = tree->topLevelItem(0);
        QCOMPARE(alpha->text(0), QStringLiteral("1"));
        QCOMPARE(alpha->text(1), QStringLiteral("Alpha"));
        QCOMPARE(alpha->text(2), QStringLiteral("\u2713"));
        QCOMPARE(alpha->text(3), QStringLiteral("1"));
        QCOMPARE(alpha->text(4), QStringLiteral("0:00.0"));
        QVERIFY(!alpha->icon(1).isNull());
        // The level in play: reached, not solved, current.
        const QTreeWidgetItem* beta = tree->topLevelItem(1);
        QCOMPARE(beta->text(1), QStringLiteral("Beta"));
        QCOMPARE(beta->text(2), QString());
        QCOMPARE(tree->currentItem(), beta);
        // Not reached: its number alone, and it cannot be chosen.
        const QTreeWidgetItem* gamma = tree->topLevelItem(2);
        QCOMPARE(gamma->text(0), QStringLiteral("3"));
        QCOMPARE(gamma->text(1), QString());
        QVERIFY(gamma->icon(1).isNull());
        QVERIFY(!(gamma->flags() & Qt::ItemIsEnabled));
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(tree->currentItem(), beta);
    });
    QCOMPARE(g.state().curlevel, 2);
    // A long name shows whole beside its picture.
    for (const int zoom : {1}) {
        LevelListData data = levelListData(g.state(), g.desk.book(), LevelListDialog::cellPixels(zoom), {});
        const QString name = QStringLiteral("Crossing the Long Bridge over the Lava");
        data.rows[0].name = name;
        LevelListDialog list(data, zoom);
        list.show();
        QTreeWidget* tree = treeOf(&list);
        QFont bold = tree->font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(name) + tree->iconSize().width();
        QVERIFY2(tree->header()->sectionSize(1) > needed, qPrintable(QString::number(zoom)));
        QVERIFY(tree->iconSize().width() >= 45 * zoom / 2);
    }
}

void RecordsWindowsTest::levelListPlaysTheChosenLevelWithTheKeyboard()
{
    Folders f;
    RecordsGame g(f.records());
    g.files << f.set("three.txt", kThree);
    QVERIFY(g.desk.startGame({}));
    g.win();
    g.win();
    QCOMPARE(g.state().curlevel, 3);
    withLevelList(g, [](LevelListDialog* list) {
        QTreeWidget* tree = treeOf(list);
        QTest::keyClick(tree, Qt::Key_Up);
        QTest::keyClick(tree, Qt::Key_Up);
        QTest::keyClick(tree, Qt::Key_Return);
    });
    QCOMPARE(g.state().curlevel, 1);
    QCOMPARE(g.state().windows.caption, std::string("Alpha"));
    // Escape closes it and changes nothing.
    withLevelList(g, [](LevelListDialog* list) { QTest::keyClick(treeOf(list), Qt::Key_Escape); });
    QCOMPARE(g.state().curlevel, 1);
}

void RecordsWindowsTest::nextUnsolvedAndWatch()
{
    Folders f;
    RecordsGame g(f.records());
    g.files << f.set("three.txt", kThree);
    QVERIFY(g.desk.startGame({}));
    g.win();
    g.win();  // Alpha and Beta solved; Gamma in play, not solved
    withLevelList(g, [](LevelListDialog* list) {
        QTreeWidget* tree = treeOf(list);
        tree->setCurrentItem(tree->topLevelItem(0));
        QTest::keyClick(tree, Qt::Key_Return);
    });
    QCOMPARE(g.state().curlevel, 1);
    withLevelList(g, [](LevelListDialog* list) {
        auto* next = list->findChild<QPushButton*>(QStringLiteral("nextUnsolvedButton"));
        QVERIFY(next->isEnabled());
        next->click();
    });
    QCOMPARE(g.state().curlevel, 3);
    // Watch plays the best run of the level chosen, in a window of its own.
    withLevelList(g, [](LevelListDialog* list) {
        auto* watch = list->findChild<QPushButton*>(QStringLiteral("watchButton"));
        QVERIFY(!watch->isEnabled());  // Gamma has no best
        QTreeWidget* tree = treeOf(list);
        tree->setCurrentItem(tree->topLevelItem(1));
        QVERIFY(watch->isEnabled());
        watch->click();
    });
    QCOMPARE(g.launched.size(), 2);
    QCOMPARE(g.launched[0], QStringLiteral("--replay"));
    QVERIFY(g.launched[1].startsWith(f.records() + QStringLiteral("/best/")));
    QCOMPARE(g.state().curlevel, 3);
}

void RecordsWindowsTest::watchPlaysTheRunWhereItsLevelIsNow()
{
    // The records follow a level into a renamed file and to another place
    // in it, and so does Watch: its run opens the set as it is now, where
    // the run as it was won would find no file, or another level.
    Folders f;
    const QString three = f.set("three.txt", kThree);
    RecordsGame g(f.records());
    g.files << three;
    QVERIFY(g.desk.startGame({}));
    g.win();
    g.win();  // Alpha and Beta solved
    QVERIFY(QFile::remove(three));
    const QString moved = f.set("moved.txt", {oneStep("Beta"), oneStep("Gamma"), oneStep("Alpha"), oneStep("Delta")});
    g.files << moved;
    g.input.menu(MenuCommand::Open);
    QCOMPARE(g.state().levelfile, moved.toStdString());
    for (const int level : {1, 3}) {
        g.launched.clear();
        withLevelList(g, [level](LevelListDialog* list) {
            QTreeWidget* tree = treeOf(list);
            tree->setCurrentItem(tree->topLevelItem(level - 1));
            list->findChild<QPushButton*>(QStringLiteral("watchButton"))->click();
        });
        QCOMPARE(g.launched.size(), 2);
        std::ostringstream transcript, said;
        QCOMPARE(runScriptFile(g.launched[1].toStdString(), transcript, said), 0);
        QVERIFY2(transcript.str().find("caption \"" + std::string(level == 1 ? "Beta" : "Alpha") + "\"") !=
                     std::string::npos,
                 transcript.str().c_str());
        QVERIFY2(transcript.str().find("\"You beat the level! Cool!\"") != std::string::npos,
                 transcript.str().c_str());
    }
}

void RecordsWindowsTest::aWinInTheWindowLeavesARunThatReplaysToTheWin()
{
    Folders f;
    RecordsGame g(f.records());
    g.files << f.set("three.txt", kThree);
    QVERIFY(g.desk.startGame({}));
    g.input.worldTick();
    g.input.holdTick();
    g.input.key(kKeySpace);  // no gun to fire: a move all the same
    g.input.worldTick();
    g.win();
    const LevelRecord* alpha = g.desk.book().level(g.desk.book().lastSet()->levels[0]);
    QVERIFY(alpha);
    const auto& best = alpha->bestOf(Aid::Unaided, Measure::Moves);
    QVERIFY(best);
    QCOMPARE(best->moves, 2);
    QCOMPARE(best->ticks, std::int64_t{2});
    const QString run = QDir(f.records()).filePath(QString::fromStdString(best->run));
    g.desk.flush();
    QVERIFY(QFileInfo::exists(run));
    std::ostringstream out, err;
    QCOMPARE(runScriptFile(run.toStdString(), out, err), 0);
    QVERIFY(out.str().find("message plain \"Brimvale!\" \"You beat the level! Cool!\"") != std::string::npos);
}

void RecordsWindowsTest::continueAtStartUpWithTheKeysOfThatLevel()
{
    Folders f;
    const QString set = f.set("three.txt", kThree);
    {
        RecordsGame g(f.records());
        g.files << set;
        QVERIFY(g.desk.startGame({}));
        g.input.holdKeys({2, 0, 1});
        g.win();
        QCOMPARE(g.state().curlevel, 2);
        g.input.holdKeys({5, 5, 5});  // picked up on level 2 after it was entered
    }
    RecordsGame next(f.records());
    QVERIFY(next.desk.startGame({}));
    QCOMPARE(next.dialogs, 0);
    QCOMPARE(next.state().curlevel, 2);
    QCOMPARE(next.state().keys, (std::array<int, 3>{2, 0, 1}));
    QVERIFY(next.view.mainWindow().isVisible());
    // Resuming is no attempt at level 1.
    const SetRecord& played = *next.desk.book().lastSet();
    QCOMPARE(next.desk.book().level(played.levels[0])->attempts, 1);
    QCOMPARE(next.desk.book().level(played.levels[1])->attempts, 2);
    QCOMPARE(next.tracker.attempt().keys, (std::array<int, 3>{2, 0, 1}));
}

void RecordsWindowsTest::noContinueWhenTheCommandLineNamesASet()
{
    Folders f;
    const QString first = f.set("three.txt", kThree);
    const QString other = f.set("other.txt", {oneStep("One"), oneStep("Two")});
    {
        RecordsGame g(f.records());
        g.files << first;
        QVERIFY(g.desk.startGame({}));
        g.win();
    }
    {
        RecordsGame g(f.records());
        QVERIFY(g.desk.startGame({other, std::nullopt}));
        QCOMPARE(g.state().levelfile, other.toStdString());
        QCOMPARE(g.state().curlevel, 1);
    }
    {
        // A level alone: played in the set played last.
        RecordsGame g(f.records());
        answerNextBox();  // other.txt has no level 3: said, and play starts at level 1
        QVERIFY(g.desk.startGame({QString(), QStringLiteral("3")}));
        QCOMPARE(g.state().levelfile, other.toStdString());
        QCOMPARE(g.state().curlevel, 1);
    }
    // The set played last gone: the dialog asks, on the game's own set.
    QFile::remove(other);
    RecordsGame g(f.records());
    g.files << first;
    QVERIFY(g.desk.startGame({}));
    QCOMPARE(g.dialogs, 1);
}

void RecordsWindowsTest::openRecentListsTheSetsPlayedAndResumesOne()
{
    Folders f;
    const QString three = f.set("three.txt", kThree);
    const QString two = f.set("two & more.txt", {oneStep("One"), oneStep("Two")});
    RecordsGame g(f.records());
    g.files << three;
    QVERIFY(g.desk.startGame({}));
    g.win();
    g.win();
    g.files << two;
    g.input.menu(MenuCommand::Open);
    QCOMPARE(g.state().levelfile, two.toStdString());

    auto* recent = g.view.mainWindow().findChild<QMenu*>(QStringLiteral("mnuRecent"));
    QVERIFY(recent);
    g.desk.fillRecentMenu(recent);
    const QList<QAction*> items = recent->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QStringLiteral("&1 two && more.txt (0 of 2 solved)"));
    QCOMPARE(items[1]->text(), QStringLiteral("&2 three.txt (2 of 3 solved)"));
    QCOMPARE(items[1]->toolTip(), three);
    // Chosen: three.txt again, at the level it was left, with no dialog.
    const int dialogs = g.dialogs;
    items[1]->trigger();
    QCOMPARE(g.dialogs, dialogs);
    QCOMPARE(g.state().levelfile, three.toStdString());
    QCOMPARE(g.state().curlevel, 3);
    // A set whose file is gone is listed, but cannot be chosen.
    QFile::remove(two);
    g.desk.fillRecentMenu(recent);
    QCOMPARE(recent->actions()[1]->text(), QStringLiteral("&2 two && more.txt (missing)"));
    QVERIFY(!recent->actions()[1]->isEnabled());
}

void RecordsWindowsTest::statusBarCountsTheAttemptAndShowsTheBest()
{
    Folders f;
    RecordsGame g(f.records());
    g.files << f.set("three.txt", {{"", "Walk", {{112, "18"}, {114, "17"}}, {}}, oneStep("Next")});
    QVERIFY(g.desk.startGame({}));
    auto* counts = g.view.mainWindow().findChild<AttemptCounts*>(QStringLiteral("AttemptCounts"));
    QVERIFY(counts);
    QCOMPARE(counts->attemptText(), QStringLiteral("0 moves 0:00.0"));
    QCOMPARE(counts->bestText(), QStringLiteral("no best yet"));
    // Through the window, as the player presses them.
    QTest::keyClick(&g.view.mainWindow(), Qt::Key_Right);
    for (int k = 0; k < 14; ++k) g.input.worldTick();
    QCOMPARE(counts->attemptText(), QStringLiteral("1 move 0:01.0"));
    // The box that says the level is won shows over the counts of the win.
    QString countsAtTheWin;
    answerNextBox([&](QWidget*) { countsAtTheWin = counts->attemptText(); });
    QTest::keyClick(&g.view.mainWindow(), Qt::Key_Right);
    QCOMPARE(countsAtTheWin, QStringLiteral("2 moves 0:01.0"));
    // The next level: a new attempt. Back on Walk, its best shows.
    QCOMPARE(counts->attemptText(), QStringLiteral("0 moves 0:00.0"));
    g.view.answerInputBox(QStringLiteral("Walk"));
    g.input.menu(MenuCommand::Password);
    QCOMPARE(counts->bestText(), QStringLiteral("best 2 0:01.0"));
    g.tracker.helpUsed(HelpKind::Undo);
    g.input.key(kKeyRight);
    g.win();
    g.view.answerInputBox(QStringLiteral("Walk"));
    g.input.menu(MenuCommand::Password);
    // Quicker with help: shown beside the best without.
    QCOMPARE(counts->bestText(), QStringLiteral("best 2 0:01.0, 2 0:00.0 with help"));
    // It follows the board's zoom, and grows with it.
    const int height = counts->sizeHint().height();
    g.view.mainWindow().setZoom(3);
    QVERIFY(counts->sizeHint().height() > 2 * height);
}

void RecordsWindowsTest::anUnreadableStoreIsKeptAsideAndSaidOnce()
{
    Folders f;
    QDir().mkpath(f.records());
    QFile file(QDir(f.records()).filePath(QStringLiteral("records.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("brimvale-records 1\nnonsense\n");
    file.close();
    RecordsGame g(f.records());
    QMessageBox* notice = nullptr;
    QVERIFY(waitUntil([&] {
        notice = g.view.mainWindow().findChild<QMessageBox*>(QStringLiteral("recordsNotice"));
        return notice != nullptr;
    }));
    QVERIFY(!notice->isModal());
    QVERIFY(notice->text().contains(QStringLiteral("records-unreadable-2026-12-31-164000.txt")));
    QVERIFY(QFileInfo::exists(QDir(f.records()).filePath(QStringLiteral("records-unreadable-2026-12-31-164000.txt"))));
    notice->close();
    // Play goes on, and writes a new store.
    g.files << f.set("three.txt", kThree);
    QVERIFY(g.desk.startGame({}));
    g.desk.flush();
    QVERIFY(QFileInfo::exists(QDir(f.records()).filePath(QStringLiteral("records.txt"))));
    QCoreApplication::processEvents();
    QVERIFY(!g.view.mainWindow().findChild<QMessageBox*>(QStringLiteral("recordsNotice")));
}

void RecordsWindowsTest::aFolderThatCannotBeWrittenIsSaidOnceAndPlayGoesOn()
{
    Folders f;
    // A folder inside a file cannot be made, whoever runs the game.
    const QString blocked = f.set("a file.txt", {}) + QStringLiteral("/records");
    RecordsGame g(blocked);
    g.files << f.set("three.txt", kThree);
    QVERIFY(g.desk.startGame({}));
    g.win();
    g.win();
    QCOMPARE(g.state().curlevel, 3);
    int notices = 0;
    QVERIFY(waitUntil([&] {
        notices = static_cast<int>(g.view.mainWindow().findChildren<QMessageBox*>(QStringLiteral("recordsNotice")).size());
        return notices > 0;
    }));
    QCoreApplication::processEvents();
    QCOMPARE(g.view.mainWindow().findChildren<QMessageBox*>(QStringLiteral("recordsNotice")).size(), 1);
    QVERIFY(g.view.mainWindow().findChild<QMessageBox*>(QStringLiteral("recordsNotice"))->text().contains(
        QStringLiteral("cannot be made")));
    // What was played is still counted in this game.
    QCOMPARE(g.desk.book().solvedCount(*g.desk.book().lastSet()), 2);
}

void RecordsWindowsTest::theFirstDialogSelectsTheGamesOwnSet()
{
    Folders f;
    RecordsGame g(f.records());
    g.files << f.set("three.txt", kThree);
    QVERIFY(g.desk.startGame({}));
    const QString own = QDir(levelSetFolder(QCoreApplication::applicationDirPath())).filePath("Brimvale.txt");
    QVERIFY2(QFileInfo::exists(own), qPrintable(own));
    QCOMPARE(g.dialogStart, own);
    // The real dialog opens in its folder with it selected.
    QStringList selected;
    QString folder;
    answerNextBox([&](QWidget* box) {
        auto* dialog = qobject_cast<QFileDialog*>(box);
        QVERIFY(dialog);
        // The dialog reads its folder in the background before it selects.
        waitUntil([&] { return !dialog->selectedFiles().isEmpty(); }, 3000);
        selected = dialog->selectedFiles();
        folder = dialog->directory().absolutePath();
    }, false);
    QCOMPARE(chooseLevelFile(nullptr, own, {QStringLiteral("Text files (*.txt)")}), QString());
    QCOMPARE(selected, QStringList{own});
    QCOMPARE(folder, QFileInfo(own).absolutePath());
}

void RecordsWindowsTest::aSecondGameReadsTheRecordsAndWritesNothing()
{
    // Each game writes the records back whole: were both to write, the one
    // that wrote last would drop what the other recorded, and a run one no
    // longer needs may be the other's best.
    Folders f;
    const QString three = f.set("three.txt", kThree);
    auto first = std::make_unique<RecordsGame>(f.records());
    first->files << three;
    QVERIFY(first->desk.startGame({}));
    first->input.key(kKeySpace);
    first->win();  // Alpha in two moves
    first->desk.flush();
    QVERIFY(noticesOf(*first).isEmpty());
    const std::map<QString, QByteArray> kept = filesIn(f.records());
    QVERIFY(kept.count(QDir(f.records()).filePath(QStringLiteral("records.lock"))));

    auto second = std::make_unique<RecordsGame>(f.records());
    QCOMPARE(noticesOf(*second), QStringList{kKeptElsewhere});
    for (QMessageBox* box : second->view.mainWindow().findChildren<QMessageBox*>(QStringLiteral("recordsNotice")))
        box->close();
    // Continue, from what it read.
    QVERIFY(second->desk.startGame({}));
    QCOMPARE(second->dialogs, 0);
    QCOMPARE(second->state().curlevel, 2);
    second->win();  // Beta
    // The same set at another path: Watch plays a copy of the first game's
    // best run that opens it there, written outside the records' folder.
    const QString again = f.set("again.txt", kThree);
    second->files << again;
    second->input.menu(MenuCommand::Open);
    QCOMPARE(second->state().levelfile, again.toStdString());
    QCOMPARE(second->state().curlevel, 1);
    withLevelList(*second, [](LevelListDialog* list) {
        treeOf(list)->setCurrentItem(treeOf(list)->topLevelItem(0));
        list->findChild<QPushButton*>(QStringLiteral("watchButton"))->click();
    });
    QCOMPARE(second->launched.size(), 2);
    QVERIFY(!second->launched[1].startsWith(f.records()));
    std::ostringstream transcript, said;
    QCOMPARE(runScriptFile(second->launched[1].toStdString(), transcript, said), 0);
    QVERIFY2(transcript.str().find("\"You beat the level! Cool!\"") != std::string::npos, transcript.str().c_str());
    second->win();  // Alpha in one move: a better best, followed in this game
    const std::string alpha = second->desk.book().lastSet()->levels[0];
    QCOMPARE(second->desk.book().level(alpha)->bestOf(Aid::Unaided, Measure::Moves)->moves, 1);
    second->desk.flush();
    QCOMPARE(filesIn(f.records()), kept);
    QCOMPARE(noticesOf(*second), QStringList{});

    // The first game's records survive, and it goes on keeping them.
    first->win();  // Beta
    first->desk.flush();
    {
        QFile file(QDir(f.records()).filePath(QStringLiteral("records.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const RecordsRead read = readRecords(file.readAll().toStdString());
        QVERIFY2(read.ok, read.problem.english().c_str());
        const LevelRecord& a = read.store.levels.at(alpha);
        QCOMPARE(a.wins, 1);
        const BestWin& best = *a.bestOf(Aid::Unaided, Measure::Moves);
        QCOMPARE(best.moves, 2);
        QVERIFY(QFileInfo::exists(QDir(f.records()).filePath(QString::fromStdString(best.run))));
        QCOMPARE(read.store.sets.size(), std::size_t{1});
        QCOMPARE(read.store.sets[0].level, 3);
    }

    // Once the first game ends, the next to start keeps them, though the
    // second still runs.
    first.reset();
    RecordsGame third(f.records());
    QCOMPARE(noticesOf(third), QStringList{});
    QVERIFY(third.desk.startGame({}));
    QCOMPARE(third.state().curlevel, 3);  // Continue: a second attempt at Gamma, written
    third.desk.flush();
    const std::string gamma = third.desk.book().lastSet()->levels[2];
    QCOMPARE(third.desk.book().level(gamma)->attempts, 2);
    RecordsGame fourth(f.records());
    QCOMPARE(noticesOf(fourth), QStringList{kKeptElsewhere});
    QCOMPARE(fourth.desk.book().level(gamma)->attempts, 2);
}

void RecordsWindowsTest::aLockLeftByAGameThatCrashedIsTakenOver()
{
    Folders f;
    // Another program holds the lock, as a game does while it runs (main below).
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-records-lock"), f.records()});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAll(), QByteArray("held\n"));
    // However long it has held it: a game runs for hours.
    const QString lockFile = QDir(f.records()).filePath(QStringLiteral("records.lock"));
    {
        QFile file(lockFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
    }
    {
        RecordsGame g(f.records());
        QCOMPARE(noticesOf(g), QStringList{kKeptElsewhere});
    }
    // It crashes: killed, its lock is left behind.
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo::exists(lockFile));
    RecordsGame g(f.records());
    QCOMPARE(noticesOf(g), QStringList{});
    g.files << f.set("three.txt", kThree);
    QVERIFY(g.desk.startGame({}));
    g.win();
    QCOMPARE(g.state().curlevel, 2);
    g.desk.flush();
    QVERIFY(QFileInfo::exists(QDir(f.records()).filePath(QStringLiteral("records.txt"))));
    QVERIFY(RecordsLock(f.records()).keptElsewhere());
    QCOMPARE(noticesOf(g), QStringList{});  // nor once it has written them
}

// A home of its own for the whole suite, before Qt looks for any folder.
// With --hold-records-lock FOLDER it holds the records' lock of FOLDER until
// it is killed, as a game that is running does.
int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--hold-records-lock") {
        const RecordsLock lock(QString::fromLocal8Bit(argv[2]));
        if (lock.keptElsewhere()) return 1;
        std::puts("held");
        std::fflush(stdout);
        for (;;) pause();
    }
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    RecordsWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "records_windows_test.moc"

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Hints in the real window: F1 gives the next move as an arrow, again the
// next few, a third time the whole way and its preview, which holds the
// world, stops at any key and leaves the level exactly as it was; the note
// that a level is lost comes after the fatal push and not before, and goes
// with the move taken back; the world ticks on while a hint is searched; a
// hint among random enemies says that they may spoil it; no hints on a level
// the checker refuses; and a win after a hint is kept with the bests that
// took help.
#include <optional>

#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "game/timeline.h"
#include "hints/qt/hint_controls.h"
#include "hints/qt/hint_overlay.h"
#include "hints/qt/hint_preview.h"
#include "levels/content_digest.h"
#include "records/play_tracker.h"
#include "records/qt/records_desk.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/main_window.h"
#include "screens/qt/start_up.h"
#include "tests/qt/qt_test_support.h"

namespace {

constexpr int at(int row, int col) { return row * kSide + col; }

// A room (rows 5..9, columns 0..8) with a crate to push onto the red hold
// switch that holds the laser before the exit: 11 moves from the start.
TestLevel crateRoom()
{
    TestLevel level{"", "Crate Room", {}, {}};
    for (int r = 5; r <= 9; ++r)
        for (int c = 0; c <= 8; ++c)
            if (r == 5 || r == 9 || c == 0 || c == 8) level.objects.emplace_back(at(r, c), "11");
    for (const int wall : {at(6, 9), at(8, 9), at(7, 10)}) level.objects.emplace_back(wall, "11");
    level.objects.emplace_back(at(7, 8), "35");
    level.objects.emplace_back(at(7, 9), "17");
    level.objects.emplace_back(at(6, 1), "16");
    level.objects.emplace_back(at(7, 3), "31");
    level.floors.emplace_back(at(7, 5), "25");
    return level;
}

// An open room of four crates whose exit lies behind a blue door, and no
// blue key: more positions than any hint's search can go through, and no
// bound that could tell.
TestLevel lockedHall()
{
    TestLevel level{"", "Locked Hall", {}, {}};
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            if (r == 0 || r == kSide - 1 || c == 0 || c == kSide - 1) level.objects.emplace_back(at(r, c), "11");
    level.objects.emplace_back(at(7, 14), "95");
    level.objects.emplace_back(at(7, 1), "16");
    for (const int crate : {at(4, 4), at(4, 10), at(10, 4), at(10, 10)}) level.objects.emplace_back(crate, "31");
    level.objects.emplace_back(at(2, 7), "17");
    for (const int wall : {at(1, 6), at(1, 8), at(2, 6), at(2, 8), at(3, 6), at(3, 8), at(3, 7)})
        level.objects.emplace_back(wall, "11");
    level.objects.emplace_back(at(3, 7), "95");
    return level;
}

const QString kLost =
    QStringLiteral("This level can no longer be won: press Backspace to take moves back, or R to restart");

// Everything of the level's state that play can change.
struct Snapshot {
    std::array<Code, kCells> floors, objects;
    PlayValues values;
    std::size_t at, events;
    unsigned long loads;
    int level;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const Game& game)
{
    const GameState& g = game.state();
    return {g.board().lv0, g.board().lv1, PositionCodec::valuesOf(g), game.timeline()->at(), game.timeline()->size(), g.loads, g.curlevel};
}

struct Play {
    GameInWindows w;
    MainWindow& main = w.view.mainWindow();
    QSettings settings;
    HintControls hints{w.view, w.game, settings};
    int shown = 0;

    explicit Play(const TestLevel& level)
    {
        settings.remove(QStringLiteral("hints/deadCheck"));
        hints.hintShown = [this] { ++shown; };
        w.startWith(w.levelSet("set.txt", {level}));
        if (!QTest::qWaitForWindowActive(&main)) qWarning("the main window did not become active");
    }
    const std::vector<HintStep>& drawn() const { return hints.overlay()->shown(); }
    bool overlayShown() const { return hints.overlay()->isVisible(); }
    // Once the check after the last move has answered.
    bool settled() { return waitUntil([&] { return !hints.checking(); }, 5000); }
    // The board widget shows the game's board, cell for cell.
    bool boardShowsTheGame()
    {
        for (int cell = 0; cell < kGridCells; ++cell)
            if (main.board()->picture(cell) != displayPicture(w.state().board(), cell)) return false;
        return true;
    }
};

}  // namespace

class HintTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void f1GivesTheNextMoveThenTheNextFewThenTheWholeWay();
    void thePreviewNeverChangesTheLevel();
    void theLostNoteComesAfterTheFatalPushAndNotBefore();
    void theWorldTicksOnWhileAHintIsSearched();
    void aWinAfterAHintIsKeptWithTheBestsThatTookHelp();
    void hintsAreOffOnALevelTheCheckerRefuses();
    void aHintAmongRandomEnemiesSaysTheyMaySpoilIt();
    void aGamepadsButtonsAreTheKeysHere();
};

void HintTest::f1GivesTheNextMoveThenTheNextFewThenTheWholeWay()
{
    Play t(crateRoom());
    QCOMPARE(t.hints.hintAction()->shortcut(), QKeySequence(Qt::Key_F1));
    QTest::keyClick(&t.main, Qt::Key_F1);
    QVERIFY(waitUntil([&] { return t.overlayShown(); }));
    QCOMPARE(t.drawn().size(), 1u);
    // The arrow starts on the character.
    QCOMPARE(t.drawn().front().from, at(6, 1));
    QVERIFY2(t.hints.note().startsWith(QStringLiteral("Hint: ")), qPrintable(t.hints.note()));
    QVERIFY2(t.hints.note().endsWith(QStringLiteral("11 moves to the win.")), qPrintable(t.hints.note()));

    // Again, before a move: the next five, from the way already found.
    QTest::keyClick(&t.main, Qt::Key_F1);
    QCOMPARE(t.drawn().size(), 5u);
    QCOMPARE(t.drawn().front().from, at(6, 1));
    QVERIFY2(t.hints.note().startsWith(QStringLiteral("Hint: the next 5 moves: ")), qPrintable(t.hints.note()));
    QVERIFY(!t.hints.preview()->playing());

    // A third time: the whole way, and its preview with the world held.
    const Snapshot before = snapshot(t.w.game);
    QTest::keyClick(&t.main, Qt::Key_F1);
    QCOMPARE(t.drawn().size(), 11u);
    QCOMPARE(t.drawn().back().to, at(7, 9));
    QCOMPARE(t.hints.note(), QStringLiteral("The whole way: 11 moves. Any key stops the preview."));
    QVERIFY(t.hints.preview()->playing());
    QVERIFY(t.w.game.worldHold().heldFor(HoldReason::HintPreview));
    QVERIFY(waitUntil([&] { return t.hints.preview()->step() >= 2; }));
    QVERIFY(!t.boardShowsTheGame());
    QCOMPARE(snapshot(t.w.game), before);
    QCOMPARE(t.shown, 3);

    // A key stops it and does nothing else: the level as it was.
    QTest::keyClick(&t.main, Qt::Key_Right);
    QVERIFY(!t.hints.preview()->playing());
    QVERIFY(!t.w.game.worldHold().held());
    QCOMPARE(snapshot(t.w.game), before);
    QVERIFY(t.boardShowsTheGame());

    // A move of the player's: the hint goes, and the next one starts again from the first.
    QTest::keyClick(&t.main, Qt::Key_Down);
    QVERIFY(waitUntil([&] { return !t.overlayShown(); }));
    QTest::keyClick(&t.main, Qt::Key_F1);
    QVERIFY(waitUntil([&] { return t.overlayShown(); }));
    QCOMPARE(t.drawn().size(), 1u);
    QCOMPARE(t.drawn().front().from, at(7, 1));
    QVERIFY2(t.hints.note().endsWith(QStringLiteral("10 moves to the win.")), qPrintable(t.hints.note()));
}

void HintTest::thePreviewNeverChangesTheLevel()
{
    Play t(crateRoom());
    // Part of the way first, so that the level is not at its start.
    QTest::keyClick(&t.main, Qt::Key_Down);
    QVERIFY(waitUntil([&] { return t.w.state().board().lv1[at(7, 1)] == Code("18"); }));
    for (int k = 0; k < 3; ++k) QTest::keyClick(&t.main, Qt::Key_F1);
    QVERIFY(waitUntil([&] { return t.hints.preview()->playing(); }));
    const Snapshot before = snapshot(t.w.game);
    bool sawWin = false;
    // Taken as the preview ends: the world goes on at once, and its next
    // ticks may come in the same turn of the event loop as the end.
    std::optional<Snapshot> atEnd;
    bool showedTheGame = false;
    bool released = false;
    QObject::connect(t.hints.preview(), &HintPreview::finished, [&] {
        atEnd = snapshot(t.w.game);
        showedTheGame = t.boardShowsTheGame();
        released = !t.w.game.worldHold().held();
    });
    // Played to its end: the board shows the win, then the game as it was.
    QVERIFY(waitUntil(
        [&] {
            sawWin = sawWin || t.main.board()->picture(at(7, 8)) != 35;
            return !t.hints.preview()->playing();
        },
        20000));
    QVERIFY(sawWin);
    QVERIFY(atEnd);
    QCOMPARE(*atEnd, before);
    QVERIFY(showedTheGame);
    QVERIFY(released);
    // The world goes on: the ticks reach the game again.
    QVERIFY(waitUntil([&] { return t.w.game.timeline()->at() > before.at; }));
}

void HintTest::theLostNoteComesAfterTheFatalPushAndNotBefore()
{
    Play t(crateRoom());
    QVERIFY(t.hints.deadCheckAction()->isChecked());
    // Beside the crate: nothing is lost yet.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right}) {
        QTest::keyClick(&t.main, key);
        QVERIFY(t.settled());
        QCOMPARE(t.hints.note(), QString());
    }
    // The crate pushed down against the wall, off the switch's row.
    QTest::keyClick(&t.main, Qt::Key_Down);
    QVERIFY(waitUntil([&] { return t.hints.note() == kLost; }));
    // A hint there says the same.
    QTest::keyClick(&t.main, Qt::Key_F1);
    QCOMPARE(t.hints.note(), kLost);
    QVERIFY(!t.overlayShown());
    // Taken back, it is no longer lost: the note goes at once.
    QTest::keyClick(&t.main, Qt::Key_Backspace);
    QVERIFY(waitUntil([&] { return t.hints.note().isEmpty(); }, 1000));
    QVERIFY(t.settled());
    QCOMPARE(t.hints.note(), QString());

    // Settings can turn the check off, and the settings file keeps it.
    t.hints.deadCheckAction()->trigger();
    QCOMPARE(t.settings.value(QStringLiteral("hints/deadCheck")).toString(), QStringLiteral("false"));
    QTest::keyClick(&t.main, Qt::Key_Down);
    QVERIFY(waitUntil([&] { return t.w.state().board().lv1[at(8, 3)] == Code("31"); }));
    QVERIFY(!t.hints.checking());
    QTest::qWait(300);
    QCOMPARE(t.hints.note(), QString());
    t.hints.deadCheckAction()->trigger();
    QVERIFY(!t.settings.contains(QStringLiteral("hints/deadCheck")));
    QVERIFY(waitUntil([&] { return t.hints.note() == kLost; }));
}

void HintTest::theWorldTicksOnWhileAHintIsSearched()
{
    Play t(lockedHall());
    t.hints.hintSeconds = 1;
    const std::size_t before = t.w.game.timeline()->at();
    QTest::keyClick(&t.main, Qt::Key_F1);
    QVERIFY(t.hints.searching());
    QCOMPARE(t.hints.note(), QStringLiteral("Looking for a hint..."));
    QVERIFY(waitUntil([&] { return t.hints.note() != QStringLiteral("Looking for a hint..."); }, 5000));
    QVERIFY(!t.hints.searching());
    // A second of world and hold ticks, less what a busy machine drops.
    QVERIFY2(t.w.game.timeline()->at() >= before + 8, qPrintable(QString::number(t.w.game.timeline()->at() - before)));
    QCOMPARE(t.hints.note(), QStringLiteral("No hint found in 1 s"));
    QVERIFY(!t.overlayShown());
    QCOMPARE(t.shown, 0);
}

void HintTest::aWinAfterAHintIsKeptWithTheBestsThatTookHelp()
{
    QTemporaryDir dir;
    QtView view;
    ClockRandom random;
    RecordsDesk desk(view, dir.filePath(QStringLiteral("records")), [] { return Moment{1798735200}; });
    PlayTracker& tracker = desk.track(view, random, "1.0");
    Game game(tracker.view(), tracker.random());
    GameInput& input = tracker.input(game);
    const QString set = dir.filePath(QStringLiteral("walk.txt"));
    writeLevelSet(set, {{"", "Walk", {{at(7, 2), "16"}, {at(7, 4), "17"}}, {}}, {"", "Next", {{at(7, 2), "16"}, {at(7, 3), "17"}}, {}}});
    view.chooseFile = [set](QWidget*, const QString&, const QStringList&) { return set; };
    view.drive(input);
    desk.drive(input);
    QSettings settings;
    HintControls hints(view, input, settings);
    hints.hintShown = [&desk] { desk.helpLog().helpUsed(HelpKind::Hint); };
    QVERIFY(desk.startGame({}));
    QVERIFY(QTest::qWaitForWindowActive(&view.mainWindow()));
    const std::string walk = levelDigest(game.state().levelrows[1]);

    QTest::keyClick(&view.mainWindow(), Qt::Key_F1);
    QVERIFY2(waitUntil([&] { return hints.overlay()->isVisible(); }), qPrintable(hints.note()));
    QCOMPARE(hints.overlay()->shown().front().move, Move::Right);
    QTest::keyClick(&view.mainWindow(), Qt::Key_Right);
    answerNextBox();
    QTest::keyClick(&view.mainWindow(), Qt::Key_Right);
    QCOMPARE(game.state().curlevel, 2);
    const LevelRecord* record = desk.book().level(walk);
    QVERIFY(record);
    QVERIFY(!record->bestOf(Aid::Unaided, Measure::Moves));
    QVERIFY(record->bestOf(Aid::Allowed, Measure::Moves));
    QCOMPARE(record->bestOf(Aid::Allowed, Measure::Moves)->help, static_cast<HelpSet>(HelpKind::Hint));
    desk.flush();
}

void HintTest::hintsAreOffOnALevelTheCheckerRefuses()
{
    // "7x" is no tile code: the game plays the level, the checker refuses it.
    TestLevel odd = crateRoom();
    odd.objects.emplace_back(at(2, 2), "7x");
    Play t(odd);
    // Asked before the check on entering has answered, or after: no hint, and why.
    QTest::keyClick(&t.main, Qt::Key_F1);
    QVERIFY(waitUntil([&] { return !t.hints.hintAction()->isEnabled(); }));
    QVERIFY(t.hints.hintAction()->statusTip().startsWith(QStringLiteral("No hints on this level: ")));
    QVERIFY(t.hints.hintAction()->statusTip().contains(QStringLiteral("checker")));
    QVERIFY(!t.overlayShown());
    // Nor is the lost position told.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) QTest::keyClick(&t.main, key);
    QVERIFY(waitUntil([&] { return t.w.state().board().lv1[at(8, 3)] == Code("31"); }));
    QTest::qWait(300);
    QVERIFY(!t.hints.checking());
    QVERIFY(t.hints.note() != kLost);
    QCOMPARE(t.shown, 0);
}

void HintTest::aHintAmongRandomEnemiesSaysTheyMaySpoilIt()
{
    // A walk to the exit, and a random enemy walled in above it.
    TestLevel level{"", "Pen", {{at(7, 2), "16"}, {at(7, 6), "17"}, {at(2, 2), "09"}}, {}};
    for (const int wall : {at(1, 2), at(3, 2), at(2, 1), at(2, 3)}) level.objects.emplace_back(wall, "11");
    Play t(level);
    QTest::keyClick(&t.main, Qt::Key_F1);
    QVERIFY(waitUntil([&] { return t.overlayShown(); }));
    QVERIFY2(t.hints.note().endsWith(QStringLiteral("Random enemies may spoil it.")), qPrintable(t.hints.note()));
}

void HintTest::aGamepadsButtonsAreTheKeysHere()
{
    // A gamepad's button carries out its action on the window (perform),
    // with no key event: the hint, the preview and the check take it as
    // they take a key.
    Play t(crateRoom());
    const auto pad = [&t](const char* action) { QVERIFY(t.main.perform(QString::fromLatin1(action))); };
    QTest::keyClick(&t.main, Qt::Key_F1);
    QVERIFY(waitUntil([&] { return t.overlayShown(); }));
    // A step: the hint goes, as after a key.
    pad("right");
    QVERIFY(waitUntil([&] { return !t.overlayShown(); }, 1000));
    // The preview stops at a button and nothing else is done.
    for (int k = 0; k < 3; ++k) QTest::keyClick(&t.main, Qt::Key_F1);
    QVERIFY(waitUntil([&] { return t.hints.preview()->playing(); }));
    const Snapshot before = snapshot(t.w.game);
    pad("down");
    QVERIFY(!t.hints.preview()->playing());
    QCOMPARE(snapshot(t.w.game), before);
    QVERIFY(t.boardShowsTheGame());
    // The fatal push by the pad is told, and the move taken back by it too.
    pad("right");
    pad("down");
    QVERIFY(waitUntil([&] { return t.hints.note() == kLost; }));
    pad("undo");
    QVERIFY(waitUntil([&] { return t.hints.note().isEmpty(); }, 1000));
    QVERIFY(t.settled());
    QCOMPARE(t.hints.note(), QString());
}

QTEST_MAIN(HintTest)
#include "hint_test.moc"

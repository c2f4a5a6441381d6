// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Taking moves back in the window: Backspace and Ctrl+Z undo, a held
// Shift+Backspace rewinds step by step until it is let go, Ctrl+Y and
// Ctrl+Shift+Z redo, the world waits after each until a key, the Moves menu
// is greyed where nothing can be taken back, and nothing is taken back while
// a box is open.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "game/timeline.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/main_window.h"
#include "screens/qt/take_back_controls.h"
#include "tests/qt/qt_test_support.h"

namespace {

constexpr int kStart = 7 * kSide + 12;
constexpr int kSeekerStart = 7 * kSide;
constexpr int kMessage = 2 * kSide + 11;

// A seeker far to the left of the start, walking towards the character once
// it has left its start square; a message square five rows above the cell
// left of the start.
const std::vector<TestLevel> kChase = {
    {"Read this", "Chase", {{kStart, "16"}, {kSeekerStart, "10"}, {224, "17"}}, {{kMessage, "30"}}},
};

// Where the seeker stands, or -1.
int seekerCell(const GameState& g)
{
    for (int cell = 0; cell < kGridCells; ++cell)
        if (g.board().lv1[cell] == Code("10")) return cell;
    return -1;
}

struct Play {
    GameInWindows w;
    MainWindow& main = w.view.mainWindow();
    TakeBackControls& moves = *w.view.takeBackControls();

    Play()
    {
        w.startWith(w.levelSet("set.txt", kChase));
        if (!QTest::qWaitForWindowActive(&main)) qWarning("the main window did not become active");
    }
    const Timeline& timeline() const { return *w.game.timeline(); }
    bool held() { return w.game.worldHold().held(); }
};

}  // namespace

class TakeBackTest : public QObject {
    Q_OBJECT
private slots:
    void backspaceUndoesAndTheWorldWaitsForAKey();
    void heldShiftBackspaceRewindsStepByStepUntilLetGo();
    void redoKeysGoForwardAgain();
    void menuIsGreyedWhereNothingCanBeTakenBack();
    void noteSitsOverTheBoardWhenTheStatusBarIsOff();
    void nothingIsTakenBackWhileABoxIsOpen();
};

void TakeBackTest::backspaceUndoesAndTheWorldWaitsForAKey()
{
    Play t;
    QTest::keyClick(&t.main, Qt::Key_Left);
    // The seeker comes closer with the ticks.
    QVERIFY(waitUntil([&] { return seekerCell(t.w.state()) >= kSeekerStart + 3; }));
    QTest::keyClick(&t.main, Qt::Key_Backspace);
    QCOMPARE(t.w.state().board().lv1[kStart], Code("16"));
    QCOMPARE(seekerCell(t.w.state()), kSeekerStart);
    QCOMPARE(t.timeline().at(), 0u);
    QVERIFY(t.held());
    t.main.showStatusBar(true);
    QCOMPARE(t.main.statusBar()->currentMessage(), QStringLiteral("Paused: press a key to go on"));
    // Held: the timers run, but no tick reaches the world.
    QTest::qWait(400);
    QCOMPARE(t.timeline().at(), 0u);
    QCOMPARE(seekerCell(t.w.state()), kSeekerStart);

    // A key goes on: it moves the character and the world moves again.
    QTest::keyClick(&t.main, Qt::Key_Left);
    QVERIFY(!t.held());
    QCOMPARE(t.main.statusBar()->currentMessage(), QString());
    QVERIFY(waitUntil([&] { return seekerCell(t.w.state()) > kSeekerStart; }));

    // Ctrl+Z undoes too, back past the ticks to just before the key.
    QTest::keyClick(&t.main, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(t.w.state().board().lv1[kStart], Code("16"));
    QVERIFY(t.held());
}

void TakeBackTest::heldShiftBackspaceRewindsStepByStepUntilLetGo()
{
    Play t;
    QTest::keyClick(&t.main, Qt::Key_Left);
    QVERIFY(waitUntil([&] { return t.timeline().at() >= 16; }));
    const std::size_t before = t.timeline().at();
    QTest::keyPress(&t.main, Qt::Key_Backspace, Qt::ShiftModifier);
    // One step at once, then one at every half tick while the keys are down.
    const std::size_t first = t.timeline().at();
    QVERIFY(first < before);
    QVERIFY(first >= before - 2);
    QVERIFY(t.moves.rewinding());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(waitUntil([&] { return t.timeline().at() + 6 <= first; }));
    // Six steps take at least five half ticks (37 ms each).
    QVERIFY(clock.elapsed() >= 5 * 30);
    QTest::keyRelease(&t.main, Qt::Key_Backspace, Qt::ShiftModifier);
    QVERIFY(!t.moves.rewinding());
    const std::size_t stopped = t.timeline().at();
    QVERIFY(stopped > 0);
    QTest::qWait(300);
    QCOMPARE(t.timeline().at(), stopped);
    QVERIFY(t.held());

    // Held on, it stops by itself at the level's entry.
    QTest::keyPress(&t.main, Qt::Key_Backspace, Qt::ShiftModifier);
    QVERIFY(waitUntil([&] { return !t.moves.rewinding(); }));
    QCOMPARE(t.timeline().at(), 0u);
    QCOMPARE(t.w.state().board().lv1[kStart], Code("16"));
    QTest::keyRelease(&t.main, Qt::Key_Backspace, Qt::ShiftModifier);

    // A key of the player's own rewinds the same way, Shift or not; from the
    // menu it is one step.
    t.moves.rewindAction()->setShortcuts({QKeySequence(Qt::Key_F2)});
    t.moves.redoAction()->trigger();
    QTest::keyClick(&t.main, Qt::Key_Left);
    QVERIFY(waitUntil([&] { return t.timeline().at() >= 10; }));
    QTest::keyPress(&t.main, Qt::Key_F2);
    QVERIFY(t.moves.rewinding());
    const std::size_t held = t.timeline().at();
    QVERIFY(waitUntil([&] { return t.timeline().at() + 3 <= held; }));
    QTest::keyRelease(&t.main, Qt::Key_F2);
    QVERIFY(!t.moves.rewinding());
    const std::size_t letGo = t.timeline().at();
    t.moves.rewindAction()->trigger();
    QCOMPARE(t.timeline().at(), letGo - 1);
    QVERIFY(!t.moves.rewinding());
}

void TakeBackTest::redoKeysGoForwardAgain()
{
    Play t;
    QTest::keyClick(&t.main, Qt::Key_Left);
    QTest::keyClick(&t.main, Qt::Key_Up);
    const std::size_t played = t.timeline().at();
    const Board board = t.w.state().board();
    QTest::keyClick(&t.main, Qt::Key_Backspace);
    QTest::keyClick(&t.main, Qt::Key_Backspace);
    QCOMPARE(t.w.state().board().lv1[kStart], Code("16"));
    QTest::keyClick(&t.main, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(t.w.state().board().lv1[kStart - 1], Code("18"));
    QTest::keyClick(&t.main, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(t.timeline().at(), played);
    QCOMPARE(t.w.state().board().lv1, board.lv1);
    QVERIFY(t.held());
}

void TakeBackTest::menuIsGreyedWhereNothingCanBeTakenBack()
{
    Play t;
    const auto enabled = [&] {
        return QString::fromLatin1("%1%2%3")
            .arg(t.moves.undoAction()->isEnabled())
            .arg(t.moves.rewindAction()->isEnabled())
            .arg(t.moves.redoAction()->isEnabled());
    };
    QCOMPARE(enabled(), QStringLiteral("000"));
    QTest::keyClick(&t.main, Qt::Key_Left);
    QCOMPARE(enabled(), QStringLiteral("110"));
    QTest::keyClick(&t.main, Qt::Key_Backspace);
    QCOMPARE(enabled(), QStringLiteral("001"));
    QTest::keyClick(&t.main, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(enabled(), QStringLiteral("110"));
    // While the help is open the main window takes no keys.
    t.main.findChild<QAction*>(QStringLiteral("mnuHow"))->trigger();
    QCOMPARE(enabled(), QStringLiteral("000"));
    t.w.game.help(HelpButton::Ok);
    QVERIFY(waitUntil([&] { return enabled() == QStringLiteral("110"); }));
    QTest::keyClick(&t.main, Qt::Key_Left);
    // The world's ticks grey nothing and light nothing wrongly either.
    QVERIFY(waitUntil([&] { return t.timeline().at() >= 5; }));
    QCOMPARE(enabled(), QStringLiteral("110"));
}

void TakeBackTest::noteSitsOverTheBoardWhenTheStatusBarIsOff()
{
    Play t;
    t.main.showStatusBar(false);
    auto* note = t.main.board()->findChild<QLabel*>(QStringLiteral("heldNote"));
    QVERIFY(note);
    QVERIFY(!note->isVisible());
    QTest::keyClick(&t.main, Qt::Key_Left);
    QTest::keyClick(&t.main, Qt::Key_Backspace);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Paused: press a key to go on"));
    QVERIFY(t.main.board()->rect().contains(note->geometry()));
    // Zoomed, it grows with the board and stays on it.
    t.main.setZoom(3);
    QVERIFY(t.main.board()->rect().contains(note->geometry()));
    QVERIFY(note->height() > 20);
    // With the status bar on, the bar says it instead.
    t.main.showStatusBar(true);
    QVERIFY(!note->isVisible());
    QCOMPARE(t.main.statusBar()->currentMessage(), QStringLiteral("Paused: press a key to go on"));
    // A key that is not the game's goes on as well.
    QTest::keyClick(&t.main, Qt::Key_F);
    QVERIFY(!t.held());
    QVERIFY(!note->isVisible());
}

void TakeBackTest::nothingIsTakenBackWhileABoxIsOpen()
{
    Play t;
    QTest::keyClick(&t.main, Qt::Key_Left);
    const Board before = t.w.state().board();
    Board inBox;
    answerNextBox([&](QWidget*) {
        t.moves.undoAction()->trigger();
        t.moves.rewindAction()->trigger();
        inBox = t.w.state().board();
    });
    // Up five rows onto the message square: its box opens in the step.
    for (int k = 0; k < 5; ++k) QTest::keyClick(&t.main, Qt::Key_Up);
    QCOMPARE(t.w.state().msgseen, true);
    // In the box the character still stood a row below the square, not back
    // where it was before the box; then the step went on onto the square.
    QCOMPARE(inBox.lv1[kMessage + kSide], Code("18"));
    QVERIFY(!(inBox.lv1 == before.lv1));
    QCOMPARE(t.w.state().board().lv1[kMessage], Code("18"));
    QVERIFY(!t.held());
}

QTEST_MAIN(TakeBackTest)
#include "take_back_test.moc"

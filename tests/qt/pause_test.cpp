// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Pause: P, the Pause key and View → Pause hold both of the world's timers'
// ticks, dim the board and say "Paused"; any key goes on and does nothing
// else; a held P pauses once.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include "game/game_input.h"
#include "game/timeline.h"
#include "play/game_state.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/main_window.h"
#include "screens/qt/pause_control.h"
#include "screens/qt/pictures.h"
#include "tests/qt/qt_test_support.h"

namespace {

// A cannonball flying right along the top row, and a hold switch's laser
// that comes back a tick after the character steps off its switch.
const std::vector<TestLevel> kBusy = {
    {"", "Busy", {{16, "16"}, {0, "05"}}, {}},
};

int ballAt(GameInWindows& w)
{
    for (int cell = 0; cell < 15; ++cell)
        if (w.view.mainWindow().board()->picture(cell) == 5) return cell;
    return -1;
}

}  // namespace

class PauseTest : public QObject {
    Q_OBJECT
private slots:
    void pauseHoldsTheWorldAndAnyKeyGoesOn();
    void theCoverDimsTheBoardAtEveryZoom();
};

void PauseTest::pauseHoldsTheWorldAndAnyKeyGoesOn()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", kBusy));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    PauseControl* pause = w.view.pauseControl();
    QVERIFY(pause);
    QAction* item = main.findChild<QAction*>(QStringLiteral("mnuPause"));
    QVERIFY(item);

    // Each way in, then the key that goes on from it.
    const auto key = [&main](Qt::Key k) { return [&main, k] { QTest::keyClick(main.windowHandle(), k); }; };
    // A gamepad's button carries out its action on the window, as main.perform does.
    const auto pad = [&main](const char* action) { return [&main, action] { main.perform(QString::fromLatin1(action)); }; };
    const struct {
        const char* how;
        std::function<void()> in;
        std::function<void()> out;
    } ways[] = {
        {"P", key(Qt::Key_P), key(Qt::Key_Right)},
        {"the Pause key", key(Qt::Key_Pause), key(Qt::Key_P)},
        {"View → Pause", [&] { item->trigger(); }, key(Qt::Key_Space)},
        {"a gamepad's Start, then its D-pad", pad("pause"), pad("right")},
        {"a gamepad's Start, then its Back", pad("pause"), pad("undo")},
    };
    for (const auto& way : ways) {
        QVERIFY(waitUntil([&w] { return ballAt(w) > 1; }));
        way.in();
        QVERIFY2(pause->paused(), way.how);
        QVERIFY(w.game.worldHold().heldFor(HoldReason::Pause));
        QVERIFY(item->isChecked());
        QVERIFY(pause->cover()->isVisible());
        QCOMPARE(pause->cover()->text(), QStringLiteral("Paused"));
        // Both timers' ticks wait: the ball stays where it was.
        const int at = ballAt(w);
        const unsigned long loads = w.state().loads;
        QTest::qWait(400);
        QCOMPARE(ballAt(w), at);
        // A held P repeating does not go on; a key does, and only that.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"), true);
        QApplication::sendEvent(&main, &repeat);
        QVERIFY(pause->paused());
        const AttemptFacts before = w.game.timeline()->facts();
        way.out();
        QVERIFY2(!pause->paused(), way.how);
        // Neither a key press nor a move taken back. (The ticks go on at once,
        // and under load an overdue one may already have run.)
        const AttemptFacts after = w.game.timeline()->facts();
        QCOMPARE(after.played.keys, before.played.keys);
        QCOMPARE(after.undos, before.undos);
        QCOMPARE(after.rewinds, before.rewinds);
        QVERIFY(!pause->cover()->isVisible());
        QVERIFY(!item->isChecked());
        QCOMPARE(main.board()->picture(16), 16);  // the character did not step
        QCOMPARE(w.state().loads, loads);
        QVERIFY(waitUntil([&w, at] { return ballAt(w) != at; }));
        w.game.menu(MenuCommand::Reset);
    }
}

void PauseTest::theCoverDimsTheBoardAtEveryZoom()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Still", {{16, "16"}}, {}}}));
    MainWindow& main = w.view.mainWindow();
    PauseControl* pause = w.view.pauseControl();
    pause->pause();
    for (const int zoom : {1, 3}) {
        main.setZoom(zoom);
        QCoreApplication::processEvents();
        QCOMPARE(pause->cover()->geometry(), main.board()->rect());
        // Grass under the cover is darker than grass.
        const QImage shown = main.board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor grass = tilePicture(21).toImage().pixelColor(0, 0);
        const QColor dimmed = shown.pixelColor(1, 1);
        QVERIFY(dimmed.green() < grass.green());
        QVERIFY(pause->cover()->font().pixelSize() >= 12 * zoom);
    }
    pause->goOn();
    QVERIFY(!pause->cover()->isVisible());
}

QTEST_MAIN(PauseTest)
#include "pause_test.moc"

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Replaying a script in the windows: the recorded game's board at the end,
// ticks inside the boxes they ran in, moves taken back step by step, a key
// that hands the game to the player, and a script with a mistake refused
// before anything is played.
#include <sstream>

#include <QFile>
#include <QMessageBox>
#include <QTest>

#include "screens/qt/board_widget.h"
#include "screens/qt/main_window.h"
#include "screens/qt/qt_view.h"
#include "screens/qt/window_replay.h"
#include "game/timeline.h"
#include "replay/script_language.h"
#include "replay/script_runner.h"
#include "tests/qt/qt_test_support.h"

namespace {

// A game in the windows with the random source a replay needs.
struct ReplayedGame {
    QTemporaryDir dir;
    QtView view;
    ClockRandom clock;
    ReplayRandom random{clock};
    Game game{view, random};
    WindowReplay replay{view, game, random, [this] { return view.start(game); }};

    ReplayedGame() { view.drive(game); }

    // Writes `lines` as a script beside a one-level set; returns its load's verdict.
    QString load(const std::vector<TestLevel>& levels, const QString& lines)
    {
        writeLevelSet(dir.filePath(QStringLiteral("set.txt")), levels);
        QFile script(dir.filePath(QStringLiteral("game.script")));
        if (!script.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write");
        script.write(lines.toUtf8());
        script.close();
        return replay.load(script.fileName());
    }
};

// The character at 16 beside a message square at 17; a hole above 18 takes
// whatever stands at 18 in a world tick.
const std::vector<TestLevel> kLevel = {{"Read me", "Walk", {{16, "16"}, {3, "82"}}, {{17, "30"}}}};

}  // namespace

class WindowReplayTest : public QObject {
    Q_OBJECT
private slots:
    void theScriptIsPlayedToItsBoard();
    void movesTakenBackArePlayedStepByStep();
    void aKeyHandsTheGameToThePlayer();
    void aScriptWithAMistakeIsRefused();
};

void WindowReplayTest::theScriptIsPlayedToItsBoard()
{
    ReplayedGame r;
    QCOMPARE(r.load(kLevel, QStringLiteral("file set.txt\nstart\nhold 2\nduring-box tick\nduring-box hold\n"
                                           "key right\nkey right\n")),
             QString());
    r.replay.play();
    QVERIFY(!r.replay.playing());
    const GameState& g = r.game.state();
    QCOMPARE(g.curlevel, 1);
    QVERIFY(g.msgseen);
    QCOMPARE(r.view.mainWindow().board()->picture(18), 18);  // walked on past the message square
    QVERIFY(r.view.mainWindow().isVisible());
    // Handed over at the end: the timers' ticks reach the game again, and
    // the hole takes the character.
    QVERIFY(r.view.timer(Timer::EnemyCounter).isActive());
    QString death;
    answerNextBox([&death](QWidget* box) { death = qobject_cast<QMessageBox*>(box)->text(); });
    QVERIFY(waitUntil([&death] { return !death.isEmpty(); }, 3000));
    QCOMPARE(death, QStringLiteral("Excuse me, but I believe you're dead..."));
}

void WindowReplayTest::movesTakenBackArePlayedStepByStep()
{
    ReplayedGame r;
    const QString script = QStringLiteral(
        "file set.txt\nstart\nkey down\nkey down\nkey right\nkey right\nrewind 3\nkey right\nundo\nredo\n");
    QCOMPARE(r.load(kLevel, script), QString());
    QElapsedTimer took;
    took.start();
    r.replay.play();
    // Three steps back at half a tick each.
    QVERIFY(took.elapsed() >= 2 * 37);
    // brimvale-script's runner ends the same script on the same board.
    std::ostringstream out, err;
    ScriptRunner runner("test", out, err);
    std::istringstream in(("file " + r.dir.filePath(QStringLiteral("set.txt")) + "\n").toStdString() +
                          script.section(QLatin1Char('\n'), 1).toStdString());
    QCOMPARE(runner.run(in), 0);
    for (int row = 0; row < kSide; ++row)
        QCOMPARE(rowText(r.game.state(), row, 1), rowText(runner.game().state(), row, 1));
    QCOMPARE(r.game.timeline()->at(), runner.game().timeline()->at());
    QVERIFY(r.game.worldHold().heldFor(HoldReason::TakenBack));
}

void WindowReplayTest::aKeyHandsTheGameToThePlayer()
{
    ReplayedGame r;
    QCOMPARE(r.load(kLevel, QStringLiteral("file set.txt\nstart\ntick 200\nkey right\n")), QString());
    QTimer::singleShot(400, [&r] { QTest::keyClick(r.view.mainWindow().windowHandle(), Qt::Key_Down); });
    QElapsedTimer took;
    took.start();
    r.replay.play();
    QVERIFY(took.elapsed() < 5000);  // 200 ticks at their pace would take 15 s
    QVERIFY(!r.replay.playing());
    // The key only stopped the replay: the character has not moved, and the
    // script's last key was not played.
    QCOMPARE(r.view.mainWindow().board()->picture(16), 16);
    QTest::keyClick(r.view.mainWindow().windowHandle(), Qt::Key_Down);
    QCOMPARE(r.view.mainWindow().board()->picture(31), 18);
}

void WindowReplayTest::aScriptWithAMistakeIsRefused()
{
    const struct {
        const char* lines;
        const char* said;
    } cases[] = {
        {"file set.txt\nstart\njump\n", "game.script:3: unknown command 'jump'"},
        {"file set.txt\nstart\nrnd 1.5\n", "game.script:3: bad random draw '1.5'"},
        {"\n# a comment\nkey sideways\n", "game.script:3: bad key 'sideways'"},
        {"during-box menu nowhere\n", "game.script:1: unknown menu command 'nowhere'"},
    };
    for (const auto& c : cases) {
        ReplayedGame r;
        const QString said = r.load(kLevel, QString::fromLatin1(c.lines));
        QVERIFY2(said.contains(QString::fromLatin1(c.said)), qPrintable(said));
    }
    ReplayedGame r;
    QVERIFY(r.replay.load(r.dir.filePath(QStringLiteral("missing.script"))).startsWith(QStringLiteral("cannot read")));
}

QTEST_MAIN(WindowReplayTest)
#include "window_replay_test.moc"

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Prove in the editor as a designer uses it on a set: the pace chosen beside
// the button, the answer's pace and random draws, Prove All's table of every
// level, and a finding for a saved proof much longer than a shortest win.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "editor/level_set_writer.h"
#include "editor/new_level.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/file_control.h"
#include "editor/qt/proof_panel.h"
#include "editor/qt/prove_control.h"
#include "levels/tiles.h"

namespace {

void writeBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// "Near": the exit three steps right of the start. "Walled": the start
// walled in. "Penned": the exit three steps away, a random enemy penned in
// far from the way. "Nobody": no character.
QString proveSet(const QTemporaryDir& dir)
{
    const int start = kNewLevelStart;
    LevelSet set{{newLevel("Near"), newLevel("Walled"), newLevel("Penned"), newLevel("Nobody")}, {}};
    for (const int k : {0, 2}) {
        codesOf(set.levels[k], Layer::Object)[kNewLevelExit] = tile::None;
        codesOf(set.levels[k], Layer::Object)[start + 3] = tile::Exit;
    }
    for (const int wall : {start - 1, start + 1, start - kSide, start + kSide})
        codesOf(set.levels[1], Layer::Object)[wall] = Code("11");
    const int pen = 2 * kSide + 10;
    codesOf(set.levels[2], Layer::Object)[pen] = tile::RandomEnemy;
    for (const int wall : {pen - 1, pen + 1, pen - kSide, pen + kSide})
        codesOf(set.levels[2], Layer::Object)[wall] = Code("11");
    codesOf(set.levels[3], Layer::Object)[start] = tile::None;
    const QString path = dir.filePath(QStringLiteral("drafts.txt"));
    writeBytes(path, writeLevelSet(set).bytes);
    return path;
}

// A designer's proof of "Near" with `detour` steps left and back first, at 3
// ticks a move.
void saveDetour(const QString& path, int detour)
{
    std::string text = "# A move is a key, or none (a wait), then 3 world ticks and 3 hold ticks.\n"
                       "file drafts.txt\nrnd fill 0\nstart\n";
    for (int k = 0; k < detour; ++k) text += "key left\ntick 3\nhold 3\nkey right\ntick 3\nhold 3\n";
    text += "key right\ntick 3\nhold 3\nkey right\ntick 3\nhold 3\nkey right\n";
    writeBytes(path, text);
}

struct ProvingWindow {
    EditorWindow w;
    explicit ProvingWindow(const QString& path)
    {
        w.resize(1400, 1100);
        w.show();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w)) qFatal("the editor did not show");
        if (!w.files().openPath(path)) qFatal("the fixture set did not open");
    }
    QString proveShown()
    {
        w.action(QStringLiteral("prove"))->trigger();
        if (!QTest::qWaitFor([&] { return !w.prove().running(); }, 60000)) return QStringLiteral("(still running)");
        return w.proofPanel().answerText();
    }
    QStringList findings()
    {
        QStringList out;
        auto* list = w.findChild<QTreeWidget*>(QStringLiteral("findings"));
        for (int k = 0; list && k < list->topLevelItemCount(); ++k) out << list->topLevelItem(k)->text(3);
        return out.filter(QStringLiteral("saved proof"));
    }
};

}  // namespace

class ProveAllTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theAnswerNamesItsLevelPaceAndDraws()
    {
        QTemporaryDir dir;
        ProvingWindow win(proveSet(dir));
        // A person's pace unless chosen otherwise.
        QCOMPARE(win.w.proofPanel().ticksPerMove(), 3);
        QString said = win.proveShown();
        QVERIFY2(said.startsWith(QStringLiteral("Level 1, \u201CNear\u201D: solved in 3 moves at 3 ticks a move, every "
                                                "random draw 0 (")),
                 qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("random seeds")), qPrintable(said));

        auto* pace = win.w.proofPanel().findChild<QComboBox*>(QStringLiteral("proofPace"));
        QVERIFY(pace);
        pace->setCurrentIndex(pace->findData(1));
        said = win.proveShown();
        QVERIFY2(said.contains(QStringLiteral("solved in 3 moves at 1 tick a move")), qPrintable(said));

        // The penned enemy draws at random and never reaches the way.
        pace->setCurrentIndex(pace->findData(3));
        win.w.showLevel(2);
        said = win.proveShown();
        QVERIFY2(said.contains(QStringLiteral("Level 3, \u201CPenned\u201D: solved in 3 moves at 3 ticks a move")) &&
                     said.contains(QStringLiteral("under random draws the route wins under 20 of 20 random seeds")),
                 qPrintable(said));
    }

    void proveAllListsEveryLevel()
    {
        QTemporaryDir dir;
        ProvingWindow win(proveSet(dir));
        ProofPanel& panel = win.w.proofPanel();
        panel.proveAllButton()->click();
        QVERIFY(win.w.prove().running());
        QVERIFY(QTest::qWaitFor([&] { return !win.w.prove().running(); }, 60000));
        QTableWidget* table = panel.table();
        QVERIFY(table->isVisible());
        QCOMPARE(table->rowCount(), 4);
        const auto cell = [&](int row, int column) { return table->item(row, column) ? table->item(row, column)->text() : QString(); };
        QCOMPARE(cell(0, 0), QStringLiteral("1. Near"));
        QCOMPARE(cell(0, 1), QStringLiteral("3"));
        QCOMPARE(cell(1, 1), QStringLiteral("no solution"));
        QCOMPARE(cell(2, 4), QStringLiteral("20 of 20"));
        QCOMPARE(cell(3, 1), QStringLiteral("refused"));
        // Each row's tip is the whole answer.
        QVERIFY2(table->item(3, 1)->toolTip().contains(QStringLiteral("Level 4, \u201CNobody\u201D cannot be proved")),
                 qPrintable(table->item(3, 1)->toolTip()));
        QCOMPARE(panel.answerText(), QStringLiteral("Every level proved at 3 ticks a move: 2 of 4 solved."));
        // Nothing to step through or save after a whole set.
        QVERIFY(!win.w.action(QStringLiteral("saveProof"))->isEnabled());
    }

    void aSavedProofMuchLongerThanTheShortestWinIsAFinding()
    {
        QTemporaryDir dir;
        ProvingWindow win(proveSet(dir));
        const QString saved = dir.filePath(QStringLiteral("drafts-level-01.script"));
        // Two moves more than three is 66 %: a finding, in the answer and the Findings.
        saveDetour(saved, 1);
        QString said = win.proveShown();
        QVERIFY2(said.contains(QStringLiteral("Finding: the proof saved as")) && said.contains(QStringLiteral("takes 5 moves, 66 %")),
                 qPrintable(said));
        QCOMPARE(win.findings().size(), 1);
        QVERIFY2(win.findings()[0].contains(QStringLiteral("its saved proof drafts-level-01.script takes 5 moves at 3 ticks a "
                                                          "move, 66 % more than a shortest win (3 moves)")),
                 qPrintable(win.findings()[0]));
        // The shortest way saved: the finding goes.
        saveDetour(saved, 0);
        said = win.proveShown();
        QVERIFY2(!said.contains(QStringLiteral("Finding")), qPrintable(said));
        QVERIFY(win.findings().isEmpty());
    }
};

QTEST_MAIN(ProveAllTest)
#include "prove_all_test.moc"

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Starting from the command line: a level set named there instead of the
// dialog's choice, a file the game refuses, and the level asked for by
// number or name, with a clear message when there is none.
#include <QMessageBox>
#include <QTest>

#include "screens/qt/main_window.h"
#include "screens/qt/start_up.h"
#include "tests/qt/qt_test_support.h"

namespace {

const std::vector<TestLevel> kLevels = {
    {"", "Red", {}, {}},
    {"", "Green", {}, {}},
    {"", "Red", {}, {}},
    {"", "12", {}, {}},
};

// Notes the text of the next box and closes it.
std::function<void(QWidget*)> noteText(QString& text)
{
    return [&text](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        QVERIFY(message);
        text = message->text();
    };
}

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void aFileSkipsTheDialog();
    void aMissingOrRefusedFileIsSaidAndThenTheDialogAsks();
    void theLevelAskedForByNumberOrName();
};

void StartUpTest::aFileSkipsTheDialog()
{
    GameInWindows w;
    const QString set = w.levelSet("set.txt", kLevels);
    QVERIFY(startGame(w.view, w.game, {set, std::nullopt}));
    QCOMPARE(w.dialogs, 0);
    QCOMPARE(w.state().levelfile, set.toStdString());
    QCOMPARE(w.state().curlevel, 1);
    QVERIFY(w.view.mainWindow().isVisible());
}

void StartUpTest::aMissingOrRefusedFileIsSaidAndThenTheDialogAsks()
{
    const struct {
        const char* file;
        const char* said;
    } cases[] = {
        {"no such file.txt", "could not be found"},
        {"empty.txt", "holds no whole level"},
    };
    for (const auto& c : cases) {
        GameInWindows w;
        const QString good = w.levelSet("set.txt", kLevels);
        w.levelSet("empty.txt", {});
        w.files << good;
        QString said;
        answerNextBox(noteText(said));
        QVERIFY(startGame(w.view, w.game, {w.dir.filePath(QString::fromLatin1(c.file)), std::nullopt}));
        QVERIFY2(said.contains(QString::fromLatin1(c.said)), qPrintable(said));
        QCOMPARE(w.dialogs, 1);
        QCOMPARE(w.state().levelfile, good.toStdString());
    }
}

void StartUpTest::theLevelAskedForByNumberOrName()
{
    const struct {
        const char* asked;
        int level;
        const char* said;  // nullptr: nothing is said
    } cases[] = {
        {"2", 2, nullptr},
        {"Green", 2, nullptr},
        {"12", 4, nullptr},                                 // not a number of this set: a name
        {"3", 1, "Level 3 has the same name as level 1"},  // Password goes where it goes
        {"Blue", 1, "This level set has no level \"Blue\": it has 4 levels"},
        {"0", 1, "has no level \"0\""},
        {"", 1, "has no level \"\""},
    };
    for (const auto& c : cases) {
        GameInWindows w;
        QString said;
        if (c.said) answerNextBox(noteText(said));
        QVERIFY(startGame(w.view, w.game, {w.levelSet("set.txt", kLevels), QString::fromLatin1(c.asked)}));
        QVERIFY2(w.state().curlevel == c.level, c.asked);
        if (c.said) QVERIFY2(said.contains(QString::fromLatin1(c.said)), qPrintable(said));
        QCOMPARE(w.dialogs, 0);
    }
}

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"

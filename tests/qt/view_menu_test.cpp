// The View menu: zoom steps and the window's size at each, full screen, the
// status bar and what it shows, and the choice remembered with QSettings.
#include <QAction>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "screens/qt/board_widget.h"
#include "screens/qt/main_window.h"
#include "screens/qt/view_choice.h"
#include "tests/qt/qt_test_support.h"

namespace {

// Looks the action up by object name, not by its visible text; the result is null if there is
// none.
QAction* action(MainWindow& main, const char* name)
{
    return main.findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

// Commands are given through shortcuts where they have one and otherwise by triggering the action.
// The settings test works on files in a temporary folder and needs no window.
class ViewMenuTest : public QObject {
    Q_OBJECT
private slots:
    void eachZoomStepSizesTheWindowToTheBoard();
    void fullScreenShowsTheLargestZoomThatFitsCentred();
    void statusBarShowsTheLevelAndWhatIsHeld();
    void theChoiceIsRememberedAndABadFileMeansTheDefaults();
};

void ViewMenuTest::eachZoomStepSizesTheWindowToTheBoard()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Level", {}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Has to exist before the first change, because expectZoom reads the latest signal from it.
    QSignalSpy chosen(&main, &MainWindow::viewChosen);
    QCOMPARE(main.board()->size(), QSize(225, 226));
    QVERIFY(!action(main, "mnuZoomOut")->isEnabled());

    // Checks everything that must change together at a zoom step: board, window size, menu entries
    // and the signal that reports the choice. The events are processed first so that the new sizes
    // have taken effect.
    const auto expectZoom = [&](int zoom, bool status) {
        QCoreApplication::processEvents();
        QCOMPARE(main.zoom(), zoom);
        QCOMPARE(main.board()->size(), QSize(225 * zoom, 226 * zoom));
        QCOMPARE(main.centralWidget()->size(), main.board()->size());
        QCOMPARE(main.minimumSize(), main.maximumSize());  // fixed at each step
        // A hidden status bar takes no room. At zoom 2 without it the window is 450 wide and 452
        // high plus the menu bar.
        const int statusHeight = status ? main.statusBar()->height() : 0;
        QCOMPARE(main.size(), QSize(225 * zoom, 226 * zoom + main.menuBar()->height() + statusHeight));
        QCOMPARE(action(main, "mnuZoomIn")->isEnabled(), zoom < 6);
        QCOMPARE(action(main, "mnuZoomOut")->isEnabled(), zoom > 1);
        QCOMPARE(chosen.last().at(0).value<ViewChoice>(), (ViewChoice{zoom, status}));
    };
    for (int zoom = 2; zoom <= 6; ++zoom) {
        // The menu shows Ctrl++, but the same key without Shift must work too. Five presses lead
        // from 1 to 6.
        QTest::keyClick(&main, Qt::Key_Equal, Qt::ControlModifier);
        expectZoom(zoom, false);
    }
    action(main, "mnuZoomIn")->trigger();  // disabled at 6: nothing changes
    QCOMPARE(main.zoom(), 6);
    QTest::keyClick(&main, Qt::Key_Minus, Qt::ControlModifier);
    expectZoom(5, false);
    // Switching the status bar on makes the window taller and must leave the zoom at 5; Ctrl+0
    // below likewise resets the zoom and keeps the status bar.
    action(main, "mnuStatusBar")->trigger();
    expectZoom(5, true);
    QTest::keyClick(&main, Qt::Key_0, Qt::ControlModifier);
    expectZoom(1, true);
    action(main, "mnuStatusBar")->trigger();
    expectZoom(1, false);
    // The board's pixels stay crisp squares: the window at 1x is as it was.
    QCOMPARE(main.board()->shownRect(16), BoardWidget::cellRect(16));
}

void ViewMenuTest::fullScreenShowsTheLargestZoomThatFitsCentred()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Level", {}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // A zoom other than the default, so that the return to 3 at the end proves it was remembered
    // through full screen.
    main.setZoom(3);
    QTest::keyClick(&main, Qt::Key_F11);
    QVERIFY(waitUntil([&main] { return main.isFullScreen(); }));
    // In the window both have the same size. They differ once the central widget has grown to the
    // screen, which may come later than the full-screen state itself.
    QVERIFY(waitUntil([&main] { return main.centralWidget()->size() != main.board()->size(); }));
    const QSize room = main.centralWidget()->size();
    // The tighter direction decides: a room of 1920 x 1050 gives 8 and 4, so the board is shown at
    // 4. On very large screens the limit of 6 still holds.
    const int fits = qMin(room.width() / 225, room.height() / 226);
    QVERIFY(fits >= 1);
    QCOMPARE(main.board()->zoom(), qMin(fits, 6));
    // Whole-pixel rounding may put the centres slightly apart.
    QVERIFY((main.board()->geometry().center() - main.centralWidget()->rect().center()).manhattanLength() <= 2);
    QCOMPARE(main.centralWidget()->palette().color(QPalette::Window), QColor(0, 255, 0));
    // Full screen picks its own zoom, so the command is off even where the zoom is below 6.
    QVERIFY(!action(main, "mnuZoomIn")->isEnabled());

    QTest::keyClick(&main, Qt::Key_Escape);  // leaves full screen, back to the window's zoom
    QVERIFY(waitUntil([&main] { return !main.isFullScreen(); }));
    QCOMPARE(main.zoom(), 3);
    QCOMPARE(main.minimumSize(), main.maximumSize());
}

void ViewMenuTest::statusBarShowsTheLevelAndWhatIsHeld()
{
    GameInWindows w;
    // Start, then a blue key, a red key, a gun and a bomb to the right.
    w.startWith(w.levelSet("set.txt", {{"", "Pick", {{16, "16"}, {17, "92"}, {18, "93"}, {19, "85"}, {20, "86"}}, {}},
                                       {"", "Two", {}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(!main.statusBar()->isVisible());
    main.showStatusBar(true);
    QVERIFY(main.statusBar()->isVisible());
    StatusStrip* status = main.status();
    // In order: the level, the number of levels, the three kinds of key, the gun and the bomb.
    QCOMPARE(status->info(), (StatusInfo{1, 2, {0, 0, 0}, 0, 0}));
    QCOMPARE(status->levelText(), QStringLiteral("Level 1 of 2"));
    // Each row is the state after one more step right and includes what was picked up before, so
    // the order follows cells 17 to 20.
    const StatusInfo steps[] = {
        {1, 2, {1, 0, 0}, 0, 0},
        {1, 2, {1, 1, 0}, 0, 0},
        {1, 2, {1, 1, 0}, 1, 0},
        {1, 2, {1, 1, 0}, 1, 1},
    };
    for (const StatusInfo& after : steps) {
        QTest::keyClick(&main, Qt::Key_Right);
        QCOMPARE(status->info(), after);
    }
    // A restart keeps the keys and drops the gun and the bomb.
    QTest::keyClick(&main, Qt::Key_R);
    QCOMPARE(status->info(), (StatusInfo{1, 2, {1, 1, 0}, 0, 0}));
    QCOMPARE(status->count(0), 1);
    QCOMPARE(status->count(3), 0);
}

void ViewMenuTest::theChoiceIsRememberedAndABadFileMeansTheDefaults()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Brimvale.conf"));
    // Replaces the whole file with `text` and closes it before reading, so each case sees its own
    // content only.
    const auto choiceIn = [&path](const QByteArray& text) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(text);
        file.close();
        // Naming a path and format keeps the test away from the user's own settings.
        QSettings settings(path, QSettings::IniFormat);
        return readViewChoice(settings);
    };
    // Zooms outside 1 to 6 fall back to 1 and are not pulled to the nearest limit: 9 gives 1, not
    // 6. Unreadable values and a broken file do the same and raise no error.
    const struct {
        const char* text;
        ViewChoice choice;
    } cases[] = {
        {"", {1, false}},
        {"[view]\nzoom=4\nstatusBar=true\n", {4, true}},
        {"[view]\nzoom=banana\nstatusBar=maybe\n", {1, false}},
        {"[view]\nzoom=9\n", {1, false}},
        {"[view]\nzoom=0\n", {1, false}},
        {"\xff\xfe[view\nzoom=\x01\x02=3\n", {1, false}},
    };
    for (const auto& c : cases) QCOMPARE(choiceIn(c.text), c.choice);

    // Written to a file of its own: the zoom and the status bar, nothing else.
    const QString fresh = dir.filePath(QStringLiteral("fresh.conf"));
    {
        // The block ends the life of this object, whose destructor writes the file, before another
        // one reads it.
        QSettings settings(fresh, QSettings::IniFormat);
        writeViewChoice(settings, {5, true});
    }
    QSettings settings(fresh, QSettings::IniFormat);
    QCOMPARE(readViewChoice(settings), (ViewChoice{5, true}));
    // The full list of keys is compared, so any further key written by writeViewChoice would fail
    // here.
    QCOMPARE(settings.allKeys(), (QStringList{QStringLiteral("view/statusBar"), QStringLiteral("view/zoom")}));
}

QTEST_MAIN(ViewMenuTest)
#include "view_menu_test.moc"

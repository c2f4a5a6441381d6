// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The View menu: zoom steps and the window's size at each, kept on the
// screen; full screen in and out; the first start's zoom; the status bar and
// what it shows, and the choice remembered with QSettings.
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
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

// What the suite expects on each screen it runs on (CMake runs it on three):
// the largest zoom whose window fits, without and with the status bar, and
// the zoom of a first start (the board at most half the screen's height).
struct ScreenCase {
    int height;
    int largest;
    int largestWithStatus;
    int firstStart;
};

ScreenCase screenCase()
{
    const int height = QGuiApplication::primaryScreen()->availableGeometry().height();
    for (const ScreenCase& c : {ScreenCase{800, 3, 3, 1}, ScreenCase{1200, 5, 4, 2}, ScreenCase{1440, 6, 5, 3}})
        if (c.height == height) return c;
    qFatal("no expectations for a screen %d pixels high", height);
}

bool fitsTheScreen(const QWidget& window)
{
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

}  // namespace

class ViewMenuTest : public QObject {
    Q_OBJECT
private slots:
    void eachZoomStepSizesTheWindowToTheBoard();
    void zoomStopsWhereTheWindowWouldLeaveTheScreen();
    void fullScreenInAndOutAtEveryZoomWithAndWithoutTheStatusBar();
    void theStatusBarAtTheLargestZoomKeepsTheWindowOnTheScreen();
    void firstStartOpensAtAZoomForTheScreen();
    void statusBarShowsTheLevelAndWhatIsHeld();
    void theChoiceIsRememberedAndABadFileMeansTheDefaults();
};

void ViewMenuTest::eachZoomStepSizesTheWindowToTheBoard()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Level", {}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QSignalSpy chosen(&main, &MainWindow::viewChosen);
    QCOMPARE(main.board()->size(), QSize(225, 226));
    QVERIFY(!action(main, "mnuZoomOut")->isEnabled());
    const ScreenCase screen = screenCase();

    const auto expectZoom = [&](int zoom, bool status) {
        QCoreApplication::processEvents();
        QCOMPARE(main.zoom(), zoom);
        QCOMPARE(main.board()->size(), QSize(225 * zoom, 226 * zoom));
        QCOMPARE(main.centralWidget()->size(), main.board()->size());
        QCOMPARE(main.minimumSize(), main.maximumSize());  // fixed at each step
        const int statusHeight = status ? main.statusBar()->height() : 0;
        QCOMPARE(main.size(), QSize(225 * zoom, 226 * zoom + main.menuBar()->height() + statusHeight));
        QVERIFY(fitsTheScreen(main));
        QCOMPARE(action(main, "mnuZoomIn")->isEnabled(), zoom < (status ? screen.largestWithStatus : screen.largest));
        QCOMPARE(action(main, "mnuZoomOut")->isEnabled(), zoom > 1);
        QCOMPARE(chosen.last().at(0).value<ViewChoice>(), (ViewChoice{zoom, status}));
    };
    for (int zoom = 2; zoom <= screen.largest; ++zoom) {
        QTest::keyClick(&main, Qt::Key_Equal, Qt::ControlModifier);
        expectZoom(zoom, false);
    }
    QTest::keyClick(&main, Qt::Key_Minus, Qt::ControlModifier);
    expectZoom(screen.largest - 1, false);
    action(main, "mnuStatusBar")->trigger();
    expectZoom(qMin(screen.largest - 1, screen.largestWithStatus), true);
    QTest::keyClick(&main, Qt::Key_0, Qt::ControlModifier);
    expectZoom(1, true);
    action(main, "mnuStatusBar")->trigger();
    expectZoom(1, false);
    // The board's pixels stay crisp squares: the window at 1x is as it was.
    QCOMPARE(main.board()->shownRect(16), BoardWidget::cellRect(16));
}

void ViewMenuTest::zoomStopsWhereTheWindowWouldLeaveTheScreen()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Level", {}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const ScreenCase screen = screenCase();
    // Asked for more than fits, by the menu or a remembered choice.
    for (int i = 0; i < 8; ++i) QTest::keyClick(&main, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(main.zoom(), screen.largest);
    QVERIFY(!action(main, "mnuZoomIn")->isEnabled());
    main.setZoom(6);
    QCOMPARE(main.zoom(), screen.largest);
    QVERIFY(fitsTheScreen(main));
    // The status bar takes its height from the board, never from the screen.
    action(main, "mnuStatusBar")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(main.zoom(), screen.largestWithStatus);
    QVERIFY(fitsTheScreen(main));
    QVERIFY(!action(main, "mnuZoomIn")->isEnabled());
    main.applyViewChoice({6, true});
    QCOMPARE(main.zoom(), screen.largestWithStatus);
}

void ViewMenuTest::fullScreenInAndOutAtEveryZoomWithAndWithoutTheStatusBar()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Level", {}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const ScreenCase screen = screenCase();
    const QRect whole = main.screen()->geometry();

    const auto expectFullScreen = [&](bool status) {
        QVERIFY(waitUntil([&] { return main.isFullScreen() && main.geometry() == whole; }));
        QCoreApplication::processEvents();
        // The largest zoom at which the board, the menu bar and the status
        // bar fit the screen; nothing asks for more than the screen.
        QCOMPARE(main.board()->zoom(), status ? screen.largestWithStatus : screen.largest);
        QCOMPARE(main.statusBar()->isVisible(), status);
        QVERIFY(main.minimumSize().height() <= whole.height());
        QVERIFY(main.centralWidget()->height() >= main.board()->height());
        QVERIFY((main.board()->geometry().center() - main.centralWidget()->rect().center()).manhattanLength() <= 2);
        QCOMPARE(main.centralWidget()->palette().color(QPalette::Window), QColor(0, 255, 0));
        QVERIFY(!action(main, "mnuZoomIn")->isEnabled());
        QVERIFY(action(main, "mnuFullScreen")->isChecked());
    };
    for (const bool status : {false, true}) {
        main.showStatusBar(status);
        const int largest = status ? screen.largestWithStatus : screen.largest;
        for (int zoom = 1; zoom <= largest; ++zoom) {
            main.setZoom(zoom);
            QCoreApplication::processEvents();
            const QRect before = main.geometry();
            // Both ways in, both ways out; twice, for a window once stuck on the second time.
            for (const Qt::Key out : {Qt::Key_Escape, Qt::Key_F11}) {
                QTest::keyClick(&main, Qt::Key_F11);
                expectFullScreen(status);
                QTest::keyClick(&main, out);
                QVERIFY(waitUntil([&] { return !main.isFullScreen() && main.geometry() == before; }));
                QCOMPARE(main.zoom(), zoom);
                QCOMPARE(main.minimumSize(), main.maximumSize());
                QVERIFY(!action(main, "mnuFullScreen")->isChecked());
            }
        }
    }
    // The status bar turned on and off inside full screen.
    main.showStatusBar(false);
    action(main, "mnuFullScreen")->trigger();
    expectFullScreen(false);
    action(main, "mnuStatusBar")->trigger();
    expectFullScreen(true);
    action(main, "mnuStatusBar")->trigger();
    expectFullScreen(false);
    action(main, "mnuFullScreen")->trigger();
    QVERIFY(waitUntil([&] { return !main.isFullScreen() && fitsTheScreen(main); }));
}

void ViewMenuTest::theStatusBarAtTheLargestZoomKeepsTheWindowOnTheScreen()
{
    // At the largest zoom the status bar takes a step of zoom away and adds
    // its own height: two sizes asked for in a row, which a window system
    // may answer one after the other. The window ends whole on the screen.
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Level", {}, {}}}));
    MainWindow& main = w.view.mainWindow();
    // A second line under the strip, as the records' counts add.
    auto* counts = new QWidget;
    const auto countsHeight = [](int zoom) { return 18 * zoom; };
    main.addStatusLine(counts, countsHeight);
    connect(&main, &MainWindow::boardZoomed, counts, [=](int zoom) { counts->setFixedHeight(countsHeight(zoom)); });
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const ScreenCase screen = screenCase();
    // Each size the window asks for settles (a layout later for the status bar's).
    const auto settled = [&main] {
        const bool sized = waitUntil([&main] { return main.size() == main.maximumSize(); });
        QTest::qWait(200);
        return sized && main.size() == main.maximumSize();
    };
    main.setZoom(screen.largest);
    QVERIFY(settled());
    action(main, "mnuStatusBar")->trigger();
    QVERIFY(settled());
    QVERIFY(main.zoom() <= screen.largestWithStatus);
    QVERIFY(!action(main, "mnuZoomIn")->isEnabled());
    QVERIFY(fitsTheScreen(main));
    action(main, "mnuStatusBar")->trigger();
    QVERIFY(settled());
    QVERIFY(fitsTheScreen(main));
}

void ViewMenuTest::firstStartOpensAtAZoomForTheScreen()
{
    const ScreenCase screen = screenCase();
    MainWindow fresh;
    fresh.applyViewChoice(ViewChoice{});
    QCOMPARE(fresh.zoom(), screen.firstStart);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QVERIFY(fitsTheScreen(fresh));
    // A zoom remembered from a larger screen is cut down to this one.
    MainWindow remembered;
    remembered.applyViewChoice({6, false});
    QCOMPARE(remembered.zoom(), screen.largest);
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
    const auto choiceIn = [&path](const QByteArray& text) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(text);
        file.close();
        QSettings settings(path, QSettings::IniFormat);
        return readViewChoice(settings);
    };
    const struct {
        const char* text;
        ViewChoice choice;
    } cases[] = {
        {"", {0, false}},
        {"[view]\nzoom=4\nstatusBar=true\n", {4, true}},
        {"[view]\nzoom=banana\nstatusBar=maybe\n", {0, false}},
        {"[view]\nzoom=9\n", {0, false}},
        {"[view]\nzoom=0\n", {0, false}},
        {"\xff\xfe[view\nzoom=\x01\x02=3\n", {0, false}},
    };
    for (const auto& c : cases) QCOMPARE(choiceIn(c.text), c.choice);

    // Written to a file of its own: the zoom and the status bar, nothing else.
    const QString fresh = dir.filePath(QStringLiteral("fresh.conf"));
    {
        QSettings settings(fresh, QSettings::IniFormat);
        writeViewChoice(settings, {5, true});
    }
    QSettings settings(fresh, QSettings::IniFormat);
    QCOMPARE(readViewChoice(settings), (ViewChoice{5, true}));
    QCOMPARE(settings.allKeys(), (QStringList{QStringLiteral("view/statusBar"), QStringLiteral("view/zoom")}));
}

QTEST_MAIN(ViewMenuTest)
#include "view_menu_test.moc"

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The main window: its looks, menus and shortcuts, keys reaching the game,
// the caption, the board's pixels and repaints, the file dialog.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "screens/qt/board_widget.h"
#include "screens/qt/help_window.h"
#include "screens/qt/level_set_folder.h"
#include "screens/qt/main_window.h"
#include "screens/qt/pictures.h"
#include "tests/qt/qt_test_support.h"

namespace {

// Drives the real main window through GameInWindows, a test fixture that holds the game and its
// view, and checks what the user would see or cause. A test usually writes a small level set,
// starts the game with it, sends keys or clicks to the window, then reads back pictures, titles,
// timers or the game's state. Boxes and dialogs are answered by handlers or paths set up
// beforehand, so that setup has to come before the key that opens them. Tests that end the game
// queue their action first and then run the event loop until the game is over.
const std::vector<TestLevel> kTwoLevels = {
    {"Hello", "Meadow", {{0, "11"}, {16, "18"}, {224, "17"}}, {{30, "44"}}},
    {"Again", "Quarry", {{1, "31"}}, {}},
};

// Records the region of every paint event of a widget.
class PaintLog : public QObject {
public:
    // One entry for each paint event, in order of arrival, so the size counts the repaints and an
    // entry tells how much of the widget each one covered.
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The cast needs the type check before it: only a Paint event is a QPaintEvent.
        if (event->type() == QEvent::Paint) regions << static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the watched widget still paints itself as usual.
        return false;
    }
};

}  // namespace

// Qt Test calls the private slots as separate test functions. Each one that needs a game builds
// its own GameInWindows, so no level, counter or open window carries over from one test to the
// next.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowLooksAsTheGameWantsIt();
    void menusHoldTheCommandsWithTheirShortcuts();
    void shortcutsRunTheLevelCommands();
    void keysBecomeTheGameKeyCodes();
    void keysMoveTheCharacterButNotWhileTheHelpIsOpen();
    void keysGoBackToTheBoardWhenAMenuCloses();
    void captionIsTheLevelNameTakenLiterally();
    void boardShowsEachCellsTilePicture();
    void boardRepaintsOnlyChangedCells();
    void fileDialogOffersTextFilesFromTheGamesFolder();
    void levelSetFolderIsBesideTheProgramOrInstalled();
    void cancellingTheFirstDialogEndsTheGame();
    void altOpensTheMenusAndCtrlQQuits();
    void closingTheMainWindowEndsTheGame();
};

void MainWindowTest::windowLooksAsTheGameWantsIt()
{
    GameInWindows w;
    MainWindow& main = w.view.mainWindow();
    // Before a level is loaded the title is the program's name; the level's name replaces it
    // later.
    QCOMPARE(main.windowTitle(), QStringLiteral("Brimvale"));
    w.startWith(w.levelSet("set.txt", kTwoLevels));
    QVERIFY(main.isVisible());
    QCOMPARE(main.centralWidget()->size(), QSize(225, 226));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(main.minimumSize(), main.maximumSize());
    QVERIFY(!(main.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(main.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(main.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(main.centralWidget()->palette().color(QPalette::Window), QColor(0, 255, 0));
    QVERIFY(!main.windowIcon().isNull());
    const QPoint centre = main.screen()->availableGeometry().center();
    // Within the few pixels that a window frame may add.
    QVERIFY((main.frameGeometry().center() - centre).manhattanLength() <= 6);
}

void MainWindowTest::menusHoldTheCommandsWithTheirShortcuts()
{
    GameInWindows w;
    const QList<QAction*> menus = w.view.mainWindow().menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    // Each with the letter that Alt opens it by.
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Help"));
    QCOMPARE(menus[2]->text(), QStringLiteral("&View"));
    // The expected menus from top to bottom. A row with empty text and no shortcut stands for a
    // separator. Rows of different menus could be mixed, but within one menu their order is what
    // is tested.
    const struct {
        int menu;
        const char* text;
        const char* shortcut;
    } items[] = {
        {0, "&Open...", "Ctrl+O"},  {0, "&Password", "Ctrl+P"},  {0, "&Reset", "Ctrl+R"},
        {0, "", ""},                {0, "&Undo", "Backspace"},   {0, "Re&wind (hold)", "Shift+Backspace"},
        {0, "Re&do", "Ctrl+Y"},     {0, "", ""},
        {0, "E&xit", "Ctrl+X"},     {1, "&About", "Ctrl+A"},     {1, "&How to Play", "Ctrl+H"},
        {2, "&Pause", "P"},         {2, "", ""},
        {2, "Zoom &In", "Ctrl++"},  {2, "Zoom &Out", "Ctrl+-"},  {2, "&Actual Size", "Ctrl+0"},
        {2, "", ""},                {2, "&Full Screen", "F11"}, {2, "&Status Bar", ""},
    };
    // The next position to check in each menu. Reset, for example, is the third row for menu 0, so
    // it is compared with action 2 there.
    int index[3] = {0, 0, 0};
    for (const auto& item : items) {
        const QList<QAction*> actions = menus[item.menu]->menu()->actions();
        const int at = index[item.menu]++;
        // Checked before the lookup, so a menu that is too short fails the test rather than
        // reading past the end of its list.
        QVERIFY(at < actions.size());
        QCOMPARE(actions[at]->text(), QString::fromLatin1(item.text));
        // shortcut() gives only the first of an action's key sequences; Exit's second one needs
        // the check of its own below.
        QCOMPARE(actions[at]->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
    }
    // Ctrl+Q quits too, as the desktop's other programs do.
    QCOMPARE(menus[0]->menu()->actions().at(8)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+X")), QKeySequence(QStringLiteral("Ctrl+Q"))}));
    // The loop above would not notice actions added after the expected ones; the exact counts do.
    // Separators are counted too: the File menu has seven commands and two separators.
    QCOMPARE(menus[0]->menu()->actions().size(), 9);
    QCOMPARE(menus[1]->menu()->actions().size(), 2);
    QCOMPARE(menus[2]->menu()->actions().size(), 8);
}

void MainWindowTest::shortcutsRunTheLevelCommands()
{
    GameInWindows w;
    const QString other = w.levelSet("other.txt", {{"", "Elsewhere", {}, {}}});
    w.startWith(w.levelSet("set.txt", kTwoLevels));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    // Taken after the start, so the comparison measures only the load that Ctrl+R causes.
    const unsigned long loads = w.state().loads;
    QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(w.state().loads, loads + 1);

    answerNextBox([](QWidget* box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Brimvale: Password Entry"));
        // Room for the whole title in bold beside a title bar's icon and three
        // buttons, each two text lines wide.
        QFont bold = box->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // Four things, the icon and three buttons, at two text lines each make the 8 line heights
        // added to the title's width.
        QVERIFY(box->width() >= metrics.horizontalAdvance(box->windowTitle()) + 8 * metrics.height());
        // A level's name is its password: "Quarry" names the second level of kTwoLevels, so
        // curlevel, which counts from 1, becomes 2.
        box->findChild<QLineEdit*>()->setText(QStringLiteral("Quarry"));
    });
    QTest::keyClick(&main, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(w.state().curlevel, 2);
    QCOMPARE(main.windowHandle()->title(), QStringLiteral("Quarry"));
    // Once the box is gone the keys go to the main window again.
    QVERIFY(QTest::qWaitForWindowActive(&main));

    // The path that the next file dialog will hand back. The start already used one dialog, hence
    // the count of 2 after Ctrl+O.
    w.files << other;
    QTest::keyClick(&main, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(w.dialogs, 2);
    QCOMPARE(main.windowHandle()->title(), QStringLiteral("Elsewhere"));

    QString aboutText;
    // Starts as an icon the box must not have, so NoIcon below can only come from the handler
    // having run.
    QMessageBox::Icon aboutIcon = QMessageBox::Information;
    answerNextBox([&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        // A failed check in here leaves only the handler, not the test. aboutText then stays
        // empty, and the check on it after the key press fails.
        QVERIFY(message);
        QCOMPARE(message->windowTitle(), QStringLiteral("About Brimvale"));
        QCOMPARE(message->buttons().size(), 1);
        aboutText = message->text();
        aboutIcon = message->icon();
    });
    QTest::keyClick(&main, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(aboutText.startsWith(QStringLiteral("Brimvale version 1.0\n")));
    QCOMPARE(aboutText.count(QLatin1Char('\n')), 1);
    QCOMPARE(aboutIcon, QMessageBox::NoIcon);
    QVERIFY(QTest::qWaitForWindowActive(&main));

    QTest::keyClick(&main, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(w.view.helpWindow().isVisible());
    QVERIFY(!main.isEnabled());
    // Opening the help stops the EnemyCounter timer while HoldSwitch keeps running; closing the
    // main window, tested further down, stops both.
    QVERIFY(!w.view.timer(Timer::EnemyCounter).isActive());
    QVERIFY(w.view.timer(Timer::HoldSwitch).isActive());
}

void MainWindowTest::keysBecomeTheGameKeyCodes()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", kTwoLevels));
    MainWindow& main = w.view.mainWindow();
    QSignalSpy spy(&main, &MainWindow::keyPressed);
    const struct {
        Qt::Key key;
        int code;
    } keys[] = {
        {Qt::Key_Left, 37}, {Qt::Key_Up, 38},    {Qt::Key_Right, 39}, {Qt::Key_Down, 40},
        {Qt::Key_R, 82},    {Qt::Key_Space, 32}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    };
    for (const auto& k : keys) {
        spy.clear();
        QTest::keyClick(&main, k.key);
        // keyClick sends a press and a release, so exactly one signal also shows that the release
        // emits none.
        QCOMPARE(spy.size(), 1);
        // The first index picks the emission, the second its argument: the key code.
        QCOMPARE(spy.at(0).at(0).toInt(), k.code);
    }
    spy.clear();
    // Keys without a game code must not emit the signal at all.
    QTest::keyClick(&main, Qt::Key_F5);
    QTest::keyClick(&main, Qt::Key_Escape);
    QCOMPARE(spy.size(), 0);

    // A held key repeats: every repeat is a press of its own.
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as an auto-repeat, which keyClick cannot do. sendEvent
        // delivers it at once, so the count can be read straight after the loop.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&main, &repeat);
    }
    QCOMPARE(spy.size(), 3);
}

void MainWindowTest::keysMoveTheCharacterButNotWhileTheHelpIsOpen()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Walk", {{16, "16"}}, {}}}));
    MainWindow& main = w.view.mainWindow();
    BoardWidget* board = main.board();

    QTest::keyClick(&main, Qt::Key_Right);
    // The cell left behind shows 21, the picture of a cell the level file says nothing about, and
    // the character now stands in the next cell as picture 18.
    QCOMPARE(board->picture(16), 21);
    QCOMPARE(board->picture(17), 18);

    w.game.menu(MenuCommand::HowToPlay);
    QTest::keyClick(&main, Qt::Key_Right);
    // Both ways into the game are tried while the help is open: a plain key, and a menu shortcut
    // that would otherwise raise the load count to 2.
    QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(board->picture(17), 18);
    QCOMPARE(w.state().loads, 1ul);

    QTest::mouseClick(w.view.helpWindow().button(HelpButton::Ok), Qt::LeftButton);
    QTest::keyClick(&main, Qt::Key_Down);
    QCOMPARE(board->picture(17), 21);
    // The board is 15 cells wide, so one step down adds 15: from cell 17 to cell 32.
    QCOMPARE(board->picture(32), 18);

    QTest::keyClick(&main, Qt::Key_R);  // restarts the level
    QCOMPARE(w.state().loads, 2ul);
    QCOMPARE(board->picture(16), 16);
}

void MainWindowTest::keysGoBackToTheBoardWhenAMenuCloses()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Walk", {{16, "16"}}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QMenuBar* bar = main.menuBar();
    QMenu* file = bar->actions().at(0)->menu();
    // The cell the character stands in. Each way of leaving the menu bar is followed by one step
    // right, so the three rounds end in cells 17, 18 and 19.
    int cell = 16;
    // Each way of leaving the menu bar, then an arrow key as the window
    // system delivers it: to whatever has the keyboard focus.
    const struct {
        const char* how;
        std::function<void()> leave;
    } ways[] = {
        {"a lone Alt", [&] { QTest::keyClick(main.windowHandle(), Qt::Key_Alt, Qt::AltModifier); }},
        {"a menu closed with Escape",
         [&] {
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(0)).center());
             // The menu has to be open before Escape is sent to it, or the round would test
             // nothing.
             QVERIFY(waitUntil([file] { return file->isVisible(); }));
             QTest::keyClick(file, Qt::Key_Escape);
         }},
        {"a menu closed by a click elsewhere",
         [&] {
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(1)).center());
             QVERIFY(waitUntil([bar] { return bar->actions().at(1)->menu()->isVisible(); }));
             bar->actions().at(1)->menu()->hide();
         }},
    };
    for (const auto& way : ways) {
        way.leave();
        QVERIFY(waitUntil([] { return !QApplication::activePopupWidget(); }));
        // Handles events still queued from the closing menu, so the arrow key meets the focus as
        // it finally settles.
        QCoreApplication::processEvents();
        QTest::keyClick(main.windowHandle(), Qt::Key_Right);
        // If the menu bar had kept the focus, the arrow key would go there and the character would
        // stay where it was. The message names the way that failed.
        QVERIFY2(main.board()->picture(cell + 1) == 18, way.how);
        ++cell;
        QVERIFY2(!file->isVisible(), way.how);
    }
}

void MainWindowTest::captionIsTheLevelNameTakenLiterally()
{
    GameInWindows w;
    // Qt would take "[*]" in a window title as the place for its modified mark, "&" can mark a
    // shortcut letter and the tags could be read as rich text; all must come through unchanged.
    w.startWith(w.levelSet("set.txt", {{"", "Stars [*] & <b>bars</b>", {}, {}}, {"", "", {}, {}}}));
    // The title is read from the QWindow, after Qt has done its own substitutions, rather than
    // from the widget's windowTitle().
    QWindow* window = w.view.mainWindow().windowHandle();
    QCOMPARE(window->title(), QStringLiteral("Stars [*] & <b>bars</b>"));
    // An empty name leaves the title bar blank: an empty title would make
    // the platform show the program's name there instead.
    answerNextBox([](QWidget* box) { box->findChild<QLineEdit*>()->setText(QString()); });
    w.game.menu(MenuCommand::Password);
    QCOMPARE(w.state().curlevel, 2);
    QVERIFY(!window->title().isEmpty());
    QCOMPARE(window->title().trimmed(), QString());
}

void MainWindowTest::boardShowsEachCellsTilePicture()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", kTwoLevels));
    BoardWidget* board = w.view.mainWindow().board();
    QCOMPARE(board->picture(16), 18);
    QCOMPARE(board->picture(30), 44);
    // Neither list of the level mentions cell 31, so it shows the picture of an empty cell.
    QCOMPARE(board->picture(31), 21);
    w.view.showPicture(100, 0);

    const QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grabbed image is in device pixels while cellRect counts logical ones. At a ratio of 2,
    // logical x 150 is read at pixel 300.
    const qreal ratio = shown.devicePixelRatio();
    // The top-left 15 x 15 of a cell is its own; its last row and column lie
    // under the lower and right neighbours.
    for (const int cell : {0, 16, 30, 31, 224, 100}) {
        const QImage tile = tilePicture(board->picture(cell)).toImage().convertToFormat(QImage::Format_RGB32);
        const QRect r = BoardWidget::cellRect(cell);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x)
                QCOMPARE(shown.pixel(int((r.x() + x) * ratio), int((r.y() + y) * ratio)), tile.pixel(x, y));
    }
    // The loop compares the board only with tilePicture; this checks a pixel against a known
    // colour. Cell 100 is in column 10 of row 6, so its top-left corner is at x 150, y 90.
    QCOMPARE(QColor(shown.pixel(int(100 % 15 * 15 * ratio), int(100 / 15 * 15 * ratio))), QColor(Qt::black));
}

void MainWindowTest::boardRepaintsOnlyChangedCells()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", kTwoLevels));
    BoardWidget* board = w.view.mainWindow().board();
    QVERIFY(QTest::qWaitForWindowExposed(&w.view.mainWindow()));
    // The window's first paints must be over before the log is installed, or they would be counted
    // as repaints.
    QCoreApplication::processEvents();
    PaintLog log;
    board->installEventFilter(&log);

    // Showing the picture a cell already has must not cause a repaint.
    w.view.showPicture(40, board->picture(40));
    QCoreApplication::processEvents();
    QCOMPARE(log.regions.size(), 0);

    w.view.showPicture(40, 31);
    QCoreApplication::processEvents();
    QCOMPARE(log.regions.size(), 1);
    QCOMPARE(log.regions[0], QRegion(BoardWidget::cellRect(40)));
}

void MainWindowTest::fileDialogOffersTextFilesFromTheGamesFolder()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", kTwoLevels));
    QCOMPARE(w.dialogs, 1);
    QCOMPARE(w.dialogFilters, (QStringList{QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*)")}));
    // The game's own set selected in its folder, where it lies there.
    const QString folder = levelSetFolder(QCoreApplication::applicationDirPath());
    const QString ownSet = QDir(folder).filePath("Brimvale.txt");
    // With the set present the dialog starts at the file's own path, which selects it; otherwise
    // it starts at the bare folder.
    QCOMPARE(w.dialogStart, QFileInfo::exists(ownSet) ? ownSet : folder);
}

void MainWindowTest::levelSetFolderIsBesideTheProgramOrInstalled()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/brimvale")));
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString data = root.filePath(QStringLiteral("share/brimvale"));
    // Nowhere to be found: the program's own folder.
    QCOMPARE(levelSetFolder(bin), bin);
    // The files are added one at a time to show the order of preference: the installed folder
    // beats having no set at all, and a set beside the program beats the installed one.
    writeLevelSet(data + QStringLiteral("/Brimvale.txt"), {});
    QCOMPARE(levelSetFolder(bin), data);
    writeLevelSet(bin + QStringLiteral("/Brimvale.txt"), {});
    QCOMPARE(levelSetFolder(bin), bin);
}

void MainWindowTest::cancellingTheFirstDialogEndsTheGame()
{
    GameInWindows w;
    // No path was put in w.files, so the dialog comes back without one. The start is queued to run
    // inside the event loop, because asking an application to quit before its loop runs has no
    // effect.
    QTimer::singleShot(0, [&w] { w.view.start(w.game); });
    QCOMPARE(runUntilGameEnds(), 0);
    QCOMPARE(w.dialogs, 1);
    QVERIFY(w.state().ended);
    QVERIFY(!w.view.mainWindow().isVisible());
}

void MainWindowTest::altOpensTheMenusAndCtrlQQuits()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", kTwoLevels));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const QList<QAction*> menus = main.menuBar()->actions();
    const struct {
        Qt::Key letter;
        int menu;
    } openers[] = {{Qt::Key_F, 0}, {Qt::Key_H, 1}, {Qt::Key_V, 2}};
    for (const auto& opener : openers) {
        QTest::keyClick(main.windowHandle(), opener.letter, Qt::AltModifier);
        QMenu* menu = menus[opener.menu]->menu();
        QVERIFY(waitUntil([menu] { return menu->isVisible(); }));
        // The first Escape closes the menu and the second takes the menu bar out of its keyboard
        // mode, so the next Alt letter starts from the same state.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(main.menuBar(), Qt::Key_Escape);
        QVERIFY(waitUntil([] { return !QApplication::activePopupWidget(); }));
    }
    // Alt+V, then I: Zoom In from its underlined letter.
    QTest::keyClick(main.windowHandle(), Qt::Key_V, Qt::AltModifier);
    QVERIFY(waitUntil([&menus] { return menus[2]->menu()->isVisible(); }));
    QTest::keyClick(menus[2]->menu(), Qt::Key_I);
    // The zoom starts at 1, so a single Zoom In gives 2.
    QCOMPARE(main.zoom(), 2);

    QTimer::singleShot(0, [&main] { QTest::keyClick(main.windowHandle(), Qt::Key_Q, Qt::ControlModifier); });
    QCOMPARE(runUntilGameEnds(), 0);
    QVERIFY(w.state().ended);
}

void MainWindowTest::closingTheMainWindowEndsTheGame()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", kTwoLevels));
    QTimer::singleShot(0, [&w] { w.view.mainWindow().close(); });
    QCOMPARE(runUntilGameEnds(), 0);
    QVERIFY(w.state().ended);
    QVERIFY(!w.view.timer(Timer::EnemyCounter).isActive());
    QVERIFY(!w.view.timer(Timer::HoldSwitch).isActive());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

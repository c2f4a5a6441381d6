// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "tests/qt/window_tour.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <QDockWidget>

#include "editor/qt/editor_window.h"
#include "editor/qt/file_control.h"
#include "game/game_events.h"
#include "hints/qt/hint_controls.h"
#include "language/language.h"
#include "levels/level_reader.h"
#include "play/level_flow.h"
#include "play/level_load.h"
#include "records/play_tracker.h"
#include "records/qt/records_desk.h"
#include "screens/credits_text.h"
#include "screens/qt/credits_window.h"
#include "screens/qt/gamepad_input.h"
#include "screens/qt/help_window.h"
#include "screens/qt/language_menu.h"
#include "screens/qt/main_window.h"
#include "screens/qt/pad_buttons.h"
#include "screens/qt/player_options.h"
#include "screens/qt/qt_view.h"
#include "screens/qt/sound_menu.h"
#include "screens/qt/sound_player.h"
#include "screens/qt/start_up.h"
#include "screens/qt/take_back_controls.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/level_set_text.h"

namespace {

// No gamepad is plugged in.
class NoPads : public GamepadSource {
public:
    // An empty list on each poll, so the menu and its dialog get no pad event, even on a machine
    // with a gamepad plugged in.
    std::vector<PadEvent> poll() override { return {}; }
};

// The box that `open` opens, visited and then closed, and each box that
// `inside` opens from it in turn.
void visitBox(const WindowVisit& visit, const QString& what, const std::function<void()>& open,
              const std::function<void(QWidget*)>& inside = {})
{
    // Arranged before `open` runs, because a modal box keeps `open` from returning until it is
    // closed; a visit arranged afterwards would come too late. The lambda holds references to this
    // call's arguments, so the box has to come up before visitBox returns.
    answerNextBox([&](QWidget* box) {
        visit(what, box);
        // Runs while the visited box is still open, so `inside` can press its buttons and call
        // visitBox again for a box on top of it. An empty std::function throws when called, hence
        // the test.
        if (inside) inside(box);
    }, false);
    open();
}

// A menu as the player sees it, opened from its bar, and its submenus.
void visitMenu(const WindowVisit& visit, const QString& what, QMenu* menu, const QPoint& at)
{
    // popup() returns at once, where exec() would wait for the menu to close and the visit would
    // never be reached.
    menu->popup(at);
    // QVERIFY returns from this function alone: a menu that does not show fails the test and gets
    // no visit, but the caller goes on to the next one.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    visit(what, menu);
    // Submenus are visited while their parent is still open, each at the right edge of its entry.
    // The mnemonic's ampersand is left out of the name, so "&File" with a submenu "&Recent" reads
    // "File → Recent". A hidden submenu is passed over, as the player cannot open it.
    for (QAction* action : menu->actions())
        if (QMenu* sub = action->menu(); sub && action->isVisible())
            visitMenu(visit, what + QStringLiteral(" → ") + QString(action->text()).remove(QLatin1Char('&')), sub,
                      menu->actionGeometry(action).topRight() + menu->pos());
    menu->hide();
}

void visitMenus(const WindowVisit& visit, QMainWindow& window, const QString& prefix)
{
    // Geometry inside the bar is mapped to the screen, since popup() takes global coordinates.
    // Entries of the bar without a menu are skipped.
    for (QAction* action : window.menuBar()->actions())
        if (QMenu* menu = action->menu())
            visitMenu(visit, prefix + QString(action->text()).remove(QLatin1Char('&')), menu,
                      window.menuBar()->mapToGlobal(window.menuBar()->actionGeometry(action).bottomLeft()));
}

QStringList setTexts(const QString& path)
{
    // Levels count from 1 up to and including numlevels. The list is the path, then a name and a
    // message for each level, in the set's order.
    const LevelSetRead read = readLevelSet(path.toStdString());
    QStringList texts{path};
    for (int level = 1; level <= read.numlevels; ++level) {
        StoredLevel stored;
        storeLevel(read, level, stored);
        texts << QString::fromStdString(stored.name) << QString::fromStdString(stored.msg);
    }
    return texts;
}

}  // namespace

void tourGameWindows(const WindowVisit& visit, QStringList* ownTexts)
{
    // Settings and records go into this folder, not the user's own. It is declared first and so
    // destroyed last, after the objects that use its files.
    QTemporaryDir home;
    // A records file the game cannot read, so that its notice shows.
    QFile unreadable(home.filePath(QStringLiteral("records.txt")));
    // Written and closed before the desk is made on the same folder, so that the file is complete
    // whenever the desk comes to read it.
    unreadable.open(QIODevice::WriteOnly);
    unreadable.write("brimvale-records 99\n");
    unreadable.close();

    QtView view;
    QSettings settings(home.filePath(QStringLiteral("Brimvale.conf")), QSettings::IniFormat);
    PlayerOptions options(view, settings);
    addSoundMenus(view.mainWindow(), view.sounds(), settings);
    GamepadInput pads(view.mainWindow(), std::make_unique<NoPads>());
    addGamepadMenu(view.mainWindow(), pads, settings);
    addLanguageMenu(view.mainWindow(), settings);
    ClockRandom clock;
    // The desk's clock gives the same moment at each call, so that a time it shows does not differ
    // from one run to the next.
    RecordsDesk desk(view, home.path(), [] { return Moment{1798735200}; });
    PlayTracker& tracker = desk.track(view, clock, "1.0");
    // The tracker stands between the game and the windows: the game draws and takes its random
    // numbers through it, and the view, the desk and the hints all send their input through
    // tracker.input(). Input given to the game directly would pass the tracker by.
    Game game(tracker.view(), tracker.random());
    GameInput& input = tracker.input(game);
    view.drive(input);
    desk.drive(input);
    HintControls hints(view, input, settings);
    view.mainWindow().setKeyBindings(view.mainWindow().keyBindings());
    // Timer ticks do not reach the game during the tour, so the board changes through the calls
    // below and not with the time a visit takes.
    view.deliverTimerTicks(false);
    MainWindow& main = view.mainWindow();

    const QString ownSet = QStringLiteral(BRIMVALE_OWN_SET);
    view.answerFileDialog(ownSet);
    // The records' notice comes first, at start-up; then a level that the
    // command line names and the set has not.
    QVERIFY(waitUntil([&] { return main.findChild<QMessageBox*>(QStringLiteral("recordsNotice")); }));
    auto* notice = main.findChild<QMessageBox*>(QStringLiteral("recordsNotice"));
    visit(QStringLiteral("records notice"), notice);
    notice->close();
    visitBox(visit, QStringLiteral("start-up: no such level"),
             [&] { QVERIFY(desk.startGame({QString(), QStringLiteral("Nowhere")})); });
    main.showStatusBar(true);
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    visit(QStringLiteral("main window"), &main);
    visitMenus(visit, main, QString());

    // A move taken back: the world waits, and the status bar says so. (A
    // level message the move brings up closes by itself.)
    view.whileBoxOpen = [] { return true; };
    input.key(kKeyRight);
    view.takeBackControls()->undoAction()->trigger();
    visit(QStringLiteral("main window, a move taken back"), &main);
    main.showStatusBar(false);
    visit(QStringLiteral("main window, a move taken back, no status bar"), &main);
    main.showStatusBar(true);
    // The same move again, which may bring up the level message a second time; whileBoxOpen is
    // therefore cleared only after it. From then on each box stays open until its visit is done.
    input.key(kKeyRight);
    view.whileBoxOpen = nullptr;

    // A hint, over the foot of the board.
    hints.askForHint();
    // The search goes on after askForHint() returns, so the visit waits for its end. A search that
    // takes too long ends the tour here, with `ownTexts` not yet filled.
    QVERIFY(waitUntil([&] { return !hints.searching(); }, 30000));
    visit(QStringLiteral("main window, a hint"), &main);

    // The help's pages, turned as the player turns them.
    input.menu(MenuCommand::HowToPlay);
    HelpWindow& help = view.helpWindow();
    // Each page is visited before Next is clicked, so visit 1 sees the page the help opens on and
    // visit 5 the page after four clicks.
    for (int page = 1; page <= 5; ++page) {
        visit(QStringLiteral("help page %1").arg(page), &help);
        help.button(HelpButton::Next)->click();
    }
    help.button(HelpButton::Ok)->click();

    visitBox(visit, QStringLiteral("About"), [&] { input.menu(MenuCommand::About); });
    visitBox(visit, QStringLiteral("password box"), [&] { input.menu(MenuCommand::Password); });
    const Message title = kGameTitle;
    // These boxes are opened straight through the view, with no need to win, die or finish a set
    // first. The lambdas refer to locals of this function and are run in the loop just below,
    // while those still exist.
    const std::vector<std::pair<QString, std::function<void()>>> boxes = {
        {QStringLiteral("death message"), [&] { view.messageBox(title, TextKey{kGameTexts, kDeathText}, true); }},
        {QStringLiteral("level won"), [&] { view.messageBox(title, TextKey{kGameTexts, kLevelWonText}, false); }},
        {QStringLiteral("set won"),
         [&] {
             view.messageBox(TextKey{kGameTexts, kSetWonTitle},
                             Message(BRIMVALE_TEXT("Game", "You are amazing! You have beaten all of the levels in %1!!!!!"),
                                     {ownSet.toStdString()}),
                             true);
         }},
        {QStringLiteral("game finished"),
         [&] { view.messageBox(BRIMVALE_TEXT("Game", "Finished!"), TextKey{kGameTexts, kGameFinishedText}, true); }},
        {QStringLiteral("not a level set"),
         [&] {
             // The result of a failed read is put together by hand, so the file named in the
             // message need not exist.
             LevelSetRead read;
             read.problem = LevelSetRead::Problem::NoBoard;
             view.messageBox(title, problemMessage("/tmp/Tiles.txt", read), true);
         }},
        {QStringLiteral("too many levels"), [&] { view.messageBox(title, tooManyLevelsMessage("/tmp/big.txt"), true); }},
    };
    for (const auto& [what, open] : boxes) visitBox(visit, what, open);
    visitBox(visit, QStringLiteral("file dialog"), [&] { view.fileDialog(kLevelFileFilter); });

    visitBox(visit, QStringLiteral("Keys dialog"), [&] { options.editKeys(); }, [&](QWidget* keys) {
        visitBox(visit, QStringLiteral("Keys dialog: new key"), [&] {
            // The button is known by its ellipsis, as its wording changes with the language; a
            // translation may write three dots or the single character U+2026. The first match is
            // enough, and its click opens the inner box.
            for (QPushButton* button : keys->findChildren<QPushButton*>())
                if (button->text().contains(QLatin1String("...")) || button->text().contains(QChar(0x2026))) {
                    button->click();
                    return;
                }
        });
    });
    // Found by object name, which stays the same in every language, unlike the menu's text.
    visitBox(visit, QStringLiteral("Gamepad Buttons dialog"),
             [&] { main.findChild<QAction*>(QStringLiteral("mnuPadButtons"))->trigger(); });
    visitBox(visit, QStringLiteral("level list"), [&] { desk.showLevelList(); });
    visitBox(visit, QStringLiteral("language chosen"), [&] {
        // A language other than the present one, so that the choice is a real change: French gives
        // "de", and German or any other gives "fr".
        const QString other = spokenLanguage() == QLatin1String("fr") ? QStringLiteral("de") : QStringLiteral("fr");
        main.findChild<QAction*>(QStringLiteral("mnuLanguage_") + other)->trigger();
    });

    view.window(Window::Credits, WindowAction::Show);
    CreditsWindow& credits = view.creditsWindow();
    // The roll is moved on by hand, once to a point on its way and then to its end, instead of
    // waiting for it.
    view.creditsRisen(200);
    visit(QStringLiteral("credits rolling"), &credits);
    view.creditsFinished();
    visit(QStringLiteral("credits finished"), &credits);
    credits.hide();
    *ownTexts = setTexts(ownSet);
}

void tourEditorWindows(const WindowVisit& visit, QStringList* ownTexts)
{
    QTemporaryDir dir;
    // The own set's first level, and one with a tile code that is none, no
    // exit and no message square for its message: findings of each kind.
    const LevelSetRead own = readLevelSet(BRIMVALE_OWN_SET);
    StoredLevel first;
    storeLevel(own, 1, first);
    // Cell 112 is row 7, column 7 (7 * 15 + 7) and cell 40 is row 2, column 10. "7x" is two
    // characters like a proper code, so the row keeps its width and the codes after it stay in
    // place.
    TestLevel flawed{"Read me", "Flawed", {{112, "18"}, {40, "7x"}}, {{0, "00"}}};
    TestLevel firstLevel{first.msg, first.name, {}, {}};
    const QString path = dir.filePath(QStringLiteral("designs.txt"));
    {
        // The block ends the QFile's life, which closes it and writes out what is buffered before
        // openPath() reads the file.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        std::array<std::string, 30> rows;
        for (int layer = 0; layer < 2; ++layer)
            for (int row = 0; row < 15; ++row) {
                // Layer 0 fills rows 0 to 14 and layer 1 rows 15 to 29: row 2 of layer 1 is
                // rows[17].
                std::string& r = rows[static_cast<std::size_t>(layer * 15 + row)];
                for (int col = 0; col < 15; ++col) r += first.layer[layer][row * 15 + col].text();
            }
        // Two records in one file: the own level becomes index 0 for showLevel() and the flawed
        // one index 1.
        out.write(QByteArray::fromStdString(recordText(first.msg, first.name, rows) + flawed.record()));
    }
    *ownTexts = QStringList{path, dir.path(), QString::fromStdString(first.name), QString::fromStdString(first.msg),
                            QStringLiteral("Flawed"), QStringLiteral("Read me"), QStringLiteral("designs.txt")};

    EditorWindow w;
    QVERIFY(w.files().openPath(path));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.checkNow();
    visit(QStringLiteral("editor"), &w);
    visitMenus(visit, w, QStringLiteral("editor: "));
    // Docks that share a place are tabbed, and raise() brings one to the front. The proof dock
    // comes last and is still in front when the proof runs.
    for (const char* dock : {"findingsDock", "proofDock"}) {
        w.findChild<QDockWidget*>(QString::fromLatin1(dock))->raise();
        visit(QStringLiteral("editor: %1").arg(QLatin1String(dock)), &w);
    }

    // A proof of the first level, and Prove refused on the second.
    w.showLevel(0);
    w.action(QStringLiteral("prove"))->trigger();
    // The proof is there once it can be saved. The result is kept in a variable so that the
    // editor's answer can be logged first; QVERIFY would leave the function at once.
    const bool proved = waitUntil([&] { return w.action(QStringLiteral("saveProof"))->isEnabled(); }, 30000);
    if (!proved) qInfo("%s", qPrintable(w.findChild<QLabel*>(QStringLiteral("proofAnswer"))->text()));
    QVERIFY(proved);
    visit(QStringLiteral("editor: proved"), &w);
    // A refusal comes without a search, so nothing is waited for here. The first level is shown
    // again afterwards, and that is the one played in place.
    w.showLevel(1);
    w.action(QStringLiteral("prove"))->trigger();
    visit(QStringLiteral("editor: Prove refused"), &w);
    w.showLevel(0);

    w.action(QStringLiteral("playInPlace"))->trigger();
    visit(QStringLiteral("editor: playing in place"), &w);
    // The same action switches playing off again.
    w.action(QStringLiteral("playInPlace"))->trigger();
    visit(QStringLiteral("editor: back from playing in place"), &w);

    visitBox(visit, QStringLiteral("editor: keyboard shortcuts"),
             [&] { w.action(QStringLiteral("keyboardShortcuts"))->trigger(); });
    visitBox(visit, QStringLiteral("editor: About"), [&] { w.action(QStringLiteral("about"))->trigger(); });
    visitBox(visit, QStringLiteral("editor: web link address"), [&] { w.action(QStringLiteral("webSite"))->trigger(); });
    visitBox(visit, QStringLiteral("editor: open dialog"), [&] { w.action(QStringLiteral("open"))->trigger(); });
    visitBox(visit, QStringLiteral("editor: save-as dialog"), [&] { w.action(QStringLiteral("saveAs"))->trigger(); });
    // The added level is a change that has not been saved, which gives "new" something to ask
    // about further down.
    w.action(QStringLiteral("addLevel"))->trigger();
    visit(QStringLiteral("editor: a level added"), &w);
    visitBox(visit, QStringLiteral("editor: unsaved changes"), [&] { w.action(QStringLiteral("new"))->trigger(); });
    w.setWindowModified(false);
    w.hide();
}

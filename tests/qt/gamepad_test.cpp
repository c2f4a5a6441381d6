// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A gamepad drives a level in the real windows, through SDL's game-controller
// interface with one of SDL's virtual controllers plugged in: the D-pad and
// the stick as the arrows with their repeat, A as the gun, plugged and
// unplugged while the game runs, and left alone while no window of the game
// has the keyboard.
#include <csignal>

#include <SDL2/SDL.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "screens/qt/gamepad_input.h"
#include "screens/qt/main_window.h"
#include "screens/qt/pad_buttons.h"
#include "screens/qt/sdl_gamepad_source.h"
#include "tests/qt/qt_test_support.h"

namespace {

constexpr int at(int r, int c) { return 15 * r + c; }

// One of SDL's virtual controllers, plugged in for as long as it lives.
class VirtualPad {
public:
    VirtualPad()
    {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        stick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
    }
    ~VirtualPad() { unplug(); }
    bool plugged() const { return stick_ != nullptr; }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(stick_, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, int value)
    {
        SDL_JoystickSetVirtualAxis(stick_, a, static_cast<Sint16>(value));
    }
    void unplug()
    {
        if (!stick_) return;
        SDL_JoystickClose(stick_);
        SDL_JoystickDetachVirtual(index_);
        stick_ = nullptr;
    }

private:
    int index_ = -1;
    SDL_Joystick* stick_ = nullptr;
};

}  // namespace

class GamepadTest : public QObject {
    Q_OBJECT
private slots:
    // First, while SDL is not yet set up in this program.
    void interruptAndTerminateStillEndTheGame();
    void aPadPlaysALevelAsTheKeysDo();
    void aTakesABoxsOk_data();
    void aTakesABoxsOk();
    void aBoxTakesThePadWhicheverWindowIsActive();
    void buttonsAreRebindableAndRemembered();
    void backUndoes();
};

void GamepadTest::interruptAndTerminateStillEndTheGame()
{
    // Ctrl+C in a terminal and the desktop's SIGTERM at log-out end the game
    // as they end any program: the pads' source must not take them over (SDL
    // would make them an event of its own, which the game never reads).
    const int stops[] = {SIGINT, SIGTERM};
    struct sigaction testHarness[2];
    for (int k = 0; k < 2; ++k) {
        sigaction(stops[k], nullptr, &testHarness[k]);
        std::signal(stops[k], SIG_DFL);
    }
    bool left[2] = {};
    {
        const SdlGamepadSource source;
        for (int k = 0; k < 2; ++k) {
            struct sigaction now;
            sigaction(stops[k], nullptr, &now);
            left[k] = now.sa_handler == SIG_DFL;
        }
    }
    for (int k = 0; k < 2; ++k) sigaction(stops[k], &testHarness[k], nullptr);
    QVERIFY2(left[0], "SIGINT was taken over");
    QVERIFY2(left[1], "SIGTERM was taken over");
}

void GamepadTest::aPadPlaysALevelAsTheKeysDo()
{
    GameInWindows w;
    // The character in row 7 with a gun to its right and room all round.
    w.startWith(w.levelSet(QStringLiteral("set.txt"), {{"", "Pad", {{at(7, 2), "16"}, {at(7, 3), "85"}}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const auto character = [&] {
        for (int c = 0; c < 225; ++c)
            if (w.state().board().lv1[c] == Code("18")) return c;
        return -1;
    };

    auto source = std::make_unique<SdlGamepadSource>();
    QVERIFY(source->working());
    GamepadInput pads(main, std::move(source));
    qint64 now = 0;
    pads.clock = [&now] { return now; };
    QSignalSpy plugs(&pads, &GamepadInput::padsChanged);

    // Plugged in while the game runs.
    auto pad = std::make_unique<VirtualPad>();
    QVERIFY(pad->plugged());
    pads.pollNow();
    QCOMPARE(pads.padsPlugged(), 1);
    QCOMPARE(plugs.size(), 1);

    // The D-pad held to the right: a step at once (onto the gun), another
    // after the repeat delay, then one at each repeat.
    pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pads.pollNow();
    QCOMPARE(character(), at(7, 3));
    QCOMPARE(w.state().guns, 1);
    now += GamepadInput::kRepeatDelayMs - 1;
    pads.pollNow();
    QCOMPARE(character(), at(7, 3));
    now += 1;
    pads.pollNow();
    QCOMPARE(character(), at(7, 4));
    now += GamepadInput::kRepeatMs;
    pads.pollNow();
    QCOMPARE(character(), at(7, 5));
    pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    now += 1000;
    pads.pollNow();
    QCOMPARE(character(), at(7, 5));

    // The stick: leaning up steps up; a lean that eases but stays past the
    // let-go point is still held, and repeats; back to the middle lets go.
    pad->axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    pads.pollNow();
    QCOMPARE(character(), at(6, 5));
    pad->axis(SDL_CONTROLLER_AXIS_LEFTY, -(GamepadInput::kLetGo + 1));
    now += GamepadInput::kRepeatDelayMs;
    pads.pollNow();
    QCOMPARE(character(), at(5, 5));
    pad->axis(SDL_CONTROLLER_AXIS_LEFTY, -(GamepadInput::kLetGo - 1));
    now += 1000;
    pads.pollNow();
    QCOMPARE(character(), at(5, 5));
    // A small lean from the middle is no direction.
    pad->axis(SDL_CONTROLLER_AXIS_LEFTX, GamepadInput::kLean - 1);
    pads.pollNow();
    QCOMPARE(character(), at(5, 5));
    pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 0);

    // While no window of the game has the keyboard, the pad is left alone.
    QSignalSpy actions(&pads, &GamepadInput::actionFromPad);
    QApplication::setActiveWindow(nullptr);
    pad->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pads.pollNow();
    pad->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    pads.pollNow();
    QCOMPARE(character(), at(5, 5));
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.at(0).at(0).toString(), QStringLiteral("left"));
    QCOMPARE(actions.at(0).at(1).toBool(), false);
    QApplication::setActiveWindow(&main);
    QCOMPARE(QApplication::activeWindow(), &main);

    // Unplugged while held: the step it began is all it makes.
    pad->button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    pads.pollNow();
    QCOMPARE(character(), at(6, 5));
    pad->unplug();
    pads.pollNow();
    QCOMPARE(pads.padsPlugged(), 0);
    now += 1000;
    pads.pollNow();
    QCOMPARE(character(), at(6, 5));

    // And plugged in again.
    pad = std::make_unique<VirtualPad>();
    pads.pollNow();
    QCOMPARE(pads.padsPlugged(), 1);
    pad->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pads.pollNow();
    QCOMPARE(character(), at(6, 4));
    QCOMPARE(plugs.size(), 3);
    pad->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    pads.pollNow();

    // A fires the gun picked up on the way: four cannonballs around the
    // character.
    pad->button(SDL_CONTROLLER_BUTTON_A, true);
    pads.pollNow();
    pad->button(SDL_CONTROLLER_BUTTON_A, false);
    pads.pollNow();
    QCOMPARE(w.state().guns, 0);
    QCOMPARE(w.state().board().lv1[at(6, 5)], Code("05"));
    QCOMPARE(w.state().board().lv1[at(5, 4)], Code("07"));
}

// The level message opens as the D-pad steps onto its square; A, standing
// for Space there, closes it as the key would. A direction held into the box
// repeats only after the delay, and as a key in the box, also in the moment
// before the window system makes the box the active window: the game, waiting
// in the box, is given no move.
void GamepadTest::aTakesABoxsOk_data()
{
    QTest::addColumn<bool>("boxActive");
    QTest::newRow("the box has the keyboard") << true;
    QTest::newRow("the box not yet active") << false;
}

void GamepadTest::aTakesABoxsOk()
{
    QFETCH(bool, boxActive);
    GameInWindows w;
    w.startWith(w.levelSet(QStringLiteral("set.txt"), {{"Read me.", "Pad", {{at(7, 2), "16"}}, {{at(7, 3), "30"}}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    GamepadInput pads(main, std::make_unique<SdlGamepadSource>());
    qint64 now = 0;
    pads.clock = [&now] { return now; };
    VirtualPad pad;
    pads.pollNow();
    QCOMPARE(pads.padsPlugged(), 1);
    // Counts the boxes, and closes at once any box opened over the first, so
    // that a move given to the game under the box fails here, not hangs.
    int boxes = 0;
    w.view.whileBoxOpen = [&boxes] { return ++boxes > 1; };
    QSignalSpy actions(&pads, &GamepadInput::actionFromPad);

    bool closedByPad = false;
    answerNextBox([&](QWidget* box) {
        // QWindow::isActive counts a box active while its parent is, so
        // qWaitForWindowActive would not wait for the box to be given the keyboard.
        if (boxActive) QVERIFY(waitUntil([box] { return QApplication::activeWindow() == box; }));
        else QApplication::setActiveWindow(&main);
        now += GamepadInput::kRepeatDelayMs - 1;
        pads.pollNow();
        QVERIFY(actions.isEmpty());  // (the step that opened the box is noted when it ends)
        now += 1;
        pads.pollNow();  // the repeat, an arrow key
        pad.button(SDL_CONTROLLER_BUTTON_A, true);
        pads.pollNow();
        closedByPad = !box->isVisible();
        pad.button(SDL_CONTROLLER_BUTTON_A, false);
    });
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pads.pollNow();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    // (Before it is active, the box may not yet have put the keyboard focus
    // on its button, which Space presses.)
    if (boxActive) QVERIFY(closedByPad);
    QCOMPARE(boxes, 1);
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0).at(0).toString(), QStringLiteral("right"));
    QCOMPARE(actions.at(1).at(0).toString(), QStringLiteral("fire"));
    QVERIFY(actions.at(0).at(1).toBool() && actions.at(1).at(1).toBool());
    QVERIFY(w.state().msgseen);
    QCOMPARE(w.state().board().lv1[at(7, 3)], Code("18"));
    QCOMPARE(w.state().guns, 0);  // the Space went to the box, not to the game
}

// A box open while the desktop still calls the board's window active (a
// window manager slow to give the box the keyboard, or a box just closed in
// the event that opened it): the pad presses its keys in the box, never on
// the board, which took A as Space and fired the gun while the box stood
// open (and a step there was a key turn inside the one that opened a box).
void GamepadTest::aBoxTakesThePadWhicheverWindowIsActive()
{
    GameInWindows w;
    w.startWith(w.levelSet(QStringLiteral("set.txt"), {{"", "Pad", {{at(7, 2), "16"}, {at(7, 3), "85"}}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    GamepadInput pads(main, std::make_unique<SdlGamepadSource>());
    VirtualPad pad;
    pads.pollNow();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pads.pollNow();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    pads.pollNow();
    QCOMPARE(w.state().guns, 1);

    QMessageBox box(QMessageBox::Information, QStringLiteral("Brimvale"), QStringLiteral("Open"), QMessageBox::Ok, &main);
    box.setWindowModality(Qt::ApplicationModal);
    box.setAttribute(Qt::WA_ShowWithoutActivating);
    box.show();
    QCOMPARE(QApplication::activeModalWidget(), &box);
    QCOMPARE(QApplication::activeWindow(), &main);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    pads.pollNow();
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    pads.pollNow();
    QCOMPARE(w.state().guns, 1);
    QCOMPARE(w.state().board().lv1[at(7, 4)], Code("00"));
}

// Back takes the last move back, as File -> Undo does.
void GamepadTest::backUndoes()
{
    GameInWindows w;
    w.startWith(w.levelSet(QStringLiteral("set.txt"), {{"", "Pad", {{at(7, 2), "16"}}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    GamepadInput pads(main, std::make_unique<SdlGamepadSource>());
    VirtualPad pad;
    pads.pollNow();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pads.pollNow();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    pads.pollNow();
    QCOMPARE(w.state().board().lv1[at(7, 3)], Code("18"));
    QSignalSpy actions(&pads, &GamepadInput::actionFromPad);
    pad.button(SDL_CONTROLLER_BUTTON_BACK, true);
    pads.pollNow();
    QCOMPARE(w.state().board().lv1[at(7, 2)], Code("16"));
    QCOMPARE(w.state().board().lv1[at(7, 3)], Code("00"));
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.at(0).at(1).toBool(), true);
    // Nothing left to take back: the menu item is greyed, and Back does nothing.
    pad.button(SDL_CONTROLLER_BUTTON_BACK, false);
    pads.pollNow();
    pad.button(SDL_CONTROLLER_BUTTON_BACK, true);
    pads.pollNow();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(1).at(1).toBool(), false);
}

void GamepadTest::buttonsAreRebindableAndRemembered()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("Brimvale.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("pad/x"), QStringLiteral("banana"));  // no action: the default stays
    {
        MainWindow main;
        GamepadInput pads(main, std::make_unique<SdlGamepadSource>());
        addGamepadMenu(main, pads, settings);
        QCOMPARE(pads.binding(PadButton::X), QStringLiteral("restart"));
        QCOMPARE(pads.binding(PadButton::Back), QStringLiteral("undo"));
        QCOMPARE(pads.binding(PadButton::Y), QString());

        answerNextBox([](QWidget* box) {
            auto* dialog = qobject_cast<PadButtonsDialog*>(box);
            QVERIFY(dialog);
            dialog->choice(PadButton::A)->setCurrentIndex(dialog->choice(PadButton::A)->findData(QStringLiteral("bomb")));
            dialog->choice(PadButton::B)->setCurrentIndex(0);  // nothing
            dialog->choice(PadButton::Y)->setCurrentIndex(dialog->choice(PadButton::Y)->findData(QStringLiteral("zoomIn")));
        });
        main.findChild<QAction*>(QStringLiteral("mnuPadButtons"))->trigger();
        QCOMPARE(pads.binding(PadButton::A), QStringLiteral("bomb"));
        QCOMPARE(pads.binding(PadButton::B), QString());
        QCOMPARE(pads.binding(PadButton::Y), QStringLiteral("zoomIn"));

        // In play the button gives its new action.
        QSignalSpy actions(&pads, &GamepadInput::actionFromPad);
        VirtualPad pad;
        pads.pollNow();
        pad.button(SDL_CONTROLLER_BUTTON_A, true);
        pad.button(SDL_CONTROLLER_BUTTON_B, true);
        pads.pollNow();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.at(0).at(0).toString(), QStringLiteral("bomb"));
    }
    // Only what differs from the defaults is kept, and read back next time.
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("pad/a")).toString(), QStringLiteral("bomb"));
    QCOMPARE(settings.value(QStringLiteral("pad/b")).toString(), QString());
    QVERIFY(!settings.contains(QStringLiteral("pad/x")));
    MainWindow main;
    GamepadInput pads(main, std::make_unique<SdlGamepadSource>());
    addGamepadMenu(main, pads, settings);
    QCOMPARE(pads.binding(PadButton::A), QStringLiteral("bomb"));
    QCOMPARE(pads.binding(PadButton::B), QString());
    QCOMPARE(pads.binding(PadButton::Y), QStringLiteral("zoomIn"));
    QCOMPARE(pads.binding(PadButton::X), QStringLiteral("restart"));
}

QTEST_MAIN(GamepadTest)
#include "gamepad_test.moc"

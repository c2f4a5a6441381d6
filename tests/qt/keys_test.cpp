// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Keys of the player's own: the bindings (several keys an action, conflicts
// refused with a word, the move layouts, the defaults back, the settings
// file), Settings → Keys in its real dialog, and the keys reaching the game
// in the main window; the world's speed.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "play/view.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/key_actions.h"
#include "screens/qt/key_bindings.h"
#include "screens/qt/keys_dialog.h"
#include "screens/qt/main_window.h"
#include "screens/qt/player_options.h"
#include "tests/qt/qt_test_support.h"

namespace {

QKeySequence key(QKeyCombination combination)
{
    return QKeySequence(combination);
}

QString boundTo(const KeyBindings& bindings, QKeyCombination pressed)
{
    const KeyAction* action = bindings.actionFor(pressed);
    return action ? QString::fromLatin1(action->name) : QString();
}

}  // namespace

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void eachKeyPressFindsItsAction();
    void aKeyIsOneActionsAndSomeKeysAreTheWindows();
    void movePresetsAndTheDefaultsBack();
    void bindingsLiveInTheSettingsFile();
    void theDialogAddsRemovesAndRefusesKeys();
    void reboundKeysPlayAndRunTheMenus();
    void aSlowerWorldTicksLessOften();
};

void KeysTest::eachKeyPressFindsItsAction()
{
    const KeyBindings defaults;
    const struct {
        QKeyCombination pressed;
        const char* action;
    } presses[] = {
        {Qt::Key_Left, "left"},
        {Qt::Key_Up, "up"},
        {Qt::SHIFT | Qt::Key_Right, "right"},            // a step with Shift held still steps
        {Qt::CTRL | Qt::Key_Down, "down"},
        {Qt::KeypadModifier | Qt::Key_Left, "left"},     // a keypad arrow with Num Lock off
        {Qt::KeypadModifier | Qt::Key_Enter, "bomb"},
        {Qt::Key_Return, "bomb"},
        {Qt::Key_Space, "fire"},
        {Qt::Key_R, "restart"},
        {Qt::SHIFT | Qt::Key_R, "restart"},
        {Qt::CTRL | Qt::Key_R, "reset"},                 // a menu command's own keys
        {Qt::CTRL | Qt::Key_Q, "exit"},
        {Qt::Key_F11, "fullScreen"},
        {Qt::SHIFT | Qt::Key_F11, ""},                   // a menu's key with Shift is another key
        {Qt::Key_W, ""},
        {Qt::Key_F5, ""},
        {Qt::Key_Escape, ""},
    };
    for (const auto& press : presses)
        QCOMPARE(boundTo(defaults, press.pressed), QString::fromLatin1(press.action));
    // Every action of the table has a text, and every menu item its action.
    for (const KeyAction& action : keyActions()) QVERIFY(!action.shownText().isEmpty());
}

void KeysTest::aKeyIsOneActionsAndSomeKeysAreTheWindows()
{
    KeyBindings bindings;
    QCOMPARE(bindings.add(QStringLiteral("up"), key(Qt::Key_W)), QString());
    QCOMPARE(bindings.add(QStringLiteral("up"), key(Qt::Key_I)), QString());  // several keys an action
    QCOMPARE(bindings.add(QStringLiteral("up"), key(Qt::Key_W)), QString());  // already its own
    QCOMPARE(bindings.keys(QStringLiteral("up")), (QList<QKeySequence>{key(Qt::Key_Up), key(Qt::Key_W), key(Qt::Key_I)}));
    QCOMPARE(boundTo(bindings, Qt::Key_I), QStringLiteral("up"));

    const KeyBindings before = bindings;
    const struct {
        const char* action;
        QKeyCombination pressed;
        const char* word;
    } refused[] = {
        {"fire", Qt::Key_W, "W is already the key for \u201cMove up\u201d."},
        {"open", Qt::Key_R, "R is already the key for \u201cRestart the level\u201d."},
        {"left", Qt::CTRL | Qt::Key_O, "Ctrl+O is already the key for \u201cOpen...\u201d."},
        {"fire", Qt::Key_Escape, "Escape is kept for leaving full screen and closing boxes."},
        {"fire", Qt::ALT | Qt::Key_F, "Alt and a letter open the menus."},
        {"fire", Qt::Key_Shift, "Shift, Ctrl and Alt go with another key."},
    };
    for (const auto& r : refused)
        QCOMPARE(bindings.add(QString::fromLatin1(r.action), key(r.pressed)), QString::fromUtf8(r.word));
    QCOMPARE(bindings, before);  // nothing changed

    // A key freed by one action can go to another.
    bindings.remove(QStringLiteral("up"), key(Qt::Key_W));
    QCOMPARE(bindings.add(QStringLiteral("fire"), key(Qt::Key_W)), QString());
    QCOMPARE(boundTo(bindings, Qt::Key_W), QStringLiteral("fire"));
    // An action may be left without keys at all.
    bindings.remove(QStringLiteral("fire"), key(Qt::Key_Space));
    bindings.remove(QStringLiteral("fire"), key(Qt::Key_W));
    QVERIFY(bindings.keys(QStringLiteral("fire")).isEmpty());
    QCOMPARE(boundTo(bindings, Qt::Key_Space), QString());
}

void KeysTest::movePresetsAndTheDefaultsBack()
{
    KeyBindings bindings;
    const auto moves = [&bindings] {
        QList<QKeySequence> all;
        for (const char* move : {"left", "right", "up", "down"}) all << bindings.keys(QString::fromLatin1(move));
        return all;
    };
    const QList<QKeySequence> arrows = moves();
    QCOMPARE(bindings.usePreset(MovePreset::Wasd), QString());
    QCOMPARE(moves(), (QList<QKeySequence>{key(Qt::Key_Left), key(Qt::Key_A), key(Qt::Key_Right), key(Qt::Key_D),
                                           key(Qt::Key_Up), key(Qt::Key_W), key(Qt::Key_Down), key(Qt::Key_S)}));
    // A layout replaces the one before, whose letters become free.
    QCOMPARE(bindings.usePreset(MovePreset::Hjkl), QString());
    QCOMPARE(boundTo(bindings, Qt::Key_W), QString());
    QCOMPARE(boundTo(bindings, Qt::Key_H), QStringLiteral("left"));
    QCOMPARE(boundTo(bindings, Qt::Key_J), QStringLiteral("down"));
    QCOMPARE(bindings.usePreset(MovePreset::Keypad), QString());
    QCOMPARE(boundTo(bindings, Qt::KeypadModifier | Qt::Key_8), QStringLiteral("up"));
    QCOMPARE(boundTo(bindings, Qt::Key_8), QString());  // the digit row is not the keypad
    QCOMPARE(boundTo(bindings, Qt::KeypadModifier | Qt::Key_Up), QStringLiteral("up"));  // Num Lock off
    QCOMPARE(bindings.usePreset(MovePreset::Arrows), QString());
    QCOMPARE(moves(), arrows);

    // A layout whose key another action has is refused whole.
    QCOMPARE(bindings.add(QStringLiteral("fire"), key(Qt::Key_S)), QString());
    const KeyBindings before = bindings;
    QCOMPARE(bindings.usePreset(MovePreset::Wasd), QStringLiteral("S is already the key for \u201cFire the gun\u201d."));
    QCOMPARE(bindings, before);

    bindings.reset();
    QCOMPARE(bindings, KeyBindings());
}

void KeysTest::bindingsLiveInTheSettingsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Brimvale.conf"));
    KeyBindings changed;
    QCOMPARE(changed.usePreset(MovePreset::Wasd), QString());
    changed.remove(QStringLiteral("statusBar"), {});
    QCOMPARE(changed.add(QStringLiteral("statusBar"), key(Qt::Key_F2)), QString());
    changed.remove(QStringLiteral("fire"), key(Qt::Key_Space));
    {
        QSettings settings(path, QSettings::IniFormat);
        changed.write(settings);
        // Only what differs from the defaults is written.
        QCOMPARE(settings.allKeys(), (QStringList{QStringLiteral("keys/down"), QStringLiteral("keys/fire"),
                                                  QStringLiteral("keys/left"), QStringLiteral("keys/right"),
                                                  QStringLiteral("keys/statusBar"), QStringLiteral("keys/up")}));
    }
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(KeyBindings::read(settings), changed);
    // Back to the defaults: nothing of the keys is left in the file.
    KeyBindings().write(settings);
    QVERIFY(settings.allKeys().isEmpty());

    // Hand-made or damaged files: what cannot be read is the defaults.
    const auto readFrom = [&dir](const QByteArray& text) {
        const QString file = dir.filePath(QStringLiteral("damaged.conf"));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(text);
        out.close();
        QSettings damaged(file, QSettings::IniFormat);
        return KeyBindings::read(damaged);
    };
    const KeyBindings defaults;
    QCOMPARE(readFrom("[keys]\nup=\xff\xfe\x01\nnosuchaction=W\n"), defaults);
    QCOMPARE(readFrom("[keys]\nup=Esc\n"), defaults);  // a key the windows keep
    const KeyBindings noFire = readFrom("[keys]\nfire=\n");
    QVERIFY(noFire.keys(QStringLiteral("fire")).isEmpty());
    // One key written for two actions: the first of the table keeps it.
    const KeyBindings twice = readFrom("[keys]\nup=W\ndown=W, S\n");
    QCOMPARE(twice.keys(QStringLiteral("up")), (QList<QKeySequence>{key(Qt::Key_W)}));
    QCOMPARE(twice.keys(QStringLiteral("down")), (QList<QKeySequence>{key(Qt::Key_S)}));
}

void KeysTest::theDialogAddsRemovesAndRefusesKeys()
{
    KeysDialog dialog{KeyBindings()};
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A key is added by pressing it in the box that asks for it.
    const auto press = [&dialog](Qt::Key which, Qt::KeyboardModifiers mods = {}) {
        answerNextBox([which, mods](QWidget* box) { QTest::keyClick(box, which, mods); }, false);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    };
    dialog.chooseAction(QStringLiteral("fire"));
    press(Qt::Key_F);
    press(Qt::Key_Tab);  // a key like any other, not a move between controls
    QCOMPARE(dialog.bindings().keys(QStringLiteral("fire")),
             (QList<QKeySequence>{key(Qt::Key_Space), key(Qt::Key_F), key(Qt::Key_Tab)}));
    QCOMPARE(dialog.chosenKeys()->count(), 3);
    QCOMPARE(dialog.problem(), QString());
    press(Qt::Key_Up);
    QCOMPARE(dialog.problem(), QStringLiteral("Up is already the key for \u201cMove up\u201d."));
    press(Qt::Key_Escape);  // no new key, and nothing said
    QCOMPARE(dialog.bindings().keys(QStringLiteral("fire")).size(), 3);

    dialog.chosenKeys()->setCurrentRow(0);
    QTest::mouseClick(dialog.removeButton(), Qt::LeftButton);
    QCOMPARE(dialog.bindings().keys(QStringLiteral("fire")), (QList<QKeySequence>{key(Qt::Key_F), key(Qt::Key_Tab)}));
    QCOMPARE(dialog.problem(), QString());
    // The list shows every action's keys.
    const QList<QTreeWidgetItem*> shown = dialog.actions()->findItems(QStringLiteral("Fire the gun"),
                                                                      Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0]->text(1), QStringLiteral("F, Tab"));

    // A layout by its button; the arrow keys on the closed list only choose.
    dialog.presets()->setFocus();
    QTest::keyClick(dialog.presets(), Qt::Key_Down);
    QCOMPARE(dialog.bindings().keys(QStringLiteral("up")), (QList<QKeySequence>{key(Qt::Key_Up)}));
    dialog.presets()->setCurrentIndex(1);
    QTest::mouseClick(dialog.usePresetButton(), Qt::LeftButton);
    QCOMPARE(dialog.bindings().keys(QStringLiteral("up")), (QList<QKeySequence>{key(Qt::Key_Up), key(Qt::Key_W)}));

    QTest::mouseClick(dialog.resetButton(), Qt::LeftButton);
    QCOMPARE(dialog.bindings(), KeyBindings());
    QCOMPARE(shown[0]->text(1), QStringLiteral("Space"));
}

void KeysTest::reboundKeysPlayAndRunTheMenus()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Brimvale.conf"));
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Walk", {{16, "16"}}, {}}, {"", "Two", {}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QSettings settings(path, QSettings::IniFormat);
    PlayerOptions options(w.view, settings);
    QVERIFY(main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuSettings")));

    // Settings → Keys: the WASD layout, Password on F2, accepted.
    answerNextBox([](QWidget* box) {
        auto* dialog = qobject_cast<KeysDialog*>(box);
        QVERIFY(dialog);
        dialog->presets()->setCurrentIndex(1);
        QTest::mouseClick(dialog->usePresetButton(), Qt::LeftButton);
        dialog->chooseAction(QStringLiteral("password"));
        dialog->chosenKeys()->setCurrentRow(0);
        QTest::mouseClick(dialog->removeButton(), Qt::LeftButton);
        answerNextBox([](QWidget* capture) { QTest::keyClick(capture, Qt::Key_F2); }, false);
        QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
    });
    main.findChild<QAction*>(QStringLiteral("mnuKeys"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(main.findChild<QAction*>(QStringLiteral("mnuPass"))->shortcuts(),
             (QList<QKeySequence>{key(Qt::Key_F2)}));

    BoardWidget* board = main.board();
    QTest::keyClick(main.windowHandle(), Qt::Key_D);
    QCOMPARE(board->picture(17), 18);
    QTest::keyClick(main.windowHandle(), Qt::Key_Down);  // the arrows still play
    QCOMPARE(board->picture(32), 18);
    QTest::keyClick(main.windowHandle(), Qt::Key_P, Qt::ControlModifier);  // Ctrl+P is no longer Password
    QCOMPARE(w.state().curlevel, 1);
    answerNextBox([](QWidget* box) { box->findChild<QLineEdit*>()->setText(QStringLiteral("Two")); });
    QTest::keyClick(main.windowHandle(), Qt::Key_F2);
    QCOMPARE(w.state().curlevel, 2);

    // Kept in the settings file, and read back by the next game.
    QtView nextView;
    PlayerOptions again(nextView, settings);
    QCOMPARE(nextView.mainWindow().keyBindings(), main.keyBindings());
    QCOMPARE(settings.value(QStringLiteral("keys/password")).toString(), QStringLiteral("F2"));

    // A gamepad's button carries out an action by its name.
    w.game.menu(MenuCommand::Reset);
    QSignalSpy pressed(&main, &MainWindow::keyPressed);
    main.perform(QStringLiteral("right"));
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.at(0).at(0).toInt(), int(kKeyRight));
}

void KeysTest::aSlowerWorldTicksLessOften()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Brimvale.conf"));
    QSettings settings(path, QSettings::IniFormat);
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Level", {}, {}}}));
    PlayerOptions options(w.view, settings);
    MainWindow& main = w.view.mainWindow();
    QCOMPARE(w.view.worldSpeed(), 100);
    QVERIFY(main.findChild<QAction*>(QStringLiteral("mnuSpeed100"))->isChecked());
    const struct {
        const char* item;
        int percent;
        int period;
    } speeds[] = {{"mnuSpeed75", 75, 100}, {"mnuSpeed50", 50, 150}, {"mnuSpeed100", 100, 75}};
    for (const auto& speed : speeds) {
        main.findChild<QAction*>(QString::fromLatin1(speed.item))->trigger();
        QCOMPARE(w.view.worldSpeed(), speed.percent);
        // Both of the world's timers, still running; the credits keep theirs.
        QCOMPARE(w.view.timer(Timer::EnemyCounter).interval(), speed.period);
        QCOMPARE(w.view.timer(Timer::HoldSwitch).interval(), speed.period);
        QVERIFY(w.view.timer(Timer::EnemyCounter).isActive());
        QCOMPARE(w.view.timer(Timer::CredTimer).interval(), 50);
        QVERIFY(main.findChild<QAction*>(QString::fromLatin1(speed.item))->isChecked());
    }
    // Whoever keeps the records hears whether the world is slower: at once,
    // then at each change between the game's own speed and a slower one.
    std::vector<bool> slower;
    options.onSlowerWorld([&slower](bool on) { slower.push_back(on); });
    main.findChild<QAction*>(QStringLiteral("mnuSpeed75"))->trigger();
    main.findChild<QAction*>(QStringLiteral("mnuSpeed50"))->trigger();
    main.findChild<QAction*>(QStringLiteral("mnuSpeed100"))->trigger();
    QCOMPARE(slower, (std::vector<bool>{false, true, false}));

    // The game's own speed is not written; another is, and is read back.
    QVERIFY(!settings.contains(QStringLiteral("view/speed")));
    options.setWorldSpeed(50);
    QCOMPARE(settings.value(QStringLiteral("view/speed")).toInt(), 50);
    QtView next;
    PlayerOptions again(next, settings);
    QCOMPARE(next.worldSpeed(), 50);
    QCOMPARE(next.timer(Timer::HoldSwitch).interval(), 150);
    settings.setValue(QStringLiteral("view/speed"), 60);  // not offered: the game's own
    QtView third;
    PlayerOptions odd(third, settings);
    QCOMPARE(third.worldSpeed(), 100);
}

QTEST_MAIN(KeysTest)
#include "keys_test.moc"

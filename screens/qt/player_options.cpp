// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/player_options.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "screens/qt/board_widget.h"
#include "screens/qt/keys_dialog.h"
#include "screens/qt/main_window.h"
#include "screens/qt/qt_view.h"

namespace {

// Loads the player's stored choices once, in the constructor, and hands them to the view, the
// board, the status strip and the menu items. After that, a click on a speed or a switch goes to a
// setter, which moves the check mark, applies the choice and stores it. Defaults are not stored:
// 100 % and a switch turned off remove their key, so an absent key reads as the default. Key
// bindings take their own way, through a dialog.
const QString kSpeed = QStringLiteral("view/speed");
const QString kFloors = QStringLiteral("view/floorsUnderObjects");
const QString kMarks = QStringLiteral("view/colourMarks");

// Accepts only a speed the menu offers: "75" gives 75, while "60", "fast" or a missing key gives
// 100. The view divides by this percent, so a stored 0 must not get through.
int storedSpeed(QSettings& settings)
{
    bool ok = false;
    const int speed = settings.value(kSpeed).toString().toInt(&ok);
    for (const int offered : kWorldSpeeds)
        if (ok && speed == offered) return speed;
    return 100;
}

}  // namespace

PlayerOptions::PlayerOptions(QtView& view, QSettings& settings) : QObject(&view.mainWindow()), view_(view), settings_(settings)
{
    // The menus come first: the action group and the two switches are null until this call has
    // made them.
    addMenus();
    // After an access or format error the speed falls back to 100 and both switches to off.
    const bool readable = settings_.status() == QSettings::NoError;
    speed_ = readable ? storedSpeed(settings_) : 100;
    view_.setWorldSpeed(speed_);
    // Checking an item from code does not emit triggered, so the setters do not run and nothing is
    // written back while loading.
    for (QAction* item : speeds_->actions()) item->setChecked(item->data().toInt() == speed_);
    const auto on = [&](const QString& key) { return readable && settings_.value(key).toString() == QStringLiteral("true"); };
    const bool floors = on(kFloors);
    const bool marks = on(kMarks);
    floors_->setChecked(floors);
    marks_->setChecked(marks);
    view_.mainWindow().board()->showFloorsUnderObjects(floors);
    view_.mainWindow().board()->showColourMarks(marks);
    view_.mainWindow().status()->showColourMarks(marks);
    view_.mainWindow().setKeyBindings(KeyBindings::read(settings_));
}

void PlayerOptions::addMenus()
{
    MainWindow& main = view_.mainWindow();
    QMenu* view = main.findChild<QMenu*>(QStringLiteral("mnuView"));
    view->addSeparator();
    QMenu* speed = view->addMenu(tr("Spee&d"));
    speed->setObjectName(QStringLiteral("mnuSpeed"));
    // An action group is exclusive by default, so checking one speed unchecks the one before.
    speeds_ = new QActionGroup(this);
    for (const int percent : kWorldSpeeds) {
        QAction* item = speed->addAction(tr("&%1 %").arg(percent));
        item->setObjectName(QStringLiteral("mnuSpeed%1").arg(percent));
        item->setCheckable(true);
        item->setData(percent);
        speeds_->addAction(item);
        connect(item, &QAction::triggered, this, [this, percent] { setWorldSpeed(percent); });
    }

    floors_ = addSwitch(view, "mnuFloors", tr("Show Floors &Under Objects"), &PlayerOptions::showFloorsUnderObjects);
    marks_ = addSwitch(view, "mnuColourMarks", tr("Colour &Marks"), &PlayerOptions::showColourMarks);

    QMenu* settings = main.menuBar()->addMenu(tr("&Settings"));
    settings->setObjectName(QStringLiteral("mnuSettings"));
    QAction* keys = settings->addAction(tr("&Keys..."));
    keys->setObjectName(QStringLiteral("mnuKeys"));
    connect(keys, &QAction::triggered, this, &PlayerOptions::editKeys);
    // The keys go back to the board once these menus close too.
    for (QMenu* menu : {speed, settings})
        connect(menu, &QMenu::aboutToHide, &main, [&main] { main.setFocus(Qt::OtherFocusReason); },
                Qt::QueuedConnection);
}

QAction* PlayerOptions::addSwitch(QMenu* menu, const char* objectName, const QString& text,
                                  void (PlayerOptions::*apply)(bool))
{
    QAction* item = menu->addAction(text);
    item->setObjectName(QString::fromLatin1(objectName));
    item->setCheckable(true);
    // The bool is the item's state after the click, so it can be passed on as the wanted setting.
    connect(item, &QAction::triggered, this, [this, apply](bool on) { (this->*apply)(on); });
    return item;
}

void PlayerOptions::keep(const QString& key, bool on)
{
    if (on) settings_.setValue(key, true);
    else settings_.remove(key);
    // Puts the change in the file at once instead of leaving it to Qt's own later write.
    settings_.sync();
}

void PlayerOptions::showFloorsUnderObjects(bool shown)
{
    floors_->setChecked(shown);
    view_.mainWindow().board()->showFloorsUnderObjects(shown);
    keep(kFloors, shown);
}

void PlayerOptions::showColourMarks(bool shown)
{
    marks_->setChecked(shown);
    view_.mainWindow().board()->showColourMarks(shown);
    view_.mainWindow().status()->showColourMarks(shown);
    keep(kMarks, shown);
}

// The first call is needed because the stored speed was applied before there was anyone to tell.
// An empty function ends the telling.
void PlayerOptions::onSlowerWorld(std::function<void(bool slower)> tell)
{
    tellSlower_ = std::move(tell);
    if (tellSlower_) tellSlower_(speed_ < 100);
}

void PlayerOptions::setWorldSpeed(int percent)
{
    const bool wasSlower = speed_ < 100;
    speed_ = percent;
    // Tells only when the speed crosses 100: from 100 to 75 sends true, from 75 to 50 sends
    // nothing, from 50 to 100 sends false.
    if (tellSlower_ && wasSlower != (percent < 100)) tellSlower_(percent < 100);
    view_.setWorldSpeed(percent);
    for (QAction* item : speeds_->actions()) item->setChecked(item->data().toInt() == percent);
    if (percent == 100) settings_.remove(kSpeed);
    else settings_.setValue(kSpeed, percent);
    settings_.sync();
}

void PlayerOptions::setKeyBindings(const KeyBindings& bindings)
{
    view_.mainWindow().setKeyBindings(bindings);
    bindings.write(settings_);
}

void PlayerOptions::editKeys()
{
    MainWindow& main = view_.mainWindow();
    KeysDialog dialog(main.keyBindings(), &main);
    // The dialog starts from the bindings in use; cancelling it leaves both them and the settings
    // untouched.
    if (dialog.exec() == QDialog::Accepted) setKeyBindings(dialog.bindings());
    // The keys go back to the board.
    main.activateWindow();
}

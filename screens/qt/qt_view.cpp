// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/qt_view.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include "game/game_events.h"
#include "language/translated.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/box_key_guard.h"
#include "screens/qt/credits_window.h"
#include "screens/qt/dialog_texts.h"
#include "screens/qt/fonts.h"
#include "screens/qt/help_window.h"
#include "screens/qt/level_file_dialog.h"
#include "screens/qt/level_set_folder.h"
#include "screens/qt/main_window.h"
#include "screens/qt/pause_control.h"
#include "screens/qt/pictures.h"
#include "screens/qt/sound_player.h"
#include "screens/qt/status_strip.h"
#include "screens/qt/take_back_controls.h"
#include "screens/qt/timer_ticks.h"
#include "screens/qt/window_setup.h"

namespace {

// Turns the game's view operations into Qt calls, and carries the windows' signals and the timers'
// ticks back to the game. The driving call makes those connections and also gives the status bar
// its source; until then a refresh does nothing. Help and credits windows are built on first use,
// so each is connected either then or when driving begins, whichever comes later. Boxes block the
// game's call until they close, unless an answer was queued beforehand, and then hand the focus
// back to their parent window.
void apply(QWidget& window, WindowAction action)
{
    switch (action) {
    case WindowAction::Show:
        // Clears the minimised flag alone, so a maximised window comes back maximised.
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        window.activateWindow();
        break;
    case WindowAction::Hide: window.hide(); break;
    case WindowAction::Enable: window.setEnabled(true); break;
    case WindowAction::Disable: window.setEnabled(false); break;
    case WindowAction::Restore:
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        // Back from the help: the keys go to this window again.
        if (window.isVisible()) window.activateWindow();
        break;
    }
}

}  // namespace

QtView::QtView()
    : chooseFile(chooseLevelFile)
{
    installFontStandIns();
    watchInputTimes();
    main_ = std::make_unique<MainWindow>();
    setWorldSpeed(100);
    sounds_ = std::make_unique<SoundPlayer>();
    // The credits keep this period at every world speed; setWorldSpeed changes the other two
    // timers only.
    timer(Timer::CredTimer).setInterval(50);
}

// The period grows as the percent falls: 75 gives 7500 / 75 = 100 ms. The percent is a divisor and
// must not be 0.
void QtView::setWorldSpeed(int percent)
{
    worldSpeed_ = percent;
    // A running timer starts its longer period afresh.
    const int period = 75 * 100 / percent;
    timer(Timer::EnemyCounter).setInterval(period);
    timer(Timer::HoldSwitch).setInterval(period);
}

// Defined here because the unique_ptr members need their complete types to delete them, and the
// header only forward-declares those.
QtView::~QtView() = default;

void QtView::drive(GameInput& game)
{
    // The connections below keep a reference or pointer to the game, so it must outlive any event
    // or tick that can still arrive.
    game_ = &game;
    // The floor under each object, for a board that draws it.
    main_->board()->setFloorSource([&game](int cell) { return pictureOf(game.state().board().lv0[cell]); });
    // Every event, then the status bar.
    const auto after = [this](auto event) {
        // Each connection keeps its own copy of the handler, passes it the signal's arguments,
        // such as a key code, and refreshes the status bar once it returns.
        return [this, event](auto... args) {
            event(args...);
            refreshStatus();
        };
    };
    QObject::connect(main_.get(), &MainWindow::keyPressed, main_.get(), after([&game](int code) { game.key(code); }));
    QObject::connect(main_.get(), &MainWindow::menuChosen, main_.get(),
                     after([&game](MenuCommand command) { game.menu(command); }));
    QObject::connect(main_.get(), &MainWindow::closeRequested, main_.get(), [&game] { game.closeMain(); });
    // The help may have been minimised or hidden behind other windows; the
    // greyed main window would look frozen.
    QObject::connect(main_.get(), &MainWindow::disabledTouched, main_.get(), [this] {
        if (help_ && help_->isVisible()) apply(*help_, WindowAction::Show);
    });
    // Windows made before there was a game could not be connected at the time, so it is done now.
    if (help_) connectHelp();
    if (credits_) connectCredits();
    takeBack_ = std::make_unique<TakeBackControls>(*main_, game, timer(Timer::EnemyCounter));
    takeBack_->afterMove = [this] { refreshStatus(); };
    if (!pause_) pause_ = std::make_unique<PauseControl>(*main_, game);
    // A held world (after a move taken back, say) drops the ticks.
    deliverTicks(timer(Timer::EnemyCounter), after([this, &game] {
        // Both conditions are read at each tick, so switching live ticks off or holding the world
        // takes effect without stopping the timer or reconnecting.
        if (liveTicks_ && !game.worldHold().held()) game.worldTick();
    }));
    deliverTicks(timer(Timer::HoldSwitch), after([this, &game] {
        if (liveTicks_ && !game.worldHold().held()) game.holdTick();
    }));
    deliverTicks(timer(Timer::CredTimer), [this, &game] {
        // Credits ticks ignore the world hold and leave the status bar alone.
        if (liveTicks_) game.creditsTick();
    });
}

void QtView::refreshStatus() const
{
    if (!game_) return;
    const GameState& g = game_->state();
    main_->status()->setInfo({g.curlevel, g.numlevels, g.keys, g.guns, g.bombs});
    if (takeBack_) takeBack_->refresh();
}

HelpWindow& QtView::helpWindow()
{
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
        help_->setWindowIcon(gameIcon());
        if (game_) connectHelp();
    }
    return *help_;
}

CreditsWindow& QtView::creditsWindow()
{
    if (!credits_) {
        credits_ = std::make_unique<CreditsWindow>();
        credits_->setWindowIcon(gameIcon());
        if (game_) connectCredits();
    }
    return *credits_;
}

// Needs both the window and the driven game to exist. The lambda copies the game pointer as it is
// now, so changing game_ later would not redirect the buttons.
void QtView::connectHelp()
{
    GameInput* game = game_;
    QObject::connect(help_.get(), &HelpWindow::buttonClicked, help_.get(),
                     [game](HelpButton button) { game->help(button); });
}

void QtView::connectCredits()
{
    GameInput* game = game_;
    QObject::connect(credits_.get(), &CreditsWindow::endClicked, credits_.get(), [game] { game->creditsEnd(); });
    QObject::connect(credits_.get(), &CreditsWindow::closeRequested, credits_.get(),
                     [game] { game->closeCredits(); });
}

std::vector<QWidget*> QtView::windows() const
{
    std::vector<QWidget*> made{main_.get()};
    if (help_) made.push_back(help_.get());
    if (credits_) made.push_back(credits_.get());
    return made;
}

bool QtView::start(GameInput& game)
{
    if (!game.start()) return false;
    // Filled before the window is shown, so it does not appear with an outdated status bar.
    refreshStatus();
    main_->show();
    return true;
}

void QtView::showPicture(int cell, int pic)
{
    main_->board()->setPicture(cell, pic);
}

void QtView::resetBoard()
{
    main_->board()->fill(21);
}

void QtView::setCaption(const std::string& text)
{
    main_->setWindowTitle(literalTitle(QString::fromStdString(text)));
}

void QtView::setIcon()
{
    main_->setWindowIcon(gameIcon());
}

QWidget* QtView::dialogParent() const
{
    // A box belongs to the window the player was using when it opened.
    QWidget* active = QApplication::activeWindow();
    // Only the view's own windows count here. If some other dialog is active, the choice falls to
    // the main window, then to the credits, and with neither visible the box gets no parent.
    for (QWidget* window : windows())
        if (window == active && window->isVisible()) return window;
    if (main_->isVisible()) return main_.get();
    if (credits_ && credits_->isVisible()) return credits_.get();
    return nullptr;
}

void QtView::giveBackFocus(QWidget* parent) const
{
    if (parent && parent->isVisible()) parent->activateWindow();
}

void QtView::messageBox(const Message& title, const Message& text, bool infoIcon)
{
    QMessageBox box(infoIcon ? QMessageBox::Information : QMessageBox::NoIcon, literalTitle(translated(title)),
                    boxText(translated(text)), QMessageBox::Ok, dialogParent());
    // Keeps characters such as < in a message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    if (whileBoxOpen)
        QTimer::singleShot(0, &box, [this, &box] {
            if (whileBoxOpen && whileBoxOpen()) box.accept();
        });
    const BoxKeyGuard guard(&box);
    box.exec();
    giveBackFocus(box.parentWidget());
}

void QtView::forgetAnswers()
{
    fileAnswers_.clear();
    inputAnswers_.clear();
}

namespace {

// The queue must not be empty, which both callers check first. Answers leave in the order they
// were queued.
QString takeFirst(std::deque<QString>& answers)
{
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

std::string QtView::inputBox(const Message& title, const Message& prompt)
{
    if (!inputAnswers_.empty()) {
        // The answer leaves the queue before the hook runs, so a hook that queues or forgets
        // answers cannot change this one. The hook's result is ignored, as there is no box to
        // close.
        const std::string answer = takeFirst(inputAnswers_).toStdString();
        if (whileBoxOpen) whileBoxOpen();
        return answer;
    }
    QInputDialog box(dialogParent());
    box.setWindowTitle(literalTitle(translated(title)));
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(boxText(translated(prompt)));
    // Comes after the label text is set, so that the prompt's label is there to be found.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    box.setTextValue(QString());
    widenForTitle(&box);
    const BoxKeyGuard guard(&box);
    const bool accepted = box.exec() == QDialog::Accepted;
    giveBackFocus(box.parentWidget());
    // Cancelling and confirming an empty field both return an empty string; the caller cannot tell
    // them apart.
    return accepted ? box.textValue().toStdString() : std::string();
}

std::string QtView::fileDialog(const std::string& filter)
{
    if (!fileAnswers_.empty()) return takeFirst(fileAnswers_).toStdString();
    const QString folder = levelSetFolder(QApplication::applicationDirPath());
    const QString ownSet = QDir(folder).filePath(QStringLiteral("Brimvale.txt"));
    // Prefers dialogStart if that file exists, then the game's own set, and otherwise opens the
    // folder with nothing selected.
    const QString start = QFileInfo(dialogStart).isFile() ? dialogStart : QFileInfo(ownSet).isFile() ? ownSet : folder;
    QWidget* parent = dialogParent();
    const QString path = chooseFile(parent, start, fileFilters(filter));
    giveBackFocus(parent);
    return path.toStdString();
}

void QtView::setTimer(Timer which, bool running)
{
    // Starting a timer that is already running begins its interval again.
    if (running) timer(which).start();
    else timer(which).stop();
}

void QtView::window(Window which, WindowAction action)
{
    switch (which) {
    case Window::Form1: apply(*main_, action); break;
    // Asking for the window builds it if need be, even when the action is only to hide it.
    case Window::Form2: apply(helpWindow(), action); break;
    case Window::Credits:
        // The action goes first because the music follows the visibility it leaves behind: playing
        // after Show, silent after Hide.
        apply(creditsWindow(), action);
        // The music plays while the credits roll.
        sounds_->playMusic(creditsWindow().isVisible());
        break;
    }
}

void QtView::helpPage(int page, bool prevEnabled, bool nextEnabled)
{
    helpWindow().showPage(page, prevEnabled, nextEnabled);
}

void QtView::creditsRisen(int risen)
{
    creditsWindow().setRisen(risen);
}

void QtView::creditsFinished()
{
    creditsWindow().finish();
}

void QtView::endGame()
{
    // Stopped before the windows close, so no further timeout starts a tick in a game that is
    // ending.
    for (QTimer& t : timers_) t.stop();
    sounds_->playMusic(false);
    for (QWidget* window : windows()) window->close();
    // Leaves every event loop, the ones of open message boxes included.
    QApplication::exit(0);
}

void QtView::soundCue(Cue cue)
{
    sounds_->play(cue);
}

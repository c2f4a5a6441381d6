// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The view operations on Qt: each forwards to the game's windows, dialogs
// and timers. No game rules live here.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>
#include <QTimer>

#include "play/view.h"

class CreditsWindow;
class GameInput;
class TakeBackControls;
class HelpWindow;
class MainWindow;
class PauseControl;
class QWidget;
class SoundPlayer;

class QtView : public View {
public:
    QtView();
    ~QtView() override;

    // Lets the windows' events and the timers' ticks reach `game`.
    void drive(GameInput& game);
    // The main window loads (the start-up level load) and then appears.
    // Returns whether it did: not when the game ended during the load.
    bool start(GameInput& game);

    MainWindow& mainWindow() const { return *main_; }
    // The Moves menu, once the game is driven.
    TakeBackControls* takeBackControls() const { return takeBack_.get(); }
    // Pause (P): made with the windows' events.
    PauseControl* pauseControl() const { return pause_.get(); }
    // Made when first needed: most games never open them, and building them
    // costs start-up time and memory.
    HelpWindow& helpWindow();
    CreditsWindow& creditsWindow();
    QTimer& timer(Timer which) { return timers_[static_cast<int>(which)]; }
    // The world's speed in percent of the game's own: the world and
    // hold-switch timers tick 75 ms at 100 %, 150 ms at 50 %. Whoever keeps
    // the player's records reads it: a win at a lower speed is kept with
    // the bests that had help.
    void setWorldSpeed(int percent);
    int worldSpeed() const { return worldSpeed_; }
    // The sound cues' effects and the credits music.
    SoundPlayer& sounds() const { return *sounds_; }

    // The next file dialog or input box returns `answer` without showing
    // itself (the command line chose for the player).
    void answerFileDialog(const QString& answer) { fileAnswers_.push_back(answer); }
    void answerInputBox(const QString& answer) { inputAnswers_.push_back(answer); }
    void forgetAnswers();

    // ---- for a replay that drives the game itself ----
    // Whether the timers' ticks reach the game (a replay delivers its own).
    void deliverTimerTicks(bool live) { liveTicks_ = live; }
    // Runs while a message box or input box is open; returns whether the box
    // is then to close by itself (an input box answered in advance is not
    // shown, but this still runs in its place).
    std::function<bool()> whileBoxOpen;

    // The file-open dialog: parent, the file to select (or the folder to open
    // in), filters; returns the chosen path or an empty one. Tests answer it
    // themselves.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QStringList&)>;
    FileChooser chooseFile;
    // The file the dialog opens on, selected: by default the game's own set,
    // Brimvale.txt, in its folder; the records name the set played last.
    QString dialogStart;

    void showPicture(int cell, int pic) override;
    void resetBoard() override;
    void setCaption(const std::string& text) override;
    void setIcon() override;
    void messageBox(const Message& title, const Message& text, bool infoIcon) override;
    std::string inputBox(const Message& title, const Message& prompt) override;
    std::string fileDialog(const std::string& filter) override;
    void setTimer(Timer timer, bool running) override;
    void window(Window window, WindowAction action) override;
    void helpPage(int page, bool prevEnabled, bool nextEnabled) override;
    void creditsRisen(int risen) override;
    void creditsFinished() override;
    void endGame() override;
    void soundCue(Cue cue) override;

private:
    // The help and credits windows' events reach the driven game.
    void connectHelp();
    void connectCredits();
    // The windows made so far, main window first.
    std::vector<QWidget*> windows() const;
    QWidget* dialogParent() const;
    // Once a box has closed, the keys go back to the window it belonged to.
    void giveBackFocus(QWidget* parent) const;
    // The status bar shows the state after an event.
    void refreshStatus() const;

    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<CreditsWindow> credits_;
    std::unique_ptr<SoundPlayer> sounds_;
    std::unique_ptr<TakeBackControls> takeBack_;
    // Gone before the main window whose events it watches.
    std::unique_ptr<PauseControl> pause_;
    std::array<QTimer, 3> timers_;
    std::deque<QString> fileAnswers_;
    std::deque<QString> inputAnswers_;
    bool liveTicks_ = true;
    int worldSpeed_ = 100;
    GameInput* game_ = nullptr;
};

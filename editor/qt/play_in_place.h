// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Play in place: the level shown is played inside the editor's own board by
// the game's own rules, timers and message boxes; Escape returns to editing,
// and so does a won level or the end of the game. The game plays a copy of
// the set that holds the unsaved edits (scratch_copies.h), so nothing it
// does reaches them.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>

#include <QObject>
#include <QTimer>

#include "editor/level_set_document.h"
#include "play/view.h"
#include "screens/qt/key_bindings.h"

class BoardCanvas;
class ClockRandom;
class Game;
class ScratchCopies;
class QWidget;

class PlayInPlace : public QObject, private View {
    Q_OBJECT
public:
    PlayInPlace(BoardCanvas& canvas, ScratchCopies& copies, QWidget* window);
    ~PlayInPlace() override;

    // Starts playing level `level` (0-based) of the set as it would be
    // saved, under `fileName`. Returns why it cannot, or empty.
    QString start(const LevelSetDocument& document, const QString& fileName, int level);
    // Back to editing.
    void stop();
    bool playing() const { return game_ != nullptr; }
    // The board the game shows, a picture a cell.
    const std::array<int, kGridCells>& pictures() const { return pictures_; }

    // Sends a key to the game as the game's window would (tests, and the
    // window's keys while playing).
    void key(int code);
    // Taking moves back along the level's timeline, as in the game's window:
    // Backspace or Ctrl+Z undoes a key, Shift+Backspace held rewinds, Ctrl+Y
    // or Ctrl+Shift+Z redoes; the world then waits for the next key. Returns
    // whether anything moved.
    enum class Move { Undo, Rewind, Redo };
    bool takeBack(Move move);
    bool canTakeBack() const;
    bool canRedo() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    static constexpr int kTickMs = 75;

signals:
    // Playing began or ended; `why` says how it ended ("" on Escape).
    void started();
    void stopped(const QString& why);
    // The game's caption: the level's name as the game shows it.
    void captionChanged(const QString& caption);
    // The world waits after a move taken back, or goes on again.
    void worldHeld(bool held);

private:
    void showPicture(int cell, int pic) override;
    void resetBoard() override;
    void setCaption(const std::string& text) override;
    void setIcon() override {}
    void messageBox(const Message& title, const Message& text, bool infoIcon) override;
    std::string inputBox(const Message& title, const Message& prompt) override;
    std::string fileDialog(const std::string& filter) override;
    void setTimer(Timer timer, bool running) override;
    void window(Window, WindowAction) override {}
    void helpPage(int, bool, bool) override {}
    void creditsRisen(int) override {}
    void creditsFinished() override;
    void endGame() override;
    void soundCue(Cue cue) override;
    // Ends play once the game's event in progress has returned.
    void stopSoon(const QString& why);
    void stopWhenFree();

    BoardCanvas& canvas_;
    ScratchCopies& copies_;
    QWidget* window_;
    std::unique_ptr<ClockRandom> random_;
    std::unique_ptr<Game> game_;
    std::array<int, kGridCells> pictures_{};
    QTimer worldTicks_, holdTicks_, rewinding_;
    // What the file dialog and the password box answer while play starts.
    std::deque<std::string> answers_;
    KeyBindings bindings_;
    bool won_ = false;
    bool stopping_ = false;
    QString stopWhy_;
};

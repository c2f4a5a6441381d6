// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The view operations in the browser. The game runs on its own thread and
// takes the page's events from a queue; what it shows travels to the page
// in batches of JSON operations, one batch before the game waits for the
// next event (or after many events, if they keep coming) and one as a box
// opens. A box waits on the same queue, running the timers' ticks that
// arrive meanwhile, as a modal box's event loop does on the desktop.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "play/game_state.h"
#include "play/view.h"
#include "web/view/event_queue.h"
#include "web/view/json_array.h"

class GameInput;

class WebView : public View {
public:
    // `send` hands a batch to the page and returns once the page has it.
    using Send = std::function<void(const std::string& batch)>;

    WebView(EventQueue& events, Send send);

    // Plays one game until it ends: `start()` is its start-up load (which
    // may continue where the player left off), and returns whether the main
    // window is to be shown.
    void play(GameInput& game, const std::function<bool()>& start);
    void play(GameInput& game);
    // Waits until the page sends an event of `kind`, dropping all others
    // (after a game has ended: until the page asks for a new one).
    PageEvent waitFor(EventKind kind);

    // The answer the next file dialog or input box gets at once, without the
    // page: a game resumed where it was left goes there as a player would.
    void answerFileDialog(std::string path) { fileAnswer_ = std::move(path); }
    void answerInputBox(std::string text) { inputAnswer_ = std::move(text); }
    // An operation of the page's extras (the records) for the next batch.
    void write(const JsonArray& operation) { ops_ << operation; }
    // What the records and hints write before each batch (`input`: the
    // player's keys or moves taken back were delivered since the last), and
    // the events they take.
    std::function<void(bool input)> writeExtras;
    std::function<void(const PageEvent&)> deliverExtra;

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
    // The page plays the cue's sound, made in the page by the same
    // synthesizer (sound_samples.cpp).
    void soundCue(Cue cue) override;

private:
    // The next event, sending what is gathered first if it has to wait.
    PageEvent next();
    void sendBatch(bool waiting);
    // What the page shows of the game beside the board (the status bar's
    // counts, whether moves can be taken back or redone, whether the world
    // waits after a move taken back), each when it changed since the last batch.
    void writeShown();
    void writeIfChanged(std::string& shown, const JsonArray& operation);
    // An event as the windows deliver it when no box is open.
    void deliver(const PageEvent& event);
    void deliverTick(const PageEvent& event);
    // Opens a box (its operation already written, under `box`'s number) and
    // runs ticks until the page answers it or the game ends.
    std::string waitForAnswer(int box);
    int newBox() { return ++lastBox_; }

    EventQueue& events_;
    Send send_;
    GameInput* game_ = nullptr;
    JsonArray ops_;                       // gathered for the next batch
    std::array<int, kGridCells> shown_{};  // each cell's picture as the page has it
    // The operations the page has last of the status bar, the take-backs and the held world.
    std::string statusShown_, takeBackShown_, heldShown_;
    std::optional<std::string> fileAnswer_, inputAnswer_;
    bool input_ = false;  // the player's input delivered since the last batch
    long taken_ = 0;     // the last event taken from the queue
    int unsent_ = 0;     // events taken since the last batch
    int lastBox_ = 0;
    bool ended_ = false;
};

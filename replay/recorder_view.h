// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The view behind brimvale-script: writes every view operation as a line of
// the transcript, keeps the pictures of the cells, and answers the game's
// questions from what the script queued.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "play/game_state.h"
#include "play/view.h"

// A text in double quotes, with \\, \" and \n escaped.
std::string quoted(const std::string& text);
// The transcript line of a message box.
std::string messageLine(const std::string& title, const std::string& text, bool infoIcon);

class RecorderView : public View {
public:
    // Where transcript lines go.
    std::function<void(const std::string&)> write;
    // Runs while a message box or input box is open, before it returns.
    std::function<void()> whileBoxOpen;
    // Whether sound cues are written, as "cue NAME"; the transcript of a
    // script leaves them out unless asked.
    bool logCues = false;

    std::deque<std::optional<std::string>> files;  // nullopt: the dialog is cancelled
    std::deque<std::string> answers;
    std::array<int, kGridCells> pictures{};

    void showPicture(int cell, int pic) override { pictures[cell] = pic; }
    void resetBoard() override { pictures.fill(21); }
    void setCaption(const std::string& text) override;
    void setIcon() override {}
    void messageBox(const Message& title, const Message& text, bool infoIcon) override;
    std::string inputBox(const Message& title, const Message& prompt) override;
    std::string fileDialog(const std::string& filter) override;
    void setTimer(Timer timer, bool running) override;
    void window(Window window, WindowAction action) override;
    void helpPage(int page, bool prevEnabled, bool nextEnabled) override;
    void creditsRisen(int) override {}
    void creditsFinished() override;
    void endGame() override;
    void soundCue(Cue cue) override;
};

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A view that shows nothing and answers every question with the empty text
// (a cancelled box or dialog): the base of the views that run the game with
// no window, each overriding only what it watches or answers.
#pragma once

#include "play/view.h"

class NullView : public View {
public:
    void showPicture(int, int) override {}
    void resetBoard() override {}
    void setCaption(const std::string&) override {}
    void setIcon() override {}
    void messageBox(const Message&, const Message&, bool) override {}
    std::string inputBox(const Message&, const Message&) override { return {}; }
    std::string fileDialog(const std::string&) override { return {}; }
    void setTimer(Timer, bool) override {}
    void window(Window, WindowAction) override {}
    void helpPage(int, bool, bool) override {}
    void creditsRisen(int) override {}
    void creditsFinished() override {}
    void endGame() override {}
};

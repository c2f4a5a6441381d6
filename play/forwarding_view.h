// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A view that passes every operation on to another: the base of the views
// that stand between the game and its real view, each overriding only what
// it watches.
#pragma once

#include "play/view.h"

class ForwardingView : public View {
public:
    explicit ForwardingView(View& inner) : inner_(inner) {}

    void showPicture(int cell, int pic) override { inner_.showPicture(cell, pic); }
    void resetBoard() override { inner_.resetBoard(); }
    void setCaption(const std::string& text) override { inner_.setCaption(text); }
    void setIcon() override { inner_.setIcon(); }
    void messageBox(const Message& title, const Message& text, bool infoIcon) override
    {
        inner_.messageBox(title, text, infoIcon);
    }
    std::string inputBox(const Message& title, const Message& prompt) override
    {
        return inner_.inputBox(title, prompt);
    }
    std::string fileDialog(const std::string& filter) override { return inner_.fileDialog(filter); }
    void setTimer(Timer timer, bool running) override { inner_.setTimer(timer, running); }
    void window(Window window, WindowAction action) override { inner_.window(window, action); }
    void helpPage(int page, bool prevEnabled, bool nextEnabled) override
    {
        inner_.helpPage(page, prevEnabled, nextEnabled);
    }
    void creditsRisen(int risen) override { inner_.creditsRisen(risen); }
    void creditsFinished() override { inner_.creditsFinished(); }
    void endGame() override { inner_.endGame(); }
    void soundCue(Cue cue) override { inner_.soundCue(cue); }

protected:
    View& inner_;
};

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The view and the random source as the event driver hands them to the
// rules: each passes everything on to the one the game was given, and tells
// the timeline of the level in play what it keeps (the boxes opened, the
// answers given, the draws made, a reseed). The view counts the cells drawn,
// with or without a timeline, which is all a drawn cell costs it.
#pragma once

#include "game/timeline.h"
#include "play/forwarding_view.h"
#include "play/random_source.h"

class TimelineView : public ForwardingView {
public:
    using ForwardingView::ForwardingView;
    Timeline* timeline = nullptr;
    std::uint64_t cellsDrawn = 0;  // since the game began

    void showPicture(int cell, int pic) override
    {
        ++cellsDrawn;
        inner_.showPicture(cell, pic);
    }
    void messageBox(const Message& title, const Message& text, bool infoIcon) override
    {
        Box box(timeline);
        inner_.messageBox(title, text, infoIcon);
    }
    std::string inputBox(const Message& title, const Message& prompt) override
    {
        Box box(timeline);
        std::string answer = inner_.inputBox(title, prompt);
        if (box.timeline) box.timeline->noteAnswer(answer);
        return answer;
    }

private:
    // A box open on the timeline it opened on, closed however the box ends.
    struct Box {
        explicit Box(Timeline* t) : timeline(t)
        {
            if (timeline) timeline->openBox();
        }
        ~Box()
        {
            if (timeline) timeline->closeBox();
        }
        Box(const Box&) = delete;
        Box& operator=(const Box&) = delete;
        Timeline* timeline;
    };
};

class TimelineRandom : public RandomSource {
public:
    explicit TimelineRandom(RandomSource& inner) : inner_(inner) {}
    Timeline* timeline = nullptr;
    // The source it draws from: the timeline keeps its state.
    RandomSource& inner() { return inner_; }

    double draw() override
    {
        const double x = inner_.draw();
        if (timeline) timeline->noteDraw(x);
        return x;
    }
    void reseed() override
    {
        inner_.reseed();
        if (timeline) timeline->noteReseed();
    }
    void saveState(Bytes& out) const override { inner_.saveState(out); }
    const std::uint8_t* restoreState(const std::uint8_t* data) override { return inner_.restoreState(data); }
    std::uint64_t stateStamp() const override { return inner_.stateStamp(); }

private:
    RandomSource& inner_;
};

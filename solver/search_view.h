// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What a search plays behind: a view that draws nothing (but notes the cells
// it is asked to draw) and answers the game's questions as a proof does (the
// level set in the file dialog, the level's name in the password box, every
// message box closed at once), and a source whose every draw is 0, as a
// proof's `rnd fill 0`.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "levels/cell_set.h"
#include "play/null_view.h"
#include "play/random_source.h"

class SearchView : public NullView {
public:
    // The file dialog's answer, given once: asked again (the game refused the
    // file), the dialog is cancelled.
    std::string setPath;
    // The answer to the password box.
    std::string password;
    // The text of the last message box (what the game said when it refused a
    // file), and how many boxes it has shown.
    Message lastMessage;
    long boxesShown = 0;
    // The cells drawn since this was last cleared: every cell whose codes
    // may have changed, since the game draws every change.
    CellSet touched;
    // Called as a message box opens, before the game goes past it: a replay
    // that shows a route keeps the board its win was made on.
    std::function<void()> boxOpening;

    void showPicture(int cell, int) override
    {
        if (cell >= 0 && cell < kGridCells) touched.add(cell);
    }
    void messageBox(const Message&, const Message& text, bool) override
    {
        if (boxOpening) boxOpening();
        lastMessage = text;
        ++boxesShown;
    }
    std::string inputBox(const Message&, const Message&) override { return password; }
    std::string fileDialog(const std::string&) override { return std::exchange(setPath, std::string()); }
};

class ZeroRandom : public RandomSource {
public:
    double draw() override { return 0.0; }
    void reseed() override {}
    void saveState(Bytes&) const override {}
    const std::uint8_t* restoreState(const std::uint8_t* data) override { return data; }
    std::uint64_t stateStamp() const override { return 0; }
};

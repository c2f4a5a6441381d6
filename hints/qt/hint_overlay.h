// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What a hint draws over the board: the next move as an arrow on the
// character, the next few or the whole way as a path of arrows, and marks
// for the moves that stay in place (the gun's four shots, a bomb, a wait).
// It lies over the board, as large, and lets the mouse through.
#pragma once

#include <vector>

#include <QWidget>

#include "hints/route_play.h"

class BoardWidget;

class HintOverlay : public QWidget {
    Q_OBJECT
public:
    explicit HintOverlay(BoardWidget* board);

    // Steps [first, first + count) of `steps`; `bold` draws them as large as
    // the one next move is drawn.
    void showSteps(const std::vector<HintStep>& steps, std::size_t first, std::size_t count, bool bold);
    void clear();
    // The steps drawn now.
    const std::vector<HintStep>& shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointF centre(int cell) const;

    BoardWidget* board_;
    std::vector<HintStep> shown_;
    bool bold_ = false;
};

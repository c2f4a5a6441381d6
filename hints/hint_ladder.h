// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// How much of the way a hint shows: asked once, the next move; asked again
// before the player moves, the next few; a third time, the whole way, drawn
// and played as a preview. A move of the player's starts again from the
// first.
#pragma once

enum class HintGrade { NextMove, NextFew, WholeWay };

// The moves "the next few" shows.
inline constexpr int kFewMoves = 5;

class HintLadder {
public:
    // The grade of this request.
    HintGrade ask()
    {
        const HintGrade grade = next_;
        if (next_ != HintGrade::WholeWay) next_ = static_cast<HintGrade>(static_cast<int>(next_) + 1);
        return grade;
    }
    void playerMoved() { next_ = HintGrade::NextMove; }

private:
    HintGrade next_ = HintGrade::NextMove;
};

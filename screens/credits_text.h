// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The credits window's words and where each credit line starts, the same
// for every front end that shows the credits. The words are the
// translators' texts of the context "Credits".
#pragma once

constexpr int kCreditLines = 14;

// Credit line k (0..13): headings on the even lines, each above the line
// that answers it; the last line has room for four rows of text.
const char* creditLine(int k);

// Where line k stands, in pixels from the window's top, before it has risen.
constexpr int creditLineStartTop(int k)
{
    return 225 + 25 * (k % 2) + 60 * (k / 2);
}

// The paragraph the banner shows once the roll has finished.
extern const char* const kCreditsClosing;

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The help viewer's five pages of ten rows: a tile picture and its caption
// from the tile catalogue.
#pragma once

constexpr int kHelpPages = 5;
constexpr int kHelpRows = 10;

struct HelpRow {
    int picture = 0;                // tile picture; 0 for the hidden last row of page 5
    const char* caption = nullptr;  // nullptr for that hidden row
};

// Row `row` (0..9) of page `page` (1..5).
const HelpRow& helpRow(int page, int row);

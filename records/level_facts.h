// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What a level list knows of each level of the set in play, whichever front
// end shows it: its number, whether it was reached (else it is locked),
// whether it is in play or solved, the earlier level that has its name
// (where Password leads instead), and its records.
#pragma once

#include <vector>

class RecordsBook;
struct GameState;
struct LevelRecord;

struct LevelFacts {
    int number = 0;
    bool reached = false;
    bool inPlay = false;
    bool solved = false;
    // 0 when Password reaches this level; else the earlier level of its name.
    int sharesNameWith = 0;
    const LevelRecord* record = nullptr;  // none before it was first played
};

std::vector<LevelFacts> levelFacts(const GameState& g, const RecordsBook& book);

// The level Next Unsolved plays: the first reached level after the one in
// play, going round, that is not solved and that Password reaches; 0 when
// there is none. `Row` has LevelFacts' fields.
template <class Row>
int nextUnsolved(const std::vector<Row>& rows)
{
    const int count = static_cast<int>(rows.size());
    int from = 0;
    for (const Row& row : rows)
        if (row.inPlay) from = row.number;
    for (int step = 1; step <= count; ++step) {
        const Row& row = rows[static_cast<std::size_t>((from + step - 1) % count)];
        if (row.reached && !row.solved && !row.sharesNameWith) return row.number;
    }
    return 0;
}

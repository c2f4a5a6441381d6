// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the game remembers of a player's play, as plain data: every level
// played, known by its digest (content_digest.h), and every level set
// played, latest first. records_format reads and writes it as text;
// records_book keeps it up to date as the game is played.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/help_kinds.h"

// Seconds since 1970-01-01 00:00 UTC; 0 stands for never.
using Moment = std::int64_t;

// A win as the records keep it: its key presses and world ticks, the help it
// took, when it was won, and the storage entry of its run, a brimvale-script
// proof from the level's entry to the win (empty when none could be kept).
struct BestWin {
    int moves = 0;
    std::int64_t ticks = 0;
    HelpSet help = 0;
    Moment won = 0;
    std::string run;

    bool operator==(const BestWin&) const = default;
};

// The two bests a level keeps: fewest key presses, fewest world ticks.
enum class Measure { Moves = 0, Time = 1 };
// Each is kept twice: among the wins without help, and among all wins (help
// allowed), which is shown only where it is better.
enum class Aid { Unaided = 0, Allowed = 1 };

struct LevelRecord {
    std::string name;  // as last seen, for the reader of the file
    Moment reached = 0;
    Moment solved = 0;  // the first win
    int attempts = 0;   // every start of the level: entries, restarts, deaths
    int deaths = 0;
    int wins = 0;
    std::array<std::array<std::optional<BestWin>, 2>, 2> best{};  // [Aid][Measure]

    std::optional<BestWin>& bestOf(Aid aid, Measure m)
    {
        return best[static_cast<std::size_t>(aid)][static_cast<std::size_t>(m)];
    }
    const std::optional<BestWin>& bestOf(Aid aid, Measure m) const
    {
        return best[static_cast<std::size_t>(aid)][static_cast<std::size_t>(m)];
    }
    bool operator==(const LevelRecord&) const = default;
};

// A level set as last played: where it was, its levels in order, and where
// play stood in it (the level last entered, with the keys held then).
struct SetRecord {
    std::string digest;
    std::string path;
    Moment played = 0;
    int level = 0;  // 1..levels, 0 before any
    std::array<int, 3> keys{};
    std::vector<std::string> levels;  // level digests

    bool operator==(const SetRecord&) const = default;
};

struct RecordsStore {
    std::map<std::string, LevelRecord> levels;  // by level digest
    std::vector<SetRecord> sets;                // latest played first

    bool operator==(const RecordsStore&) const = default;
};

// How many sets and keys a store keeps at most: older sets are forgotten
// (their levels' records stay).
inline constexpr std::size_t kSetsKept = 64;
inline constexpr int kMostKeys = 9999;

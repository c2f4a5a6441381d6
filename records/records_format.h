// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records file, "records.txt": human-readable, versioned, one fact a
// line. Its first line is "brimvale-records 1"; then comments (#), blank
// lines, and blocks that each begin with "set DIGEST" or "level DIGEST"
// followed by that block's lines (indented by two spaces when written):
//
//   set DIGEST          the SHA-256 of the level-set file
//     path TEXT         where it was last played from
//     played WHEN       when it was last played
//     at N keys B R P   the level last entered there, and the keys held then
//     level N DIGEST    its levels in order, numbered from 1
//   level DIGEST        the SHA-256 of a level's content
//     name TEXT         its name as last seen
//     reached WHEN      first entered
//     solved WHEN       first won
//     attempts N, deaths N, wins N
//     best AID MEASURE moves=N ticks=N help=KINDS won=WHEN [run=best/HEX.script]
//
// AID is "unaided" or "allowed" (help allowed), MEASURE "moves" or "time";
// KINDS "none" or a comma list of undo, rewind, hint, slower. WHEN is a
// UTC time, 2026-12-31T16:40:00Z. TEXT is the rest of the line with a
// backslash written "\\", a line feed "\n" and a carriage return "\r".
#pragma once

#include <string>
#include <string_view>

#include "levels/message.h"
#include "records/records_store.h"

inline constexpr int kRecordsVersion = 1;
inline constexpr const char* kRecordsEntry = "records.txt";

std::string writeRecords(const RecordsStore& store);

struct RecordsRead {
    bool ok = false;
    RecordsStore store;
    Message problem;  // when not ok: "line 12: ..."
    bool later = false;   // not ok: written by a later version of the records
};
// Reads a records file; anything it does not understand makes the whole
// file unreadable (the game then keeps it aside and starts anew).
RecordsRead readRecords(std::string_view text);

// "2026-12-31T16:40:00Z" and back; nothing for a malformed time.
std::string momentText(Moment m);
std::optional<Moment> momentFromText(std::string_view text);

// Whether `name` is the storage entry of a best run as the game names them.
bool isRunEntry(std::string_view name);

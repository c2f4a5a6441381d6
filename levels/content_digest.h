// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What a level and a level set are known by: the digest of their content,
// never their place. The records and the stamps of best runs use it, so a
// level keeps its records when its file is renamed, copied or reordered, and
// a level whose content changed is a new level.
#pragma once

#include <string>
#include <string_view>

struct StoredLevel;

// SHA-256, in hexadecimal, of the level as the game keeps it, each part
// followed by a NUL byte (which no level set can hold): its message, its
// name, then the 15 floor rows and the 15 object rows, each row the text of
// its 15 codes in order (so its first 30 characters). Texts are UTF-8, as the
// game reads them, so a level's digest is the same in a UTF-8 and a
// Windows-1252 file, with any line ends, and with anything past the 30th
// character of a row, which the game never reads.
std::string levelDigest(const StoredLevel& level);

// SHA-256, in hexadecimal, of a level-set file's bytes.
std::string setDigest(std::string_view fileBytes);

// A short form of a digest for file names and messages: its first 16 digits.
inline std::string shortDigest(const std::string& digest) { return digest.substr(0, 16); }

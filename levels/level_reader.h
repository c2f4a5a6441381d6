// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Reading a level-set file: its bytes decoded to text, the text cut into
// items, the items grouped into levels of 32.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "levels/message.h"

// Items 1..32 of a level: message, name, 15 floor rows, 15 object rows.
constexpr int kItemsPerLevel = 32;

// A file that is valid UTF-8 is read as UTF-8, any other as Windows-1252
// (`windows1252`, when given, tells which); either way the result is UTF-8.
// A leading UTF-8 byte-order mark is dropped.
std::string decodeLevelText(std::string_view bytes, bool* windows1252 = nullptr);

// The character a Windows-1252 byte stands for.
std::uint32_t windows1252CodePoint(unsigned char byte);

struct ItemScan {
    std::int64_t count = 0;          // every item of the text
    std::vector<std::string> items;  // the first ones, up to the limit asked for
    bool unclosedQuote = false;      // the text ends inside a quoted item
    std::size_t quoteOffset = 0;     // where that item's opening quote stands
};

// Where an item lies in the text: what a designer's tool needs to point at it.
struct ItemPlace {
    std::size_t start = 0;  // byte offset of its value (after an opening quote)
    std::size_t size = 0;   // bytes of its value
    bool quoted = false;
    std::size_t skipped = 0;  // bytes after a closing quote that the reader passes over
};

// Cuts text into items: separated by a comma or a line end (CR LF, LF or CR),
// spaces and tabs before an item skipped, a quoted item running to the next
// double quote, any other item to the next separator less trailing spaces.
// `places`, when given, receives the place of every item kept.
ItemScan scanItems(std::string_view text, std::size_t keepAtMost, std::vector<ItemPlace>* places = nullptr);

struct LevelSetRead {
    enum class Problem { None, Missing, NotAFile, Unreadable, NotText, UnclosedQuote, NoWholeLevel, NoBoard };
    Problem problem = Problem::None;
    int numlevels = 0;           // whole levels, at most 100
    bool tooManyLevels = false;  // the file held more than 100
    std::vector<std::string> items;  // the items of those levels
    int quoteLine = 0;           // UnclosedQuote: the line on which the quote opened
};

// What a designer's tool needs besides what the game keeps of a level set.
struct LevelSetSource {
    std::string text;            // the bytes decoded as the game decodes them
    bool windows1252 = false;    // they were not UTF-8
    std::int64_t itemCount = 0;  // every item of the text
    std::vector<ItemPlace> places;  // of the first 3201 items: the levels played, and what follows them
    std::size_t quoteOffset = 0;    // UnclosedQuote: where the quote opened
};

struct FileBytes {
    LevelSetRead::Problem problem = LevelSetRead::Problem::None;  // Missing, NotAFile or Unreadable
    std::string bytes;
};

// The whole file, or why it cannot be read.
FileBytes readFileBytes(const std::string& path);

// `path` from the root, as std::filesystem::absolute makes it (the working
// folder before a relative path), without the path parser and error reports
// of std::filesystem that come with it into the browser version's download;
// `path` as it is when the working folder cannot be read.
std::string wholePath(const std::string& path);

// What the game makes of a level set's bytes. The problems that make a file
// no level set at all (NotText: a NUL byte; NoBoard: not one row of any level
// is 30 digits) are judged here and nowhere else, so the game and the checker
// refuse the same files. `source`, when given, receives the text and places.
LevelSetRead readLevelSetBytes(std::string_view bytes, LevelSetSource* source = nullptr);

LevelSetRead readLevelSet(const std::string& path);

struct StoredLevel;
// Level `level` (1..numlevels) of a read set: its message, its name and the
// codes of both layers, two characters a cell (a short row leaves shorter or
// empty codes in the columns it does not reach).
void storeLevel(const LevelSetRead& read, int level, StoredLevel& out);

// Why a file is not a level set, in a few plain words: "it holds ...".
Message notALevelSetReason(LevelSetRead::Problem problem);

// What the player is told when a file cannot be played, naming the file.
Message problemMessage(const std::string& path, const LevelSetRead& read);
Message tooManyLevelsMessage(const std::string& path);

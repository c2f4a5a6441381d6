// Reading a level-set file: its bytes decoded to text, the text cut into
// items, the items grouped into levels of 32.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Items 1..32 of a level: message, name, 15 floor rows, 15 object rows.
constexpr int kItemsPerLevel = 32;

// A file that is valid UTF-8 is read as UTF-8, any other as Windows-1252;
// either way the result is UTF-8. A leading UTF-8 byte-order mark is dropped.
std::string decodeLevelText(std::string_view bytes);

struct ItemScan {
    std::int64_t count = 0;          // every item of the text
    std::vector<std::string> items;  // the first ones, up to the limit asked for
    bool unclosedQuote = false;      // the text ends inside a quoted item
};

// Cuts text into items: separated by a comma or a line end (CR LF, LF or CR),
// spaces and tabs before an item skipped, a quoted item running to the next
// double quote, any other item to the next separator less trailing spaces.
ItemScan scanItems(std::string_view text, std::size_t keepAtMost);

struct LevelSetRead {
    enum class Problem { None, Missing, NotAFile, Unreadable, UnclosedQuote, NoWholeLevel };
    Problem problem = Problem::None;
    int numlevels = 0;           // whole levels, at most 100
    bool tooManyLevels = false;  // the file held more than 100
    std::vector<std::string> items;  // the items of those levels
};

LevelSetRead readLevelSet(const std::string& path);

// What the player is told when a file cannot be played, naming the file.
std::string problemMessage(const std::string& path, LevelSetRead::Problem problem);
std::string tooManyLevelsMessage(const std::string& path);

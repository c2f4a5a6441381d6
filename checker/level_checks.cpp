// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "checker/level_checks.h"

#include <array>
#include <map>

#include "checker/check_context.h"
#include "levels/level_data.h"
#include "levels/tile_catalogue.h"
#include "levels/tiles.h"

namespace {

// Where a kind of code first stands in a level, and how often it does.
struct Spot {
    // While this is 0, the other three fields say nothing about a place.
    int count = 0;
    int row = 0;
    int column = 0;
    std::size_t offset = 0;

    void see(int r, int c, std::size_t off)
    {
        // The count is tested before it grows, so the first sighting alone sets the place; the
        // commas keep all three assignments under the one condition.
        if (count++ == 0) row = r, column = c, offset = off;
    }
};

// A text about a cell, and how many cells share it where there are more.
Message inCells(const Message& text, const Spot& spot)
{
    if (spot.count < 2) return text;
    return {BRIMVALE_TEXT("Checker", "%1 (%2 cells; this is the first)"), {text, std::to_string(spot.count)}};
}

// Checks one level, whose items lie together from base_: 0 is the message, 1 the name, then 15
// floor rows from 2 and 15 object rows from 17. Object row 3 is therefore item 2 + 15 + 3 = 20.
class LevelCheck {
public:
    // Levels count from 1, so level 1 has base 0; a level of 0 would wrap round in the unsigned
    // product.
    LevelCheck(CheckContext& cx, int level)
        : cx_(cx), level_(level), base_(static_cast<std::size_t>(level - 1) * kItemsPerLevel)
    {
    }

    // The rows must be read before checkCharacter and the checks after it, which look only at what
    // checkRow gathered in seen_ and would otherwise find an empty board.
    void run(const std::string& path, std::map<std::string_view, int>& firstWithName)
    {
        checkSkippedText();
        checkName(firstWithName);
        for (int layer = 0; layer < 2; ++layer)
            for (int row = 0; row < kSide; ++row) checkRow(static_cast<Layer>(layer), row);
        checkCharacter();
        checkWayOut(path);
        checkMessage();
        checkFloorsAndLayers();
    }

private:
    const std::string& item(std::size_t k) const { return cx_.read().items[base_ + k]; }
    std::size_t offset(std::size_t k) const { return cx_.source().places[base_ + k].start; }

    // `k` is the item within this level, but `at` is a byte offset in the whole text; they are
    // passed apart because a finding may lie beyond the item's value. The reference points into
    // the shared list of findings, so it must be used before the next one is added, which may move
    // them.
    Finding& add(Severity severity, Message text, std::size_t k, std::size_t at)
    {
        Finding& f = cx_.add(severity, std::move(text), at);
        cx_.placeInLevel(f, base_ + k);
        return f;
    }
    // A finding about the level as a whole, placed at its name.
    Finding& addForLevel(Severity severity, Message text) { return add(severity, std::move(text), 1, offset(1)); }
    Finding& addAtCell(Severity severity, Message text, Layer layer, const Spot& spot)
    {
        // The same item numbering as in checkRow; the Spot already holds a whole-text offset, so
        // nothing is added to it.
        const std::size_t row = 2 + static_cast<std::size_t>(layer) * kSide + static_cast<std::size_t>(spot.row);
        Finding& f = add(severity, std::move(text), row, spot.offset);
        f.column = spot.column;
        return f;
    }

    void checkSkippedText()
    {
        for (std::size_t k = 0; k < kItemsPerLevel; ++k) {
            const ItemPlace& p = cx_.source().places[base_ + k];
            if (!p.quoted || p.skipped == 0) continue;
            // Start plus size lands on the closing quote, and one more steps past it: a value at
            // 10 of size 4 has its quote at 14 and its tail at 15.
            const std::size_t tail = p.start + p.size + 1;
            const std::string_view skipped = std::string_view(cx_.source().text).substr(tail, p.skipped);
            // Blanks alone after the quote are not worth a warning.
            if (skipped.find_first_not_of(" \t") == std::string_view::npos) continue;
            add(Severity::Warning, {BRIMVALE_TEXT("Checker", "the game ignores \"%1\" after the closing quote"), {shown(skipped)}}, k,
                tail);
        }
    }

    void checkName(std::map<std::string_view, int>& firstWithName)
    {
        const std::string& name = item(1);
        // Leaving here keeps unnamed levels out of the map, so they are not reported as duplicates
        // of each other, and keeps front() and back() below off an empty string.
        if (name.empty()) {
            addForLevel(Severity::Warning,
                        BRIMVALE_TEXT("Checker", "the level has no name: its caption is blank and only an empty password leads to it"));
            return;
        }
        // emplace leaves an existing entry alone, so a third level of the same name is still
        // pointed to the first. The key is a view of the name held by the reader's items, not of a
        // temporary, and so stays valid from level to level.
        const auto [first, isNew] = firstWithName.emplace(name, level_);
        if (!isNew)
            addForLevel(Severity::Warning,
                        {BRIMVALE_TEXT("Checker", "level %1 has the same name, so the password leads only to level %1"),
                         {std::to_string(first->second)}});
        if (name.front() == ' ')
            addForLevel(Severity::Note, BRIMVALE_TEXT("Checker", "the name begins with a space, which the password must hold too"));
        else if (name.back() == ' ')
            addForLevel(Severity::Note, BRIMVALE_TEXT("Checker", "the name ends with a space, which the password must hold too"));
    }

    void checkRow(Layer layer, int row)
    {
        const std::size_t k = 2 + static_cast<std::size_t>(layer) * kSide + static_cast<std::size_t>(row);
        const std::string_view v = cx_.value(base_ + k);
        const std::size_t at = offset(k);
        // A plain row has already been entered in seen_; going on would count its cells twice.
        if (seePlainRow(layer, row, v, at)) return;
        // Where each of the first 31 characters starts, as the game counts them.
        std::array<std::size_t, 2 * kSide + 1> starts{};
        int chars = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if ((static_cast<unsigned char>(v[i]) & 0xC0) == 0x80) continue;
            // The count runs on past the end of the array, because the length error needs the true
            // number of characters, while the cells need no start beyond the 31st.
            if (chars < 2 * kSide + 1) starts[static_cast<std::size_t>(chars)] = i;
            ++chars;
        }
        if (chars != 2 * kSide) add(Severity::Error, rowLengthText(chars), k, at);
        // A cell is read only if both its characters are there: with 7 characters, columns 0 to 2
        // are read and the seventh character is left to the length error.
        for (int col = 0; col < kSide && 2 * col + 2 <= chars; ++col) {
            const std::size_t from = starts[static_cast<std::size_t>(2 * col)];
            // A code ends where the next one starts, which may be more than two bytes on. In a row
            // of 31 characters, column 14 ends at starts[30]; in one of exactly 30 it ends with
            // the value.
            const std::size_t to = 2 * col + 2 < chars ? starts[static_cast<std::size_t>(2 * col + 2)] : v.size();
            seeCode(layer, row, col, v.substr(from, to - from), at + from);
        }
    }

    // A row of 30 digits, what nearly every row of a level set is, read in
    // one pass; false (and nothing seen) for any other row.
    bool seePlainRow(Layer layer, int row, std::string_view v, std::size_t at)
    {
        if (v.size() != 2 * kSide) return false;
        // The values wait here until the whole row has proved to be digits, since checkRow reads a
        // refused row again from its start.
        std::array<int, kSide> values;
        for (int col = 0; col < kSide; ++col) {
            // A byte below '0' wraps to a huge unsigned number, so the single test against 9
            // refuses bytes on either side of the digits.
            const unsigned tens = static_cast<unsigned char>(v[2 * col]) - '0';
            const unsigned ones = static_cast<unsigned char>(v[2 * col + 1]) - '0';
            if (tens > 9 || ones > 9) return false;
            values[static_cast<std::size_t>(col)] = static_cast<int>(tens * 10 + ones);
        }
        auto& seen = seen_[static_cast<std::size_t>(layer)];
        for (int col = 0; col < kSide; ++col)
            seen[static_cast<std::size_t>(values[static_cast<std::size_t>(col)])].see(row, col, at + 2 * col);
        return true;
    }

    // The code of one cell: a tile code, or an error.
    void seeCode(Layer layer, int row, int col, std::string_view text, std::size_t at)
    {
        const Code code = Code::fromText(text);
        // A bad code is reported but not entered in seen_, so the later checks take the cell as
        // holding nothing: a misspelt sole start also brings the error about a missing character.
        if (!code.isTwoDigit()) {
            Finding& f = add(Severity::Error, {BRIMVALE_TEXT("Checker", "\"%1\" is not a tile code"), {shown(text)}},
                             2 + static_cast<std::size_t>(layer) * kSide + static_cast<std::size_t>(row), at);
            f.column = col;
            return;
        }
        seen_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(code.value())].see(row, col, at);
    }

    // Called only for a length other than 30. Half the count, rounded down, is the first column
    // without both characters: 27 gives 13, so columns 13 to 14, while 28 and 29 both give 14,
    // worded as a single column.
    static Message rowLengthText(int chars)
    {
        const Message has(BRIMVALE_TEXT("Checker", "the row has %1 characters, not 30"), {std::to_string(chars)});
        if (chars > 2 * kSide) return {BRIMVALE_TEXT("Checker", "%1: the game ignores those after the 30th"), {has}};
        const int first = chars / 2;
        if (first == kSide - 1) return {BRIMVALE_TEXT("Checker", "%1: column 14 is incomplete"), {has}};
        return {BRIMVALE_TEXT("Checker", "%1: columns %2 to 14 are incomplete"), {has, std::to_string(first)}};
    }

    const Spot& floor(Code c) const { return seen_[0][static_cast<std::size_t>(c.value())]; }
    const Spot& object(Code c) const { return seen_[1][static_cast<std::size_t>(c.value())]; }

    void checkCharacter()
    {
        const Spot& start = object(tile::Start);
        const Spot& stepped = object(tile::Character);
        const Spot& shielded = object(tile::ShieldedCharacter);
        const int characters = start.count + stepped.count + shielded.count;
        if (characters == 0) {
            addForLevel(Severity::Error, BRIMVALE_TEXT("Checker", "no character: the object layer holds no start \"16\" (nor \"18\" "
                                                      "or \"99\"), so the arrow keys move nothing"));
            return;
        }
        // Picks by kind, not by position: a start square is preferred even if another character
        // stands earlier on the board. At least one count is above zero here, so the last choice
        // needs no test.
        const Spot& first = start.count > 0 ? start : stepped.count > 0 ? stepped : shielded;
        if (characters > 1)
            addAtCell(Severity::Note,
                      {BRIMVALE_TEXT("Checker", "%1 characters on the board: every arrow key moves each of them"),
                       {std::to_string(characters)}},
                      Layer::Object, first);
        else if (start.count == 0)
            addAtCell(Severity::Note,
                      {BRIMVALE_TEXT("Checker", "the character begins as \"%1\", not on a start square \"16\""),
                       {(stepped.count ? tile::Character : tile::ShieldedCharacter).text()}},
                      Layer::Object, first);
    }

    void checkWayOut(const std::string& path)
    {
        if (object(tile::Exit).count == 0 && floor(tile::CreditsToken).count == 0)
            addForLevel(Severity::Warning,
                        BRIMVALE_TEXT("Checker", "no exit \"17\" and no credits token \"45\": the level cannot be won"));
        const Spot& token = floor(tile::CreditsToken);
        // Without a path there is no telling whose set this is, so the notes on the token are left
        // out; the warning above does not depend on it.
        if (token.count == 0 || path.empty()) return;
        // The game opens a set by its whole path: a bare "Brimvale.txt" is the own set too.
        if (!isOwnLevelSet(wholePath(path)))
            addAtCell(Severity::Note,
                      BRIMVALE_TEXT("Checker", "the credits token \"45\" does nothing here: only the game's own set, a file named "
                                   "\"Brimvale.txt\", has credits"),
                      Layer::Floor, token);
        else if (level_ != cx_.read().numlevels)
            addAtCell(Severity::Note, BRIMVALE_TEXT("Checker", "the credits token ends the game before the last level"), Layer::Floor,
                      token);
    }

    void checkMessage()
    {
        const Spot& squares = floor(tile::MessageSquare);
        // The two mismatches exclude each other: a message without a square is placed at the
        // message, a square without a message at the first such square.
        if (!item(0).empty() && squares.count == 0)
            add(Severity::Warning,
                BRIMVALE_TEXT("Checker", "the level message can never be read: the floor has no message square \"30\""), 0,
                offset(0));
        if (item(0).empty() && squares.count > 0)
            addAtCell(Severity::Warning, BRIMVALE_TEXT("Checker", "this message square shows an empty message: the level has none"),
                      Layer::Floor, squares);
    }

    void checkFloorsAndLayers()
    {
        const Spot& noFloor = floor(tile::None);
        if (noFloor.count > 0)
            addAtCell(Severity::Warning,
                      inCells(BRIMVALE_TEXT("Checker", "\"00\" is no floor tile: the cell shows black wherever no object stands on it"),
                              noFloor),
                      Layer::Floor, noFloor);
        // Counting starts at 1 because "00" on the floor was dealt with above and on the object
        // layer draws no remark.
        for (int layer = 0; layer < 2; ++layer)
            for (int v = 1; v < kCodeValues; ++v) {
                const Spot& spot = seen_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(v)];
                if (spot.count == 0) continue;
                // Relies on the catalogue having a tile for every value from 1 that a row can
                // hold.
                const TileInfo& tile = *findTile(Code::of(v));
                if (static_cast<int>(tile.layer) == layer) continue;
                // A tile is on the layer the catalogue does not give it: the other one.
                const Message said(tile.layer == Layer::Floor
                                       ? BRIMVALE_TEXT("Checker", "\"%1\" %2 is a floor tile, here on the object layer")
                                       : BRIMVALE_TEXT("Checker", "\"%1\" %2 is an object tile, here on the floor layer"),
                                   {tile.code.text(), TextKey{"Tiles", tile.label}});
                // One note for each code and layer, at its first cell, however many cells share
                // it.
                addAtCell(Severity::Note, inCells(said, spot), static_cast<Layer>(layer), spot);
            }
    }

    CheckContext& cx_;
    int level_;
    std::size_t base_;
    std::array<std::array<Spot, kCodeValues>, 2> seen_{};  // by layer and numeric value of every proper code
};

}  // namespace

void checkLevels(CheckContext& cx, const std::string& path)
{
    // Shared by all levels and filled in rising order, which makes the recorded level the lowest
    // with that name. Each level gets a new LevelCheck, so its counts start from zero.
    std::map<std::string_view, int> firstWithName;
    for (int level = 1; level <= cx.read().numlevels; ++level) LevelCheck(cx, level).run(path, firstWithName);
}

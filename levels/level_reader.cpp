// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "levels/level_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "levels/level_data.h"
#include "levels/text_lines.h"

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when there is none.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return 1;
    std::size_t len;
    std::uint32_t cp;
    if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
    else return 0;
    // A sequence cut off by the end of the text is not valid, and the loop below must not read
    // past it.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Each length has a smallest code point: C0 80 would spell 0 in two bytes and is refused.
    // Surrogates and numbers above 0x10FFFF are no characters either.
    const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

void appendUtf8(std::string& out, std::uint32_t cp)
{
    // Three bytes are enough here, as the code points passed in come from windows1252CodePoint and
    // stay below 0x10000. For example, 0x20AC becomes E2 82 AC.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 bytes 0x80..0x9F; the five it leaves undefined map to the
// C1 control of the same number, as most decoders do.
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

std::uint32_t windows1252CodePoint(unsigned char byte)
{
    // Outside 0x80..0x9F a byte is its own code point: 0xE9 gives U+00E9, while 0x80 gives U+20AC
    // from the table.
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte;
}

namespace {

// Digits, the bulk of a level set, are told apart by the first compare.
bool isSeparator(char c)
{
    // The cast matters where char is signed: bytes of a multi-byte character would be negative and
    // pass the first compare.
    return static_cast<unsigned char>(c) <= ',' && (c == ',' || c == '\r' || c == '\n');
}

bool isValidUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        // Eight ASCII bytes at a time: most level sets hold nothing else.
        std::uint64_t eight;
        if (i + sizeof eight <= s.size()) {
            std::memcpy(&eight, s.data() + i, sizeof eight);
            // The mask holds the top bit of each of the eight bytes. If one is set, the code below
            // checks a single sequence, and the next round tries eight bytes again.
            if ((eight & 0x8080808080808080ull) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        const std::size_t len = utf8SequenceAt(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// Not one row of the whole levels begins with 30 digits: nothing is a board.
bool holdsNoBoard(const std::vector<std::string>& items, int numlevels)
{
    for (int level = 0; level < numlevels; ++level) {
        // Skips the message and the name. Levels count from 0 here, and the items must hold
        // numlevels whole levels.
        const std::size_t first = static_cast<std::size_t>(level) * kItemsPerLevel + 2;
        for (std::size_t item = first; item < first + 2 * kSide; ++item) {
            const std::string& row = items[item];
            if (row.size() >= 2 * kSide &&
                std::all_of(row.begin(), row.begin() + 2 * kSide, [](char c) { return c >= '0' && c <= '9'; }))
                return false;
        }
    }
    return true;
}

}  // namespace

// The choice is made for the text as a whole: one invalid sequence anywhere, and all of it is read
// as Windows-1252.
std::string decodeLevelText(std::string_view bytes, bool* windows1252)
{
    const bool utf8 = isValidUtf8(bytes);
    if (windows1252) *windows1252 = !utf8;
    if (utf8) {
        // A byte order mark left in place would become part of the first item, the first level's
        // message.
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += ch;
        else appendUtf8(out, windows1252CodePoint(b));
    }
    return out;
}

// Each round takes one item and the one separator after it. So "a,,b" gives three items with an
// empty one in the middle, while the separator that ends "a," adds none. In a,"b,c" x,d the second
// item is b,c, and the two characters before the next comma are counted as skipped.
ItemScan scanItems(std::string_view t, std::size_t keepAtMost, std::vector<ItemPlace>* places)
{
    ItemScan scan;
    const std::size_t n = t.size();
    std::size_t pos = 0;
    while (pos < n) {
        while (pos < n && (t[pos] == ' ' || t[pos] == '\t')) ++pos;
        std::string_view value;
        ItemPlace place;
        if (pos < n && t[pos] == '"') {
            // The next double quote closes the text, whatever lies between, so commas and line
            // ends inside belong to the item. Doubling a quote does not escape it.
            const std::size_t close = t.find('"', pos + 1);
            if (close == std::string_view::npos) {
                scan.unclosedQuote = true;
                scan.quoteOffset = pos;
                return scan;
            }
            value = t.substr(pos + 1, close - pos - 1);
            place = {pos + 1, value.size(), true, 0};
            pos = close + 1;
            while (pos < n && !isSeparator(t[pos])) ++pos;
            place.skipped = pos - close - 1;
        } else {
            const std::size_t start = pos;
            while (pos < n && !isSeparator(t[pos])) ++pos;
            // Only spaces are trimmed at the end of an unquoted item; a tab there stays part of
            // it.
            std::size_t end = pos;
            while (end > start && t[end - 1] == ' ') --end;
            value = t.substr(start, end - start);
            place = {start, value.size(), false, 0};
        }
        if (pos < n) {
            // CR LF is one separator. Taken as two, it would put an empty item between lines and
            // shift the rows after it.
            if (t[pos] == '\r' && pos + 1 < n && t[pos + 1] == '\n') ++pos;
            ++pos;
        }
        // Items past the limit are counted but not kept, so the caller learns the full number
        // without holding them all.
        if (scan.items.size() < keepAtMost) {
            scan.items.emplace_back(value);
            if (places) places->push_back(place);
        }
        ++scan.count;
    }
    return scan;
}

std::string wholePath(const std::string& path)
{
    if (path.starts_with('/')) return path;
    std::string folder(4096, '\0');
    // Without a current folder the path is returned as given, still relative.
    if (!getcwd(folder.data(), folder.size())) return path;
    // Cuts the buffer down to the text getcwd wrote, or the NULs after it would end up inside the
    // path.
    folder.resize(std::strlen(folder.c_str()));
    return folder + (folder.ends_with('/') ? "" : "/") + path;
}

FileBytes readFileBytes(const std::string& path)
{
    using Problem = LevelSetRead::Problem;
    FileBytes file;
    std::error_code ec;
    // Symbolic links are followed, so a link to a level set is accepted and a dangling one counts
    // as missing.
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        file.problem = Problem::Missing;
        return file;
    }
    // Folders, devices and pipes are refused: a device may never end.
    if (!std::filesystem::is_regular_file(status)) {
        file.problem = Problem::NotAFile;
        return file;
    }
    // C's files rather than a stream: the browser version then links none
    // of the streams' locale machinery.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) {
        file.problem = Problem::Unreadable;
        return file;
    }
    char chunk[1 << 16];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in.get())) > 0;) file.bytes.append(chunk, got);
    // fread returns 0 both at the end of the file and on an error; only this tells them apart.
    // Bytes read before an error are dropped, so half a set is not taken for a whole one.
    if (std::ferror(in.get())) {
        file.problem = Problem::Unreadable;
        file.bytes.clear();
    }
    return file;
}

// The checks run from cheap to costly, and the first that fails sets the problem and returns
// without items. The source is optional: it receives the decoded text and the place of each kept
// item.
LevelSetRead readLevelSetBytes(std::string_view bytes, LevelSetSource* source)
{
    using Problem = LevelSetRead::Problem;
    LevelSetRead read;
    // No text holds a NUL byte: a program, a picture, or text saved as UTF-16.
    if (bytes.find('\0') != std::string_view::npos) {
        read.problem = Problem::NotText;
        return read;
    }
    std::string decoded = decodeLevelText(bytes, source ? &source->windows1252 : nullptr);
    // The text is moved before the view is taken, so the view and the offsets refer to the string
    // the caller keeps. Without a source, the view is of the local string, which lasts long enough
    // because the items are copies.
    if (source) source->text = std::move(decoded);
    const std::string_view text = source ? source->text : decoded;

    // A tool is also told where the first item past the hundredth level lies.
    const std::size_t keep = static_cast<std::size_t>(kMaxLevels) * kItemsPerLevel + (source ? 1 : 0);
    ItemScan scan = scanItems(text, keep, source ? &source->places : nullptr);
    if (source) {
        // Filled in before the checks below, so that the caller has these numbers even when the
        // set is refused.
        source->itemCount = scan.count;
        source->quoteOffset = scan.quoteOffset;
    }
    if (scan.unclosedQuote) {
        read.problem = Problem::UnclosedQuote;
        // The offset counts in the decoded text, so the line must be looked up in that text and
        // not in the file's bytes.
        read.quoteLine = TextLines(text).at(scan.quoteOffset).line;
        return read;
    }
    // Items after the last whole level are ignored: 70 items make two levels of 32 and leave six
    // over.
    const std::int64_t whole = scan.count / kItemsPerLevel;
    if (whole == 0) {
        read.problem = Problem::NoWholeLevel;
        return read;
    }
    read.tooManyLevels = whole > kMaxLevels;
    read.numlevels = static_cast<int>(read.tooManyLevels ? kMaxLevels : whole);
    // Drops the items of an incomplete last level, and the extra one kept for a source. From here
    // on the items are exactly numlevels whole levels.
    scan.items.resize(static_cast<std::size_t>(read.numlevels) * kItemsPerLevel);
    if (holdsNoBoard(scan.items, read.numlevels)) {
        read.problem = Problem::NoBoard;
        // Reset so that a refused set does not look as if it had levels to play.
        read.numlevels = 0;
        read.tooManyLevels = false;
        return read;
    }
    read.items = std::move(scan.items);
    return read;
}

LevelSetRead readLevelSet(const std::string& path)
{
    FileBytes file = readFileBytes(path);
    if (file.problem != LevelSetRead::Problem::None) {
        LevelSetRead read;
        read.problem = file.problem;
        return read;
    }
    return readLevelSetBytes(file.bytes);
}

namespace {

// The 15 codes of a row, two characters each; a short row leaves the
// columns it does not reach with a shorter or empty text.
void parseRow(const std::string& row, Code* cells)
{
    std::size_t pos = 0;
    for (int col = 0; col < kSide; ++col) {
        std::size_t end = pos;
        for (int ch = 0; ch < 2 && end < row.size(); ++ch) {
            // Steps over the first byte of a character, then over its continuation bytes
            // (10xxxxxx), so a code is two characters even when they take more bytes. The row
            // "01234" gives "01", "23", "4" and then empty texts.
            ++end;
            while (end < row.size() && (static_cast<unsigned char>(row[end]) & 0xC0) == 0x80) ++end;
        }
        cells[col] = Code::fromText(std::string_view(row).substr(pos, end - pos));
        pos = end;
    }
}

}  // namespace

// Levels count from 1, so level 2 starts at item 32. The caller must keep level within
// 1..numlevels, as nothing here checks it.
void storeLevel(const LevelSetRead& read, int level, StoredLevel& out)
{
    std::size_t item = static_cast<std::size_t>(level - 1) * kItemsPerLevel;
    out.msg = read.items[item++];
    out.name = read.items[item++];
    for (int layer = 0; layer < 2; ++layer)
        for (int row = 0; row < kSide; ++row) parseRow(read.items[item++], &out.layer[layer][row * kSide]);
}

Message notALevelSetReason(LevelSetRead::Problem problem)
{
    // Every other problem gets the wording about boards, so this suits only NotText and NoBoard,
    // the two that problemMessage passes on.
    if (problem == LevelSetRead::Problem::NotText)
        return BRIMVALE_TEXT("LevelSet",
                             "it holds NUL bytes, so it is not plain text (level sets are saved as UTF-8 or Windows-1252)");
    return BRIMVALE_TEXT("LevelSet", "not one row of its levels is 30 digits, so nothing in it is a board");
}

Message problemMessage(const std::string& path, const LevelSetRead& read)
{
    using Problem = LevelSetRead::Problem;
    switch (read.problem) {
    case Problem::Missing:
        return {BRIMVALE_TEXT("LevelSet", "The level set \"%1\" could not be found. Please choose another file."), {path}};
    case Problem::NotAFile:
        return {BRIMVALE_TEXT("LevelSet",
                              "The level set \"%1\" is a folder or a device, not a file. Please choose a level-set file."),
                {path}};
    case Problem::Unreadable:
        return {BRIMVALE_TEXT("LevelSet", "The level set \"%1\" could not be read. Please choose another file."), {path}};
    case Problem::NotText:
    case Problem::NoBoard:
        return {BRIMVALE_TEXT("LevelSet",
                              "The file \"%1\" is not a Brimvale level set: %2. Please choose a level-set file."),
                {path, notALevelSetReason(read.problem)}};
    case Problem::UnclosedQuote:
        return {BRIMVALE_TEXT("LevelSet", "The level set \"%1\" ends inside a quoted text: the double quote opened on "
                                          "line %2 is never closed. Please choose another file."),
                {path, std::to_string(read.quoteLine)}};
    case Problem::NoWholeLevel:
        return {BRIMVALE_TEXT("LevelSet", "The level set \"%1\" holds no whole level: a level takes 32 items (a "
                                          "message, a name and 30 rows). Please choose another file."),
                {path}};
    // A read without a problem ends at the general sentence below, so that each path returns a
    // message.
    case Problem::None: break;
    }
    return {BRIMVALE_TEXT("LevelSet", "The level set \"%1\" could not be read."), {path}};
}

Message tooManyLevelsMessage(const std::string& path)
{
    // The limit is written into the text, so a change of kMaxLevels must change this sentence too.
    return {BRIMVALE_TEXT("LevelSet", "The level set \"%1\" holds more than 100 levels. Only the first 100 will be played."),
            {path}};
}

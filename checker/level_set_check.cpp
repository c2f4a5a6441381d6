// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "checker/level_set_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>

#include "checker/check_context.h"
#include "checker/level_checks.h"
#include "checker/lost_quote.h"
#include "levels/level_data.h"

// Turns the bytes of a level set into a sorted list of findings. checkLevelSet reads the bytes
// once, gives the outcome to a CheckContext that appends to the result's own vector, and runs the
// checks: control characters first, then either the refusal or the level, lost-quote and leftover
// checks. Items form one flat sequence, kItemsPerLevel to a level; the two CheckContext methods
// map a text offset to an item, and an item to its level, layer and row. checkLevelSetFile adds
// the reading from disk.
std::optional<std::size_t> CheckContext::levelItemAt(std::size_t offset) const
{
    // The search ends with the last level played, so an offset in a leftover item or a dropped
    // level gives no item.
    const std::size_t played = static_cast<std::size_t>(read_.numlevels) * kItemsPerLevel;
    const auto& places = source_.places;
    const auto end = places.begin() + static_cast<std::ptrdiff_t>(std::min(played, places.size()));
    // Finds the first item starting past the offset, which leaves the one before it as the only
    // candidate; the places must be in ascending order. With starts 0, 5 and 9, offset 6 stops at
    // 9 and tries the item at 5.
    const auto after =
        std::upper_bound(places.begin(), end, offset, [](std::size_t o, const ItemPlace& p) { return o < p.start; });
    if (after == places.begin()) return std::nullopt;
    const ItemPlace& p = *(after - 1);
    if (offset >= p.start + p.size) return std::nullopt;
    return static_cast<std::size_t>(after - 1 - places.begin());
}

void CheckContext::placeInLevel(Finding& f, std::size_t item) const
{
    // Item 85 is 21 items into level 3: its name is item 85 - 21 + 1 = 65, and k is 19, which with
    // 15 rows to a layer is object row 4.
    f.level = static_cast<int>(item / kItemsPerLevel) + 1;
    f.levelName = read_.items[item - item % kItemsPerLevel + 1];
    const int k = static_cast<int>(item % kItemsPerLevel) - 2;
    // The two items ahead of the rows give k as -2 or -1 and set no layer or row.
    if (k >= 0) {
        f.layer = k < kSide ? Layer::Floor : Layer::Object;
        f.row = k % kSide;
    }
}

namespace {

// Eight printable ASCII bytes (0x20..0x7E), tested at once: a level set
// holds little else between its line ends.
bool eightPrintable(std::string_view eight)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    std::uint64_t w;
    // Reads eight bytes whatever the view's length, so the caller must make sure they are there.
    std::memcpy(&w, eight.data(), sizeof w);
    const std::uint64_t del = w ^ (0x7F * ones);
    // A byte below 0x20 gets its top bit set by the subtraction. The borrow may wrongly mark the
    // byte above it too, but only when a lower byte really was below 0x20, so the answer for the
    // eight as a whole holds.
    const bool below20 = ((w - 0x20 * ones) & ~w & highs) != 0;
    const bool isDel = ((del - ones) & ~del & highs) != 0;
    return (w & highs) == 0 && !below20 && !isDel;
}

// One error for each line that holds control characters, at the first.
void checkControlCharacters(CheckContext& cx, std::vector<Finding>& out)
{
    const std::string_view t = cx.source().text;
    std::size_t current = 0;
    int currentLine = 0;
    int more = 0;
    // Adds the count to the finding of the line just left: three control characters on a line give
    // one finding with "and 2 more". The first call finds more at 0 and so touches nothing, as
    // current names no finding of this check yet.
    const auto finish = [&] {
        if (more > 0)
            out[current].text = {BRIMVALE_TEXT("Checker", "%1 (and %2 more on this line)"), {out[current].text, std::to_string(more)}};
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        // The loop's own ++i makes this a step of eight. When the eight fail, the scan moves one
        // byte and tries again.
        if (i + 8 <= t.size() && eightPrintable(t.substr(i, 8))) {
            i += 7;
            continue;
        }
        const int cp = controlCodeAt(t, i);
        if (cp < 0 || cp == '\t' || cp == '\r' || cp == '\n') continue;
        const int line = cx.lineOf(i);
        if (currentLine == line) {
            ++more;
            continue;
        }
        finish();
        Finding& f = cx.add(Severity::Error, {BRIMVALE_TEXT("Checker", "the control character %1 is not text"), {codePointName(cp)}}, i);
        if (const auto item = cx.levelItemAt(i)) cx.placeInLevel(f, *item);
        // An index, since a later add may move the vector's elements and leave a reference
        // dangling.
        current = out.size() - 1;
        currentLine = line;
        more = 0;
    }
    finish();
}

// Items past the last whole level, or levels past the hundredth.
void checkRecordCount(CheckContext& cx)
{
    const LevelSetSource& src = cx.source();
    const std::int64_t whole = src.itemCount / kItemsPerLevel;
    const std::size_t played = static_cast<std::size_t>(cx.read().numlevels) * kItemsPerLevel;
    // With 103 whole levels and 100 played, the finding sits at item 3200, the first of level 101.
    // Leftover items after the last whole level get no finding of their own here.
    if (cx.read().tooManyLevels) {
        const std::string last = std::to_string(whole);
        cx.add(Severity::Error,
               whole == 101 ? Message(BRIMVALE_TEXT("Checker", "the file holds %1 levels; the game plays the first 100 and drops level 101"),
                                      {last})
                            : Message(BRIMVALE_TEXT("Checker", "the file holds %1 levels; the game plays the first 100 and drops "
                                                   "levels 101 to %1"),
                                      {last}),
               src.places[played].start);
        return;
    }
    const std::int64_t left = src.itemCount - static_cast<std::int64_t>(played);
    // 70 items make 2 levels and leave 6. The places[played] below needs at least one item past
    // the played ones.
    if (left == 0) return;
    bool allEmpty = true;
    // One leftover item with text in it is enough to turn the note into an error.
    for (std::size_t k = played; k < src.places.size(); ++k) allEmpty = allEmpty && src.places[k].size == 0;
    if (allEmpty) {
        cx.add(Severity::Note,
               {BRIMVALE_COUNTED("Checker", "%n items with nothing in them after the last level (blank lines at the end?): the "
                                "game ignores them",
                                "%n item with nothing in it after the last level (blank lines at the end?): the game "
                                "ignores it"),
                left},
               src.places[played].start);
    } else {
        cx.add(Severity::Error,
               {BRIMVALE_TEXT("Checker", "the last level is incomplete: %1 left over after level %2 (a level takes 32); the game "
                             "ignores them"),
                {Message(BRIMVALE_COUNTED("Checker", "%n items", "%n item"), left), std::to_string(cx.read().numlevels)}},
               src.places[played].start);
    }
}

}  // namespace

Message notALevelSet(LevelSetRead::Problem problem)
{
    return {BRIMVALE_TEXT("Checker", "the file is not a Brimvale level set: %1"), {notALevelSetReason(problem)}};
}

namespace {

// What the game refuses, and why: the same judgement as the game's.
void reportRefusal(CheckContext& cx, const LevelSetRead& read)
{
    using Problem = LevelSetRead::Problem;
    switch (read.problem) {
    case Problem::UnclosedQuote:
        cx.add(Severity::Error, BRIMVALE_TEXT("Checker", "this double quote is never closed, so the game refuses the file"),
               cx.source().quoteOffset);
        break;
    case Problem::NoWholeLevel:
        cx.addForFile(Severity::Error,
                      {BRIMVALE_COUNTED("Checker", "the file holds %n items and no whole level (a level takes 32), so the game "
                                       "refuses it",
                                       "the file holds %n item and no whole level (a level takes 32), so the game "
                                       "refuses it"),
                       cx.source().itemCount});
        break;
    case Problem::NoBoard:
        cx.addForFile(Severity::Error, notALevelSet(read.problem));
        break;
    // NotText does not arrive here: checkLevelSet reports it before there is a CheckContext.
    default: break;
    }
}

}  // namespace

LevelSetCheck checkLevelSet(std::string_view bytes, const std::string& path)
{
    LevelSetCheck result;
    std::vector<Finding>& out = result.findings;
    LevelSetSource source;
    const LevelSetRead read = readLevelSetBytes(bytes, &source);
    if (read.problem == LevelSetRead::Problem::NotText) {
        // Not decoded by the game: placed in the bytes as they are.
        const TextLines lines(bytes);
        const TextPosition at = lines.at(bytes.find('\0'));
        Finding& f = out.emplace_back();
        f.severity = Severity::Error;
        f.text = notALevelSet(read.problem);
        f.line = at.line;
        f.lineColumn = at.column;
        return result;
    }
    CheckContext cx(read, source, out);
    if (source.windows1252)
        cx.addForFile(Severity::Note, BRIMVALE_TEXT("Checker", "the file is not UTF-8: the game reads it as Windows-1252"));
    // Runs before the refusal is looked at, so a refused file has its control characters listed
    // too.
    checkControlCharacters(cx, out);
    if (read.problem != LevelSetRead::Problem::None) {
        reportRefusal(cx, read);
    } else {
        result.levels = read.numlevels;
        // foldLostQuote may remove findings only from this index on, which keeps the encoding note
        // and the control characters. checkRecordCount comes after the folding, so its finding is
        // kept as well.
        const std::size_t levelFindings = out.size();
        checkLevels(cx, path);
        foldLostQuote(cx, out, levelFindings);
        checkRecordCount(cx);
    }
    // In the order of the file, findings at one place in the order found:
    // sorted by place and then by the order found (a stable sort's code is
    // twice a plain sort's in the browser version's download).
    std::vector<std::size_t> order(out.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(out[a].line, out[a].lineColumn, a) < std::tie(out[b].line, out[b].lineColumn, b);
    });
    std::vector<Finding> sorted;
    sorted.reserve(out.size());
    for (const std::size_t k : order) sorted.push_back(std::move(out[k]));
    // out refers to result.findings, so this is the list returned.
    out = std::move(sorted);
    return result;
}

// When reading fails, check keeps its defaults, no levels and no findings, which looks like a
// faultless file: callers must test unreadable first.
FileCheck checkLevelSetFile(const std::string& path)
{
    FileCheck file;
    const FileBytes bytes = readFileBytes(path);
    switch (bytes.problem) {
    case LevelSetRead::Problem::None: break;
    case LevelSetRead::Problem::Missing: file.unreadable = BRIMVALE_TEXT("Checker", "no such file"); return file;
    case LevelSetRead::Problem::NotAFile: file.unreadable = BRIMVALE_TEXT("Checker", "a folder or a device, not a file"); return file;
    default: file.unreadable = BRIMVALE_TEXT("Checker", "the file could not be read"); return file;
    }
    file.check = checkLevelSet(bytes.bytes, path);
    return file;
}

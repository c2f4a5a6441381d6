// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// libFuzzer target: the level-set reader and the checker that reads as it
// does, on arbitrary bytes; and the editor's writer on whatever the reader
// gives: written and read again, it is the same levels, and written again,
// the same bytes.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "checker/level_set_check.h"
#include "editor/level_set_file.h"
#include "editor/level_set_writer.h"
#include "levels/level_reader.h"
#include "tests/fuzz/refusal_agreement.h"

namespace {

bool sameLevels(const std::vector<StoredLevel>& a, const std::vector<StoredLevel>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].msg != b[i].msg || a[i].name != b[i].name || a[i].layer != b[i].layer) return false;
    return true;
}

void checkWriteThenRead(std::string_view bytes)
{
    const OpenedSet opened = levelSetFromBytes(bytes);
    if (opened.read.problem != LevelSetRead::Problem::None) return;
    const WrittenSet written = writeLevelSet(opened.set);
    const OpenedSet again = levelSetFromBytes(written.bytes);
    if (again.read.problem != LevelSetRead::Problem::None || again.read.tooManyLevels) std::abort();
    if (!sameLevels(again.set.levels, opened.set.levels)) std::abort();
    if (writeLevelSet(again.set).bytes != written.bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("brimvale-fuzz-reader-" + std::to_string(getpid()) + ".txt"))
            .string();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    const LevelSetRead read = readLevelSet(path);
    if (read.problem == LevelSetRead::Problem::None) {
        // Whole levels only, at most a hundred, every item kept for them.
        if (read.numlevels < 1 || read.numlevels > 100) std::abort();
        if (read.items.size() != static_cast<std::size_t>(read.numlevels) * kItemsPerLevel) std::abort();
    }
    // The checker refuses what the game refuses and says why; every finding
    // lies in a level the game plays, on the board, and on a line of the file.
    const FileCheck checked = checkLevelSetFile(path);
    if (!checked.unreadable.empty() || !refusalDisagreement(read, checked.check).empty()) std::abort();
    const auto lineEnds = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n') +
                                           std::count(bytes.begin(), bytes.end(), '\r'));
    for (const Finding& f : checked.check.findings) {
        if (f.level < 0 || f.level > read.numlevels || f.row < -1 || f.row >= 15 || f.column < -1 || f.column >= 15)
            std::abort();
        if ((f.row >= 0) != f.layer.has_value() || (f.column >= 0 && f.row < 0)) std::abort();
        if (f.line < 0 || f.line > lineEnds + 1 || (f.line == 0 && f.lineColumn != 0) || f.text.empty()) std::abort();
    }

    checkWriteThenRead(bytes);
    // The scan never reports more items than it read text for.
    const std::string text = decodeLevelText(bytes);
    const ItemScan scan = scanItems(text, 64);
    if (!scan.unclosedQuote && scan.count > static_cast<std::int64_t>(text.size()) + 1) std::abort();
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/level_set_file.h"

namespace {

// The first line end between items decides (a quoted item may hold line
// ends of another kind); a file of one line takes the format's own.
LineEnd firstLineEnd(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        while (pos < bytes.size() && (bytes[pos] == ' ' || bytes[pos] == '\t')) ++pos;
        // A quote opens only at the start of an item and runs to the next.
        if (pos < bytes.size() && bytes[pos] == '"') {
            pos = bytes.find('"', pos + 1);
            if (pos == std::string_view::npos) break;
            ++pos;
        }
        pos = bytes.find_first_of(",\r\n", pos);
        if (pos == std::string_view::npos) break;
        if (bytes[pos] == '\n') return LineEnd::Lf;
        if (bytes[pos] == '\r') return pos + 1 < bytes.size() && bytes[pos + 1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
        ++pos;
    }
    return LineEnd::CrLf;
}

}  // namespace

OpenedSet levelSetFromBytes(std::string_view bytes)
{
    OpenedSet opened;
    LevelSetSource source;
    opened.read = readLevelSetBytes(bytes, &source);
    if (opened.read.problem != LevelSetRead::Problem::None) return opened;
    opened.bytes = std::string(bytes);
    opened.set.format.lineEnd = firstLineEnd(bytes);
    opened.set.format.windows1252 = source.windows1252;
    opened.set.format.byteOrderMark = !source.windows1252 && bytes.substr(0, 3) == "\xEF\xBB\xBF";
    opened.set.levels.resize(static_cast<std::size_t>(opened.read.numlevels));
    for (int level = 1; level <= opened.read.numlevels; ++level)
        storeLevel(opened.read, level, opened.set.levels[static_cast<std::size_t>(level - 1)]);
    opened.read.items.clear();
    return opened;
}

OpenedSet openLevelSet(const std::string& path)
{
    FileBytes file = readFileBytes(path);
    if (file.problem != LevelSetRead::Problem::None) {
        OpenedSet opened;
        opened.read.problem = file.problem;
        return opened;
    }
    return levelSetFromBytes(file.bytes);
}

#include "editor/level_set_file.h"

namespace {

std::size_t firstLineEndBetweenItems(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        while (pos < bytes.size() && (bytes[pos] == ' ' || bytes[pos] == '\t')) ++pos;
        // A quote opens only at the start of an item and runs to the next.
        if (pos < bytes.size() && bytes[pos] == '"') {
            pos = bytes.find('"', pos + 1);
            if (pos == std::string_view::npos) return pos;
            ++pos;
        }
        pos = bytes.find_first_of(",\r\n", pos);
        if (pos == std::string_view::npos || bytes[pos] != ',') return pos;
        ++pos;
    }
    return std::string_view::npos;
}

}  // namespace

FileFormat detectFormat(std::string_view bytes)
{
    FileFormat format;
    // The first line end between items decides (a quoted item may hold line
    // ends of another kind); a file of one line takes the format's own.
    const std::size_t end = firstLineEndBetweenItems(bytes);
    if (end != std::string_view::npos) {
        if (bytes[end] == '\n') format.lineEnd = LineEnd::Lf;
        else if (end + 1 < bytes.size() && bytes[end + 1] == '\n') format.lineEnd = LineEnd::CrLf;
        else format.lineEnd = LineEnd::Cr;
    }
    // The reader keeps valid UTF-8 as it is (less a byte-order mark) and
    // takes anything else as Windows-1252.
    const bool bom = bytes.substr(0, 3) == "\xEF\xBB\xBF";
    const std::string text = decodeLevelText(bytes);
    format.byteOrderMark = bom && text == bytes.substr(3);
    format.windows1252 = !format.byteOrderMark && text != bytes;
    return format;
}

OpenedSet levelSetFromBytes(std::string_view bytes)
{
    OpenedSet opened;
    const LevelSetRead read = readLevelSetBytes(bytes);
    opened.problem = read.problem;
    if (read.problem != LevelSetRead::Problem::None) return opened;
    opened.tooManyLevels = read.tooManyLevels;
    opened.set.format = detectFormat(bytes);
    opened.set.levels.resize(static_cast<std::size_t>(read.numlevels));
    for (int level = 1; level <= read.numlevels; ++level)
        storeLevel(read, level, opened.set.levels[static_cast<std::size_t>(level - 1)]);
    return opened;
}

OpenedSet openLevelSet(const std::string& path)
{
    const LevelFileBytes file = loadLevelFile(path);
    if (file.problem != LevelSetRead::Problem::None) {
        OpenedSet opened;
        opened.problem = file.problem;
        return opened;
    }
    return levelSetFromBytes(file.bytes);
}

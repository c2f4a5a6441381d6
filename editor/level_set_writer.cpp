#include "editor/level_set_writer.h"

#include "levels/level_reader.h"

namespace {

std::string_view lineEndText(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf: return "\n";
    case LineEnd::Cr: return "\r";
    case LineEnd::CrLf: break;
    }
    return "\r\n";
}

// Whether a row must be quoted to be read back as it is: a bare item loses
// the spaces and tabs before it and the spaces after it, and ends at a comma
// or a line end. A row that needs quotes never holds a double quote: the
// reader cannot give one, and the editor only writes digits into rows.
bool needsQuotes(std::string_view row)
{
    if (row.empty()) return false;
    if (row.front() == ' ' || row.front() == '\t' || row.front() == '"' || row.back() == ' ') return true;
    return row.find_first_of(",\r\n") != std::string_view::npos;
}

// The code point of the UTF-8 sequence at text[i], and its length.
std::uint32_t nextCodePoint(std::string_view text, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(text[i++]);
    if (b < 0x80) return b;
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    std::uint32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra && i < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return cp;
}

}  // namespace

std::string rowText(const StoredLevel& level, Layer layer, int row)
{
    std::string text;
    text.reserve(2 * kSide);
    for (int col = 0; col < kSide; ++col) text += codesOf(level, layer)[row * kSide + col].text();
    return text;
}

std::optional<std::string> encodeWindows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t cp = nextCodePoint(utf8, i);
        int byte = -1;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) byte = static_cast<int>(cp);
        for (int b = 0x80; byte < 0 && b < 0xA0; ++b)
            if (windows1252CodePoint(static_cast<unsigned char>(b)) == cp) byte = b;
        if (byte < 0) return std::nullopt;
        out += static_cast<char>(byte);
    }
    return out;
}

WrittenSet writeLevelSet(const LevelSet& set)
{
    const std::string_view eol = lineEndText(set.format.lineEnd);
    std::string text;
    text.reserve(set.levels.size() * (kItemsPerLevel * (2 * kSide + eol.size())));
    const auto quoted = [&](std::string_view item) {
        text += '"';
        text += item;
        text += '"';
        text += eol;
    };
    for (const StoredLevel& level : set.levels) {
        quoted(level.msg);
        quoted(level.name);
        for (const Layer layer : kLayers) {
            for (int row = 0; row < kSide; ++row) {
                const std::string item = rowText(level, layer, row);
                if (needsQuotes(item)) {
                    quoted(item);
                } else {
                    text += item;
                    text += eol;
                }
            }
        }
    }

    // Windows-1252 only where every character has its byte and the reader,
    // which takes any valid UTF-8 as UTF-8, reads the same text back.
    if (set.format.windows1252) {
        if (std::optional<std::string> bytes = encodeWindows1252(text); bytes && decodeLevelText(*bytes) == text)
            return {std::move(*bytes), true};
    }
    if (set.format.byteOrderMark) text.insert(0, "\xEF\xBB\xBF");
    return {std::move(text), false};
}

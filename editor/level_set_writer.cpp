// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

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

bool needsQuotes(std::string_view item)
{
    if (item.empty()) return false;
    if (item.front() == ' ' || item.front() == '\t' || item.front() == '"' || item.back() == ' ') return true;
    return item.find_first_of(",\r\n") != std::string_view::npos;
}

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
    // Texts are quoted, rows bare, each as far as it can be read back so. A
    // double quote can stand only inside a bare item: the reader gives one
    // from nowhere else, and the editor never adds one where it cannot.
    const auto item = [&](std::string_view value, bool quote) {
        quote = (quote || needsQuotes(value)) && value.find('"') == std::string_view::npos;
        if (quote) text += '"';
        text += value;
        if (quote) text += '"';
        text += eol;
    };
    for (const StoredLevel& level : set.levels) {
        item(level.msg, true);
        item(level.name, true);
        for (const Layer layer : kLayers) {
            for (int row = 0; row < kSide; ++row) {
                std::string codes = rowText(level, layer, row);
                // A bare row with a double quote whose 30th character is a
                // space came from a longer item: a 31st character, which the
                // reader ignores, keeps the space from being trimmed.
                if (!codes.empty() && codes.back() == ' ' && codes.find('"') != std::string::npos) codes += '.';
                item(codes, false);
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

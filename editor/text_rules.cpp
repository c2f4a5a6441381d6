// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/text_rules.h"

#include "editor/level_set_writer.h"

#include <map>
#include <vector>

std::string refusalFor(char32_t ch)
{
    if (ch == U'"') return "A name or a message cannot hold a double quote: the level-set file has no way to write one.";
    if (ch == U'\r' || ch == U'\n' || ch == U'\u2028' || ch == U'\u2029')
        return "A name or a message is one line: the level-set file keeps one item a line.";
    if (ch < 0x20 || ch == 0x7F) return "A name or a message cannot hold control characters.";
    return {};
}

namespace {

// The refused characters of UTF-8 text, in order. All but the two line
// separators are ASCII, so the other bytes of a sequence are passed over.
std::vector<char32_t> refusedIn(std::string_view text)
{
    std::vector<char32_t> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t ch = static_cast<unsigned char>(text[i]);
        if (text.substr(i, 3) == "\u2028") ch = U'\u2028';
        else if (text.substr(i, 3) == "\u2029") ch = U'\u2029';
        else if (ch >= 0x80) continue;
        if (!refusalFor(ch).empty()) found.push_back(ch);
    }
    return found;
}

}  // namespace

std::string refusalFor(std::string_view before, std::string_view after)
{
    std::map<char32_t, int> allowed;
    for (const char32_t ch : refusedIn(before)) ++allowed[ch];
    for (const char32_t ch : refusedIn(after))
        if (--allowed[ch] < 0) return refusalFor(ch);
    // A double quote the file had is written in a bare item, which cannot
    // hold a comma or a line end, nor begin or end with a space.
    if (after.find('"') != std::string_view::npos && needsQuotes(after))
        return "This text holds a double quote from the file, so it cannot also hold a comma or a line end, or begin "
               "or end with a space: remove the double quote first.";
    return {};
}

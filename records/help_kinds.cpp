// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/help_kinds.h"

#include <array>

namespace {

// Turns a set of help kinds into its comma-separated text and back. Both directions walk this one
// list, so a kind left out of it would be neither written nor read; its order is the order of the
// names in the text.
constexpr std::array<HelpKind, 4> kKinds = {HelpKind::Undo, HelpKind::Rewind, HelpKind::Hint, HelpKind::SlowerSpeed};

}  // namespace

std::string_view helpName(HelpKind kind)
{
    switch (kind) {
    case HelpKind::Undo: return "undo";
    case HelpKind::Rewind: return "rewind";
    case HelpKind::Hint: return "hint";
    case HelpKind::SlowerSpeed: return "slower";
    }
    return "?";
}

std::string helpSetText(HelpSet help)
{
    std::string text;
    for (const HelpKind kind : kKinds) {
        // Bits 1 and 4 give "undo,hint"; a bit that no listed kind has is passed over.
        if ((help & static_cast<HelpSet>(kind)) == 0) continue;
        if (!text.empty()) text += ',';
        text += helpName(kind);
    }
    return text.empty() ? "none" : text;
}

std::optional<HelpSet> helpSetFromText(std::string_view text)
{
    if (text == "none") return HelpSet{0};
    HelpSet help = 0;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        // Without a comma, the position is npos and the name is all the remaining text.
        const std::string_view name = text.substr(0, comma);
        bool known = false;
        for (const HelpKind kind : kKinds)
            if (name == helpName(kind)) {
                help |= static_cast<HelpSet>(kind);
                known = true;
            }
        if (!known) return std::nullopt;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        // A trailing comma, as in "undo,", is refused.
        if (text.empty()) return std::nullopt;
    }
    // Only an empty text arrives here with no bits; the empty set must be spelt "none".
    return help == 0 ? std::nullopt : std::optional<HelpSet>(help);
}

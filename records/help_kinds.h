// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The kinds of help a player can take on a level. A win that took any of
// them is kept apart from the wins without help: the records keep both bests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class HelpKind : unsigned {
    Undo = 1u << 0,         // a move taken back
    Rewind = 1u << 1,       // events of any kind taken back
    Hint = 1u << 2,         // a hint shown
    SlowerSpeed = 1u << 3,  // the world ran slower than its own pace
};

// A set of help kinds, one bit each; 0 is a win without help.
using HelpSet = unsigned;
inline constexpr HelpSet kEveryHelp = 0xF;

// Names as the records file writes them: "undo", "rewind", "hint", "slower".
std::string_view helpName(HelpKind kind);
// "undo,hint", or "none" for the empty set.
std::string helpSetText(HelpSet help);
// The set a text of helpSetText's form names; nothing when a name is unknown.
std::optional<HelpSet> helpSetFromText(std::string_view text);

// Where the help a player takes is told, for the records to mark the
// attempt in play. The front end that offers a help calls it: once per use
// of a help that happens at a moment (an undo, a hint), or on and off for a
// help that lasts (a slower speed: every attempt played while it is on took
// help, from the moment it was turned on).
class HelpLog {
public:
    virtual ~HelpLog() = default;
    virtual void helpUsed(HelpKind kind) = 0;
    virtual void lastingHelp(HelpKind kind, bool on) = 0;
};

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "replay/proof_stamp.h"

#include "play/game_state.h"
#include "levels/content_digest.h"
#include "replay/recorder_view.h"
#include "replay/script_error.h"
#include "replay/script_language.h"

// Reads, writes and checks the stamp that ties a run to one level. parseStamp validates the
// arguments and stampLine writes them back in the same form. stampMismatch then compares the
// stamp's digest with the level at that number in the loaded set, and searches the other levels
// only when they differ, to tell a moved level from a changed one. The version is quoted in the
// message but never compared.
ProofStamp parseStamp(const std::string& args)
{
    const std::map<std::string, std::string> f = fields(args);
    for (const auto& [key, value] : f)
        if (key != "level" && key != "digest" && key != "version")
            throw ScriptError("stamp has level=, digest= and version=, not " + key + "=");
    // The loop above admits three names and a map holds each once, so a size of 3 means that all
    // are present and the at() calls below cannot fail. A repeated field does not raise the count.
    if (f.size() != 3) throw ScriptError("stamp needs level=N digest=HEX version=V");
    ProofStamp stamp;
    stamp.level = wholeNumber(f.at("level"), 1, kMaxLevels, "level");
    stamp.digest = f.at("digest");
    if (stamp.digest.size() != 64 || stamp.digest.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw ScriptError("stamp digest= needs 64 lower-case hexadecimal digits");
    stamp.version = f.at("version");
    return stamp;
}

std::string stampLine(const ProofStamp& stamp)
{
    return "stamp level=" + std::to_string(stamp.level) + " digest=" + stamp.digest + " version=" + stamp.version;
}

std::optional<std::string> stampMismatch(const GameState& g, const ProofStamp& stamp)
{
    const std::string made = "this run was made by Brimvale " + stamp.version + " on level " +
                             std::to_string(stamp.level) + " (digest " + shortDigest(stamp.digest) + ")";
    // This has to come before the row is read, since stamp.level is used as an index. The lower
    // bound of 1 comes from parseStamp; a default ProofStamp holds 0.
    if (stamp.level > g.numlevels)
        return made + ", but " + g.levelfile + " has " + std::to_string(g.numlevels) + " levels now";
    const StoredLevel& level = g.levelrows[stamp.level];
    const std::string now = levelDigest(level);
    if (now == stamp.digest) return std::nullopt;
    // Moved, not changed: the records still know it, and say where it went.
    for (int other = 1; other <= g.numlevels; ++other)
        if (other != stamp.level && levelDigest(g.levelrows[other]) == stamp.digest)
            return made + ", but that level is level " + std::to_string(other) + " of " + g.levelfile +
                   " now: a run plays only at the place it was won (the game's Watch Best plays it where the "
                   "level is now)";
    return made + ", but level " + std::to_string(stamp.level) + " of " + g.levelfile + " has changed since (now " +
           quoted(level.name) + ", digest " + shortDigest(now) + "): the run proves nothing about it";
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/run_in_place.h"

#include <algorithm>
#include <sstream>

#include "replay/proof_stamp.h"
#include "replay/script_error.h"

namespace {

bool begins(const std::string& line, const std::string& word)
{
    // compare cuts the range to the line's length, so a line shorter than the word is merely
    // unequal and nothing is thrown.
    return line.compare(0, word.size(), word) == 0;
}

}  // namespace

std::optional<std::string> runMovedTo(const std::string& run, const std::string& file,
                                      const std::vector<std::string>& levels)
{
    std::vector<std::string> lines;
    std::istringstream in(run);
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    // The opening as the game writes it: the stamp, the file, then the
    // place the password reached.
    std::size_t stampAt = lines.size(), fileAt = lines.size(), placeAt = lines.size();
    // An index of lines.size() means "not found yet", and the first match of each kind is kept.
    // The scan ends at the first place line, so later state expectations are not mistaken for the
    // opening.
    for (std::size_t k = 0; k < lines.size() && placeAt == lines.size(); ++k) {
        if (stampAt == lines.size() && begins(lines[k], "stamp ")) stampAt = k;
        else if (fileAt == lines.size() && begins(lines[k], "file ")) fileAt = k;
        else if (begins(lines[k], "expect state level=")) placeAt = k;
    }
    // A missing stamp or file line keeps the index lines.size(), which lies past any line found,
    // so the order test catches absence too. An empty run has no place line and ends here as well.
    if (stampAt > fileAt || fileAt > placeAt || placeAt == lines.size()) return std::nullopt;
    ProofStamp stamp;
    try {
        stamp = parseStamp(lines[stampAt].substr(6));
    } catch (const ScriptError&) {
        return std::nullopt;
    }
    const auto found = std::find(levels.begin(), levels.end(), stamp.digest);
    if (found == levels.end()) return std::nullopt;
    const int level = static_cast<int>(found - levels.begin()) + 1;
    // "expect state level=N/T caption=..."
    const std::string placeWord = "expect state level=";
    const std::size_t end = lines[placeAt].find(' ', placeWord.size());
    // From "expect state level=12/20 caption=..." this takes "12/20". Without a space after the
    // place, end is npos and substr cuts the oversized length to the rest of the line.
    const std::string place = lines[placeAt].substr(placeWord.size(), end - placeWord.size());
    const std::string placeNow = std::to_string(level) + '/' + std::to_string(levels.size());
    // The total counts as well: a run expecting 12/20 is rewritten when the set now has 21 levels,
    // even if its level is still the twelfth.
    if (lines[fileAt] == "file " + file && stamp.level == level && place == placeNow) return std::nullopt;

    stamp.level = level;
    lines[stampAt] = stampLine(stamp);
    lines[fileAt] = "file " + file;
    lines[placeAt] = placeWord + placeNow + (end == std::string::npos ? std::string() : lines[placeAt].substr(end));
    // The expectations after the last event are the win's.
    while (lines.size() > placeAt + 1 && (lines.back().empty() || begins(lines.back(), "expect "))) lines.pop_back();
    std::string out;
    for (const std::string& line : lines) out += line + '\n';
    return out;
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "tests/fuzz/refusal_agreement.h"

// Two checks in turn: the level counts must match, then the checker must report a refusal exactly
// when the reader had a problem. Only errors with level 0 can report one; warnings and findings on
// a numbered level are passed over.
std::string refusalDisagreement(const LevelSetRead& read, const LevelSetCheck& check)
{
    using Problem = LevelSetRead::Problem;
    if (check.levels != read.numlevels)
        return "the checker counts " + std::to_string(check.levels) + " levels, the game " +
               std::to_string(read.numlevels);
    const bool notALevelSetAtAll = read.problem == Problem::NotText || read.problem == Problem::NoBoard;
    const std::string why = notALevelSetAtAll ? notALevelSet(read.problem).english() : "";
    bool saysWhy = false;
    for (const Finding& f : check.findings) {
        if (f.severity != Severity::Error || f.level != 0) continue;
        const std::string text = f.text.english();
        // For NotText and NoBoard the finding must repeat the game's message word for word;
        // otherwise the word "refuses" anywhere in it is enough.
        saysWhy = saysWhy || (notALevelSetAtAll ? text == why : text.find("refuses") != std::string::npos);
    }
    if (saysWhy != (read.problem != Problem::None))
        return read.problem == Problem::None ? "the checker says the game refuses a file it plays"
                                             : "the game refuses the file but no error of the checker says why";
    return {};
}

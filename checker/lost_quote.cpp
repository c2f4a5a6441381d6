// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "checker/lost_quote.h"

#include <algorithm>
#include <string_view>

void foldLostQuote(CheckContext& cx, std::vector<Finding>& out, std::size_t from)
{
    const std::string_view text = cx.source().text;
    const auto& places = cx.source().places;
    // The first quoted value holding a line end, or one whose closing quote
    // is followed on its line by a quote of its own.
    const ItemPlace* lost = nullptr;
    bool overLineEnd = false;
    for (const ItemPlace& p : places) {
        if (!p.quoted) continue;
        overLineEnd = text.substr(p.start, p.size).find_first_of("\r\n") != std::string_view::npos;
        const std::string_view skipped = text.substr(std::min(text.size(), p.start + p.size + 1), p.skipped);
        if (overLineEnd || skipped.find('"') != std::string_view::npos) {
            lost = &p;
            break;
        }
    }
    if (!lost) return;
    const TextPosition opening = cx.positionOf(lost->start - 1), closing = cx.positionOf(lost->start + lost->size);

    // What lies after the opening quote follows from it: counted, not listed.
    int counts[3] = {0, 0, 0};
    const auto folded = std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), [&](const Finding& f) {
        const bool after = f.line > opening.line || (f.line == opening.line && f.lineColumn > opening.column);
        if (after) ++counts[static_cast<int>(f.severity)];
        return after;
    });
    out.erase(folded, out.end());

    const Message where(BRIMVALE_TEXT("Checker", "line %1, column %2"),
                        {std::to_string(closing.line), std::to_string(closing.column)});
    Message says;
    Severity severity = Severity::Error;
    if (counts[0] + counts[1] + counts[2] == 0) {
        // Nothing went wrong after it: a text meant to hold a line end.
        if (!overLineEnd) return;
        severity = Severity::Warning;
        says = {BRIMVALE_TEXT("Checker", "this quoted text runs over the end of its line to the double quote at %1: the game "
                             "keeps the line end in it"),
                {where}};
    } else {
        says = {overLineEnd ? BRIMVALE_TEXT("Checker", "this double quote is closed only by the one at %1, past the end of its "
                                           "line: its closing quote is most likely lost, and every item after it has "
                                           "moved (%2, %3 and %4 after it follow from it)")
                            : BRIMVALE_TEXT("Checker", "this double quote is closed only by the one at %1, which opens the next "
                                           "item: its closing quote is most likely lost, and every item after it has "
                                           "moved (%2, %3 and %4 after it follow from it)"),
                {where, Message(BRIMVALE_COUNTED("Checker", "%n errors", "%n error"), counts[0]),
                 Message(BRIMVALE_COUNTED("Checker", "%n warnings", "%n warning"), counts[1]),
                 Message(BRIMVALE_COUNTED("Checker", "%n notes", "%n note"), counts[2])}};
    }
    // Placed in the file alone: the items after it, the level's name among
    // them, are not what their author wrote.
    cx.add(severity, std::move(says), lost->start - 1);
}

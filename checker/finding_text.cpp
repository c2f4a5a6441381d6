// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The words a finding is shown in, and the one-line form of the command line.
#include <cstdio>

#include "checker/check_context.h"
#include "checker/level_set_check.h"

// Turns a finding into printable words: its severity, its place in a level, and the whole line
// that joins them. formatFinding builds the file position itself and nests the Messages of
// severityName and levelPlace as arguments. levelPlace passes the level's name through shown,
// which finds control characters with controlCodeAt and spells them with codePointName.
Message severityName(Severity severity)
{
    switch (severity) {
    case Severity::Error: return BRIMVALE_TEXT("Checker", "error");
    case Severity::Warning: return BRIMVALE_TEXT("Checker", "warning");
    case Severity::Note: break;
    }
    return BRIMVALE_TEXT("Checker", "note");
}

// Level 0 means the finding belongs to no level and gives an empty Message. The cases run from the
// most exact place to the least; a negative column means none, and the row counts only when a
// layer is set.
Message levelPlace(const Finding& f)
{
    if (f.level == 0) return {};
    const Message level = std::to_string(f.level);
    const Message name = shown(f.levelName);
    const Message row = std::to_string(f.row);
    const Message column = std::to_string(f.column);
    const bool floor = f.layer == Layer::Floor;
    if (f.layer && f.column >= 0)
        return {floor ? BRIMVALE_TEXT("Checker", "level %1 \"%2\", floor row %3, column %4")
                      : BRIMVALE_TEXT("Checker", "level %1 \"%2\", object row %3, column %4"),
                {level, name, row, column}};
    if (f.layer)
        return {floor ? BRIMVALE_TEXT("Checker", "level %1 \"%2\", floor row %3") : BRIMVALE_TEXT("Checker", "level %1 \"%2\", object row %3"),
                {level, name, row}};
    if (f.column >= 0) return {BRIMVALE_TEXT("Checker", "level %1 \"%2\", column %3"), {level, name, column}};
    return {BRIMVALE_TEXT("Checker", "level %1 \"%2\""), {level, name}};
}

Message formatFinding(const std::string& file, const Finding& f)
{
    std::string at = file;
    if (f.line > 0) at += ":" + std::to_string(f.line);
    // The column needs a line before it, so a lone number after the file name is a line.
    if (f.line > 0 && f.lineColumn > 0) at += ":" + std::to_string(f.lineColumn);
    // The form compilers use, whatever the language.
    if (f.level == 0) return {TextKey{"Checker", "%1: %2: %3"}, {at, severityName(f.severity), f.text}};
    return {TextKey{"Checker", "%1: %2: %3: %4"}, {at, severityName(f.severity), levelPlace(f), f.text}};
}

int controlCodeAt(std::string_view t, std::size_t i)
{
    const auto b = static_cast<unsigned char>(t[i]);
    if (b < 0x20 || b == 0x7F) return b;
    // UTF-8 writes U+0080 to U+009F as 0xC2 and a byte equal to the code point, so C2 85 gives
    // 0x85. The length test stops a final 0xC2 from reading past the end.
    if (b == 0xC2 && i + 1 < t.size()) {
        const auto c = static_cast<unsigned char>(t[i + 1]);
        if (c >= 0x80 && c <= 0x9F) return c;
    }
    return -1;
}

std::string codePointName(int cp)
{
    char name[8];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
    return name;
}

std::string shown(std::string_view text, int most)
{
    std::string out;
    int chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // Continuation bytes are not counted, so the cut falls between characters; a text of
        // exactly `most` characters gets no dots.
        if (starts && chars++ == most) return out + "...";
        const int cp = controlCodeAt(text, i);
        if (cp < 0) {
            out += text[i];
            continue;
        }
        out += "[" + codePointName(cp) + "]";
        if (cp >= 0x80) ++i;  // the second byte of a C1 control
    }
    return out;
}

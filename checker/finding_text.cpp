// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The words a finding is shown in, and the one-line form of the command line.
#include <cstdio>

#include "checker/check_context.h"
#include "checker/level_set_check.h"

const char* severityName(Severity severity)
{
    switch (severity) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::Note: break;
    }
    return "note";
}

std::string levelPlace(const Finding& f)
{
    if (f.level == 0) return {};
    std::string place = "level " + std::to_string(f.level) + " \"" + shown(f.levelName) + "\"";
    if (f.layer)
        place += std::string(", ") + (*f.layer == Layer::Floor ? "floor" : "object") + " row " + std::to_string(f.row);
    if (f.column >= 0) place += ", column " + std::to_string(f.column);
    return place;
}

std::string formatFinding(const std::string& file, const Finding& f)
{
    std::string line = file;
    if (f.line > 0) line += ":" + std::to_string(f.line);
    if (f.line > 0 && f.lineColumn > 0) line += ":" + std::to_string(f.lineColumn);
    line += std::string(": ") + severityName(f.severity) + ": ";
    const std::string place = levelPlace(f);
    if (!place.empty()) line += place + ": ";
    return line + f.text;
}

std::string counted(long long n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

int controlCodeAt(std::string_view t, std::size_t i)
{
    const auto b = static_cast<unsigned char>(t[i]);
    if (b < 0x20 || b == 0x7F) return b;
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

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the checker's passes share: the text as the game read it, where each
// item lies, and the list the findings go to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "checker/level_set_check.h"
#include "levels/level_reader.h"
#include "levels/text_lines.h"

class CheckContext {
public:
    CheckContext(const LevelSetRead& read, const LevelSetSource& source, std::vector<Finding>& out)
        : read_(read), source_(source), lines_(source.text), out_(out)
    {
    }

    const LevelSetRead& read() const { return read_; }
    const LevelSetSource& source() const { return source_; }
    int lineOf(std::size_t offset) const { return lines_.lineAt(offset); }
    TextPosition positionOf(std::size_t offset) const { return lines_.at(offset); }
    std::string_view value(std::size_t item) const
    {
        const ItemPlace& p = source_.places[item];
        return std::string_view(source_.text).substr(p.start, p.size);
    }

    // Adds a finding placed at byte `offset` of the text; the caller fills
    // in the level, layer, row and column where they apply.
    Finding& add(Severity severity, Message text, std::size_t offset)
    {
        const TextPosition at = lines_.at(offset);
        Finding& f = out_.emplace_back();
        f.severity = severity;
        f.text = std::move(text);
        f.line = at.line;
        f.lineColumn = at.column;
        return f;
    }
    // The item of a played level whose value holds byte `offset`, if any.
    std::optional<std::size_t> levelItemAt(std::size_t offset) const;
    // Puts a finding in the level, and the layer and row, that item `item` is part of.
    void placeInLevel(Finding& f, std::size_t item) const;

    // A finding about the file as a whole, with no place in it.
    Finding& addForFile(Severity severity, Message text)
    {
        Finding& f = out_.emplace_back();
        f.severity = severity;
        f.text = std::move(text);
        return f;
    }

private:
    const LevelSetRead& read_;
    const LevelSetSource& source_;
    TextLines lines_;
    std::vector<Finding>& out_;
};


// The code point of the control character (C0, DEL or C1) that starts at
// byte i of UTF-8 text, or -1.
int controlCodeAt(std::string_view text, std::size_t i);
// "U+0007".
std::string codePointName(int cp);

// A text as a finding shows it, on one line: control characters, line ends
// and tabs written as [U+XXXX], and cut short with "..." past `most`
// characters (a level set may hold a name of any length).
std::string shown(std::string_view text, int most = 60);

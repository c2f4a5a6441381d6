// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Where a place in a level set's text lies, as a text editor shows it: lines
// counted from 1 and ended by CR LF, LF or CR, columns counted from 1 in
// characters (a UTF-8 sequence is one character).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

struct TextPosition {
    int line = 0;
    int column = 0;
};

class TextLines {
public:
    // Keeps a view of `text`: the text must outlive this.
    explicit TextLines(std::string_view text);

    // The line and column of the character that starts at byte `offset`.
    TextPosition at(std::size_t offset) const;
    int lineAt(std::size_t offset) const;

private:
    // UTF-8 continuation bytes before `offset`, by blocks.
    std::size_t continuationsBefore(std::size_t offset) const;

    static constexpr std::size_t kBlock = 4096;
    std::string_view text_;
    std::vector<std::size_t> starts_;  // byte offset of each line's first character
    // Continuation bytes before each block of kBlock bytes: counted when a
    // column past kBlock bytes into a line is first asked for (a file may be
    // one line of megabytes), so that no column rereads a whole line.
    mutable std::vector<std::size_t> blockCounts_;
};

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "levels/text_lines.h"

#include <algorithm>

namespace {

// Turns byte offsets into line and column numbers. The constructor records where each line starts,
// lineAt() searches those starts, and at() subtracts the UTF-8 continuation bytes between line
// start and offset, counting them directly for short distances and through cached block totals for
// long ones.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t continuations(std::string_view s)
{
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), isContinuation));
}

}  // namespace

TextLines::TextLines(std::string_view text) : text_(text)
{
    starts_.push_back(0);
    // The next CR and the next LF, each found by a fast search.
    std::size_t cr = text.find('\r'), lf = text.find('\n');
    while (cr != std::string_view::npos || lf != std::string_view::npos) {
        // npos is the largest value, so once one kind of line end runs out the other is taken.
        if (cr < lf) {
            const bool crlf = lf == cr + 1;
            starts_.push_back(cr + (crlf ? 2 : 1));
            // Step past the LF of a CR LF pair, or it would start a second line.
            if (crlf) lf = text.find('\n', lf + 1);
            cr = text.find('\r', cr + 1);
        } else {
            starts_.push_back(lf + 1);
            lf = text.find('\n', lf + 1);
        }
    }
}

int TextLines::lineAt(std::size_t offset) const
{
    // The number of starts at or before the offset is the 1-based line: with starts 0 and 4,
    // offset 4 gives 2.
    return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin());
}

std::size_t TextLines::continuationsBefore(std::size_t offset) const
{
    if (blockCounts_.empty()) {
        std::size_t count = 0;
        // The bound is inclusive so that an offset at the very end of a 4096-byte text still finds
        // its entry, block 1.
        for (std::size_t block = 0; block <= text_.size(); block += kBlock) {
            blockCounts_.push_back(count);
            count += continuations(text_.substr(block, kBlock));
        }
    }
    const std::size_t block = offset / kBlock;
    return blockCounts_[block] + continuations(text_.substr(block * kBlock, offset - block * kBlock));
}

TextPosition TextLines::at(std::size_t offset) const
{
    offset = std::min(offset, text_.size());
    const int line = lineAt(offset);
    const std::size_t start = starts_[static_cast<std::size_t>(line - 1)];
    const std::size_t extra = offset - start <= kBlock ? continuations(text_.substr(start, offset - start))
                                                       : continuationsBefore(offset) - continuationsBefore(start);
    return {line, static_cast<int>(offset - start - extra) + 1};
}

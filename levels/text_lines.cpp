#include "levels/text_lines.h"

#include <algorithm>

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

TextLines::TextLines(std::string_view text) : text_(text)
{
    starts_.push_back(0);
    std::size_t continuations = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // Counted by blocks, so that a column is found without reading its
        // whole line again: a file may be one line of megabytes.
        if (i % kBlock == 0) blockCounts_.push_back(continuations);
        if (i == text.size()) break;
        continuations += isContinuation(text[i]);
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            starts_.push_back(i + 1);
    }
}

int TextLines::lineAt(std::size_t offset) const
{
    return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin());
}

std::size_t TextLines::continuationsBefore(std::size_t offset) const
{
    offset = std::min(offset, text_.size());
    const std::size_t block = offset / kBlock;
    const std::string_view rest = text_.substr(block * kBlock, offset - block * kBlock);
    return blockCounts_[block] + static_cast<std::size_t>(std::count_if(rest.begin(), rest.end(), isContinuation));
}

TextPosition TextLines::at(std::size_t offset) const
{
    const int line = lineAt(offset);
    const std::size_t start = starts_[static_cast<std::size_t>(line - 1)];
    offset = std::min(offset, text_.size());
    const std::size_t bytes = offset - start;
    const std::size_t extra = continuationsBefore(offset) - continuationsBefore(start);
    return {line, static_cast<int>(bytes - extra) + 1};
}

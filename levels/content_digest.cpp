// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "levels/content_digest.h"

#include "levels/level_data.h"
#include "levels/sha256.h"

// Hashes a level as a run of texts, each closed by a NUL so that text moved from one part to the
// next changes the digest, and a set file as its bare bytes.
std::string levelDigest(const StoredLevel& level)
{
    Sha256 h;
    // The length is given because a view made from the literal alone would stop at the NUL and be
    // empty.
    const std::string_view nul("\0", 1);
    h.add(level.msg);
    h.add(nul);
    h.add(level.name);
    h.add(nul);
    std::string row;
    for (const auto& layer : level.layer)
        for (int r = 0; r < kSide; ++r) {
            row.clear();
            for (int c = 0; c < kSide; ++c) row += layer[static_cast<std::size_t>(r * kSide + c)].text();
            h.add(row);
            h.add(nul);
        }
    return hexText(h.finish());
}

std::string setDigest(std::string_view fileBytes)
{
    return sha256Hex(fileBytes);
}

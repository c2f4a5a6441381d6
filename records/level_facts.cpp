// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/level_facts.h"

#include "play/game_state.h"
#include "levels/content_digest.h"
#include "records/records_book.h"

// Builds one row for each level of the set in play by joining the game's level rows, numbered from
// 1, with the book's records, which are looked up by digest. The digests come from the book's
// current set, numbered from 0, when it has as many levels as the game, and are computed from the
// level otherwise. An earlier level of the same name is sought only for a reached level, and the
// lowest such number is kept.
std::vector<LevelFacts> levelFacts(const GameState& g, const RecordsBook& book)
{
    std::vector<LevelFacts> levels;
    const SetRecord* set = book.currentSet();
    const bool known = set && static_cast<int>(set->levels.size()) == g.numlevels;
    for (int n = 1; n <= g.numlevels; ++n) {
        const StoredLevel& level = g.levelrows[n];
        LevelFacts facts;
        facts.number = n;
        facts.inPlay = n == g.curlevel;
        facts.record = book.level(known ? set->levels[static_cast<std::size_t>(n - 1)] : levelDigest(level));
        facts.reached = facts.inPlay || (facts.record && facts.record->reached);
        facts.solved = facts.record && facts.record->solved;
        if (facts.reached)
            for (int earlier = 1; earlier < n && !facts.sharesNameWith; ++earlier)
                if (g.levelrows[earlier].name == level.name) facts.sharesNameWith = earlier;
        levels.push_back(facts);
    }
    return levels;
}

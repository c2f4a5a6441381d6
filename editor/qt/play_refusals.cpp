// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/play_refusals.h"

#include <algorithm>

#include <QCoreApplication>

#include "editor/level_set_document.h"
#include "levels/tiles.h"

// Looks for a reason why a level cannot be played and returns the first one found as translated
// text, or an empty string. The object layer is searched first, then the names of the levels
// before this one. Indexes count from 0 and the text from 1: index 4 sharing its name with index 1
// reads as level 5 and level 2.
QString playRefusal(const LevelSetDocument& document, int level)
{
    const StoredLevel& shown = document.level(level);
    const auto& objects = codesOf(shown, Layer::Object);
    if (std::none_of(objects.begin(), objects.end(), [](Code c) { return isCharacterOrStart(c); }))
        return QCoreApplication::translate("PlayRefusal",
                                           "Level %1 has no character (no \"16\", \"18\" or \"99\" on its objects): "
                                           "there would be nobody to move. Put a Character Start on the board first.")
            .arg(level + 1);
    // The first level has none before it, so its name is never refused.
    for (int earlier = 0; earlier < level; ++earlier)
        if (document.level(earlier).name == shown.name)
            return QCoreApplication::translate("PlayRefusal",
                                               "Level %1 has the same name as level %2, so the game's Password leads "
                                               "to level %2. Rename it to play it.")
                .arg(level + 1)
                .arg(earlier + 1);
    return {};
}

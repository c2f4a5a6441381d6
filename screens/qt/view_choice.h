// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the player chose in the View menu that outlives the game: the zoom and
// whether the status bar shows, remembered per user with QSettings beside the
// player's other choices (player_options.h).
#pragma once

#include <QMetaType>

class QSettings;

struct ViewChoice {
    int zoom = 0;  // 0: none chosen yet, the window picks one for the screen
    bool statusBar = false;

    bool operator==(const ViewChoice&) const = default;
};

Q_DECLARE_METATYPE(ViewChoice)

// Missing or unreadable values (a corrupt file) are the defaults.
ViewChoice readViewChoice(QSettings& settings);
void writeViewChoice(QSettings& settings, const ViewChoice& choice);

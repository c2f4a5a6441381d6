// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The sound's menu items: View -> Sound (M), on by default, and Settings ->
// Volume; both remembered in the settings file, read back at start-up.
#pragma once

class MainWindow;
class QSettings;
class SoundPlayer;

// Sets `player` as the settings say and adds its items to `window`'s menus;
// every change the player makes there is written to `settings` at once.
void addSoundMenus(MainWindow& window, SoundPlayer& player, QSettings& settings);

// The volume steps Settings -> Volume offers, in per cent.
inline constexpr int kVolumeSteps[] = {25, 50, 75, 100};

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The play of a level from its entry as script lines, so that a record can
// keep a run as a proof: each event of the timeline up to the position the
// game is at, with the rnd lines of its draws and the answers of its boxes
// before it, the events that ran in its boxes as during-box lines, and runs
// of lone ticks written as "tick N". What leads to the level's entry (the
// file, start, the password) is the caller's to write first.
#pragma once

#include <string>
#include <vector>

class Timeline;

std::vector<std::string> timelineScript(const Timeline& timeline);

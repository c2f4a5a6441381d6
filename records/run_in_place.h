// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A best run made to play where its level is now. A run opens the set it
// was won in, by that file's path, and expects the level at the place it
// had there; the records follow a level into a renamed or copied file and
// to another place in its set, and Watch follows it there with a copy of
// the run that opens the set as it is now.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The run `run` rewritten for the set `file` whose levels have the digests
// `levels`, in order: it opens that file and reaches its level (the one its
// stamp names by digest) at the place the level has there; what it expects
// after the win is left out, since a win shows as the level's place makes it
// (the next level, the set's end, the credits). Nothing when the run needs
// no change, when its level is not in the set, or when it is not a run as
// the game writes them.
std::optional<std::string> runMovedTo(const std::string& run, const std::string& file,
                                      const std::vector<std::string>& levels);

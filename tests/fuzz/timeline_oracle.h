// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The determinism oracle of the timeline: a stream of events with undo,
// rewind and redo scattered in is played, and so is the same stream with
// every event they took back left out (a direct run, in a game of its own);
// both must end in the same state, value for value: the board, the state
// line, the keys held and the random source's state. Bytes decide the
// stream (which event, its count, a password's answer, the ticks that run
// inside each box it opens); the draws come from one seeded generator in
// both games (a script's, or one reseeded at every level load as the
// clock's is). Shared by the fuzz target and the unit test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/game_driver.h"

// Plays the level set at `path` with up to `events` events from `bytes`;
// returns an empty text when both runs agree, else what differs.
std::string checkTimeline(const std::string& path, ByteSource& bytes, int events);

// The same on a level set that the first bytes make, written into `scratchDir`.
std::string checkTimelineOnBytes(const std::uint8_t* data, std::size_t size, const std::string& scratchDir);

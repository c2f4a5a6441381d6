// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Plays the game from a string of bytes: the bytes make a small level set
// (well-formed or not), the random draws and a stream of events, and after
// every event the driver checks what must always hold; moves are taken back
// and redone among them. Shared by the fuzz target and the soak test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "play/splitmix64.h"

// Where the driver's bytes come from: the fuzz input (then zeros), or a
// seeded generator.
class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    explicit ByteSource(std::uint64_t seed) : seeded_(true), generator_(seed) {}

    std::uint8_t next()
    {
        if (seeded_) return static_cast<std::uint8_t>(generator_.next() >> 56);
        return pos_ < size_ ? data_[pos_++] : 0;
    }
    bool exhausted() const { return !seeded_ && pos_ >= size_; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    bool seeded_ = false;
    SplitMix64 generator_;
};

// A small level set of one to three levels that `bytes` describe, well-formed
// or not.
std::string levelSetFromBytes(ByteSource& bytes);

// A game as the session recorder wrote it down, and the state line and rows
// of its final board as the driver saw them.
struct Recording {
    std::stringstream script;
    std::string board;
};

// Plays `size` bytes, writing the level set they describe into the folder
// `scratchDir`. Returns an empty text when every check held, else what went
// wrong. With `recording`, the game is recorded through its seams.
std::string playBytes(const std::uint8_t* data, std::size_t size, const std::string& scratchDir,
                      Recording* recording = nullptr);

// Plays the level set at `path` with `events` random events from a generator
// seeded with `seed` (draws and answers random as well), stopping early when
// the game ends; `played` tells how many were played. Same result.
std::string soakLevelSet(const std::string& path, std::uint64_t seed, int events, long& played,
                        Recording* recording = nullptr);

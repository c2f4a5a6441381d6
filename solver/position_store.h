// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The positions a search has found, each stored once: packed, with the
// position it was reached from by the shortest way found so far, the move
// that reached it and that way's length. Records follow each other in the
// order they were added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "solver/move.h"

class PositionStore {
public:
    // Where a record starts: its chunk, then its place in the chunk.
    using Id = std::uint64_t;
    static constexpr Id kNone = ~Id{0};

    PositionStore();

    static std::uint64_t hashOf(std::span<const std::uint8_t> bytes);

    // The position's record, or kNone. Safe from several threads while
    // nothing is added or changed.
    Id find(std::span<const std::uint8_t> bytes, std::uint64_t hash) const;
    bool contains(std::span<const std::uint8_t> bytes, std::uint64_t hash) const { return find(bytes, hash) != kNone; }
    // Stores a position that is not stored yet, `depth` moves from the start.
    Id add(std::span<const std::uint8_t> bytes, std::uint64_t hash, Id parent, Move move, std::uint32_t depth);
    // A shorter way to a stored position: from `parent` by `move`, `depth` moves in all.
    void reach(Id id, Id parent, Move move, std::uint32_t depth);

    // The records in the order they were added: first(), then next() of
    // each record while there is one.
    Id first() const { return 0; }
    Id next(Id id) const;

    const std::uint8_t* bytes(Id id) const;
    Id parent(Id id) const;
    Move move(Id id) const;
    std::uint32_t depth(Id id) const;

    std::uint64_t size() const { return count_; }
    // The memory the store holds: its records and its table.
    std::size_t memoryBytes() const;

private:
    static constexpr int kChunkBits = 24;  // 16 MB chunks
    static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;
    static Id makeId(std::size_t chunk, std::size_t offset) { return Id{chunk} << kChunkBits | offset; }
    const std::uint8_t* at(Id id) const { return chunks_[id >> kChunkBits].get() + (id & (kChunkSize - 1)); }
    std::span<const std::uint8_t> packed(Id id) const;
    void insert(Id id, std::uint64_t hash);
    void grow();

    std::vector<std::unique_ptr<std::uint8_t[]>> chunks_;
    std::vector<std::size_t> used_;  // bytes used in each chunk
    // Open addressing: 0 is an empty slot, else the id + 1 in the low 40 bits
    // and the top 24 bits of the hash above.
    std::vector<std::uint64_t> slots_;
    std::uint64_t count_ = 0;
};

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/position_store.h"

#include <cstring>

namespace {

// A record: the parent's id (8 bytes), the move (1), the packed length
// (2), the moves from the start (4), then the packed position.
constexpr std::size_t kHeader = 15;
constexpr int kIdBits = 40;
constexpr std::uint64_t kIdMask = (std::uint64_t{1} << kIdBits) - 1;

std::uint64_t tagOf(std::uint64_t hash) { return hash >> kIdBits << kIdBits; }

// A chunk of `size` bytes left uninitialised, since every byte is written
// before it is read (make_unique_for_overwrite says so, but the browser
// build's library lacks it).
std::unique_ptr<std::uint8_t[]> uninitialisedChunk(std::size_t size)
{
    return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[size]);
}

}  // namespace

PositionStore::PositionStore()
{
    chunks_.push_back(uninitialisedChunk(kChunkSize));
    used_.push_back(0);
    slots_.assign(std::size_t{1} << 16, 0);
}

std::uint64_t PositionStore::hashOf(std::span<const std::uint8_t> bytes)
{
    // Eight bytes a step, each step a multiply and a rotation; the end mix
    // spreads every bit over the table index and the tag.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
    std::size_t k = 0;
    for (; k + 8 <= bytes.size(); k += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + k, 8);
        h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
        h = (h << 31) | (h >> 33);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + k, bytes.size() - k);
    h = (h ^ tail) * 0x94D049BB133111EBull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
}

std::span<const std::uint8_t> PositionStore::packed(Id id) const
{
    const std::uint8_t* r = at(id);
    const std::size_t length = r[9] | std::size_t{r[10]} << 8;
    return {r + kHeader, length};
}

PositionStore::Id PositionStore::find(std::span<const std::uint8_t> bytes, std::uint64_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = tagOf(hash);
    for (std::size_t k = hash & mask;; k = (k + 1) & mask) {
        const std::uint64_t slot = slots_[k];
        if (slot == 0) return kNone;
        if ((slot & ~kIdMask) != tag) continue;
        const auto stored = packed((slot & kIdMask) - 1);
        if (stored.size() == bytes.size() && std::memcmp(stored.data(), bytes.data(), bytes.size()) == 0)
            return (slot & kIdMask) - 1;
    }
}

void PositionStore::insert(Id id, std::uint64_t hash)
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t k = hash & mask;
    while (slots_[k] != 0) k = (k + 1) & mask;
    slots_[k] = tagOf(hash) | (id + 1);
}

void PositionStore::grow()
{
    slots_.assign(slots_.size() * 2, 0);
    Id id = first();
    for (std::uint64_t n = 1;; ++n, id = next(id)) {
        insert(id, hashOf(packed(id)));
        if (n == count_) return;
    }
}

PositionStore::Id PositionStore::add(std::span<const std::uint8_t> bytes, std::uint64_t hash, Id parent, Move move,
                                     std::uint32_t depth)
{
    const std::size_t size = kHeader + bytes.size();
    if (used_.back() + size > kChunkSize) {
        chunks_.push_back(uninitialisedChunk(kChunkSize));
        used_.push_back(0);
    }
    const Id id = makeId(chunks_.size() - 1, used_.back());
    std::uint8_t* r = chunks_.back().get() + used_.back();
    std::memcpy(r, &parent, 8);
    r[8] = static_cast<std::uint8_t>(move);
    r[9] = static_cast<std::uint8_t>(bytes.size());
    r[10] = static_cast<std::uint8_t>(bytes.size() >> 8);
    std::memcpy(r + 11, &depth, 4);
    std::memcpy(r + kHeader, bytes.data(), bytes.size());
    used_.back() += size;
    ++count_;
    // At most five eighths full, so that a search for a missing position
    // stops soon.
    if (count_ * 8 > slots_.size() * 5) grow();
    else insert(id, hash);
    return id;
}

PositionStore::Id PositionStore::next(Id id) const
{
    const std::size_t chunk = id >> kChunkBits;
    const std::size_t offset = (id & (kChunkSize - 1)) + kHeader + packed(id).size();
    // A record that did not fit at the end of a chunk began the next one.
    return offset < used_[chunk] ? makeId(chunk, offset) : makeId(chunk + 1, 0);
}

const std::uint8_t* PositionStore::bytes(Id id) const { return packed(id).data(); }

PositionStore::Id PositionStore::parent(Id id) const
{
    Id p;
    std::memcpy(&p, at(id), 8);
    return p;
}

Move PositionStore::move(Id id) const { return static_cast<Move>(at(id)[8]); }

std::uint32_t PositionStore::depth(Id id) const
{
    std::uint32_t d;
    std::memcpy(&d, at(id) + 11, 4);
    return d;
}

void PositionStore::reach(Id id, Id parent, Move move, std::uint32_t depth)
{
    std::uint8_t* r = chunks_[id >> kChunkBits].get() + (id & (kChunkSize - 1));
    std::memcpy(r, &parent, 8);
    r[8] = static_cast<std::uint8_t>(move);
    std::memcpy(r + 11, &depth, 4);
}

std::size_t PositionStore::memoryBytes() const
{
    // A chunk's pages are taken as it fills.
    std::size_t bytes = slots_.size() * sizeof(std::uint64_t);
    for (const std::size_t used : used_) bytes += used;
    return bytes;
}

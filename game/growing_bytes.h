// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Bytes appended at their end without being zeroed first, as the timeline
// of the level in play writes its events: a vector's resize clears every
// byte it adds, and its inserts cost more than the few bytes of an event.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

class GrowingBytes {
public:
    const std::uint8_t* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }

    // Room for n more bytes at the end; wrote() then says where the writing
    // ended.
    std::uint8_t* room(std::size_t n)
    {
        if (size_ + n > capacity_) reallocate(std::max(2 * capacity_, size_ + n));
        return data_.get() + size_;
    }
    void wrote(const std::uint8_t* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
    void append(const std::uint8_t* bytes, std::size_t n)
    {
        std::memcpy(room(n), bytes, n);
        size_ += n;
    }
    // Keeps the first n bytes.
    void truncate(std::size_t n) { size_ = n; }
    // Room for n bytes in all, held from now on, or exactly what is used.
    void reserve(std::size_t n)
    {
        if (n > capacity_) reallocate(n);
    }
    void fit()
    {
        if (size_ < capacity_) reallocate(size_);
    }

private:
    // Moves the bytes to room for n in all: out of the way of the appends.
    void reallocate(std::size_t n);

    std::unique_ptr<std::uint8_t[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

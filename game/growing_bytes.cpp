// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "game/growing_bytes.h"

// Moves the used bytes into a new unzeroed buffer of n bytes, null for 0; n must cover size_.
void GrowingBytes::reallocate(std::size_t n)
{
    std::unique_ptr<std::uint8_t[]> bytes(n > 0 ? new std::uint8_t[n] : nullptr);
    if (size_ > 0) std::memcpy(bytes.get(), data_.get(), size_);
    data_ = std::move(bytes);
    capacity_ = n;
}

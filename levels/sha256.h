// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// SHA-256 (FIPS 180-4), small and dependency-free: the records know levels
// and level sets by the digest of their content, in the desktop game and in
// the browser alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Sha256 {
public:
    Sha256();
    // Adds bytes to the message; may be called any number of times.
    void add(std::string_view bytes);
    // The digest of everything added. The object is spent afterwards.
    std::array<std::uint8_t, 32> finish();

private:
    void block(const std::uint8_t* p);

    std::array<std::uint32_t, 8> h_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;  // bytes added
};

// The digest of `bytes` as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);
std::string hexText(const std::array<std::uint8_t, 32>& digest);

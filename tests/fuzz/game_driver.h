// Plays the game from a string of bytes: the bytes make a small level set
// (well-formed or not), the random draws and a stream of events, and after
// every event the driver checks what must always hold. Shared by the fuzz
// target and the soak test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Plays `size` bytes, writing the level set they describe into the folder
// `scratchDir`. Returns an empty text when every check held, else what went
// wrong.
std::string playBytes(const std::uint8_t* data, std::size_t size, const std::string& scratchDir);

// Plays the level set at `path` with `events` random events from a generator
// seeded with `seed` (draws and answers random as well), stopping early when
// the game ends; `played` tells how many were played. Same result.
std::string soakLevelSet(const std::string& path, std::uint64_t seed, int events, long& played);

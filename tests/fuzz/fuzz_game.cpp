// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// libFuzzer target: the whole game, from a level set, draws and events that
// the fuzz input describes; then the timeline's oracle on the same bytes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/fuzz/game_driver.h"
#include "tests/fuzz/timeline_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string dir = [] {
        const auto path = std::filesystem::temp_directory_path() / ("brimvale-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    std::string problem = playBytes(data, size, dir);
    if (problem.empty()) problem = checkTimelineOnBytes(data, size, dir);
    if (!problem.empty()) {
        std::fprintf(stderr, "broken: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}

// libFuzzer target: the whole game, from a level set, draws and events that
// the fuzz input describes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/fuzz/game_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string dir = [] {
        const auto path = std::filesystem::temp_directory_path() / ("brimvale-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    const std::string problem = playBytes(data, size, dir);
    if (!problem.empty()) {
        std::fprintf(stderr, "broken: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}

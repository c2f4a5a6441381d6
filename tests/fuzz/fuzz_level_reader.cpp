// libFuzzer target: the level-set reader on arbitrary bytes.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "levels/level_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("brimvale-fuzz-reader-" + std::to_string(getpid()) + ".txt"))
            .string();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    const LevelSetRead read = readLevelSet(path);
    if (read.problem == LevelSetRead::Problem::None) {
        // Whole levels only, at most a hundred, every item kept for them.
        if (read.numlevels < 1 || read.numlevels > 100) std::abort();
        if (read.items.size() != static_cast<std::size_t>(read.numlevels) * kItemsPerLevel) std::abort();
    }
    // The scan never reports more items than it read text for.
    const std::string text = decodeLevelText(bytes);
    const ItemScan scan = scanItems(text, 64);
    if (!scan.unclosedQuote && scan.count > static_cast<std::int64_t>(text.size()) + 1) std::abort();
    return 0;
}

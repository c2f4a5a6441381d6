// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// How long a stuck player waits for a hint on each level of a set with
// proofs (the own set's, tests/levelset/): from the level's start and from
// the middle of its proof (the proof played up to its middle key), the
// hint as the game asks for it (3 ticks a move, 5 s, the game's threads),
// and the check after a move (one thread, 1 s). A measuring program, not a
// test: the times depend on the machine.
//
//   brimvale_hint_times PROOFS_DIR [THREADS]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hints/hint_search.h"
#include "levels/level_reader.h"
#include "solver/from_script.h"

namespace fs = std::filesystem;

namespace {

// The proof's lines up to just before key number `keys` (all of them when
// there are fewer), its files named from anywhere.
std::string truncated(const fs::path& proof, std::size_t keys)
{
    std::ifstream in(proof);
    std::string text;
    std::size_t seen = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("key ", 0) == 0 && seen++ == keys) break;
        if (line.rfind("file ", 0) == 0) line = "file " + fs::absolute(proof.parent_path() / line.substr(5)).string();
        if (line.rfind("expect", 0) == 0 && seen > 0) continue;
        text += line + "\n";
    }
    return text;
}

std::size_t keysIn(const fs::path& proof)
{
    std::ifstream in(proof);
    std::size_t keys = 0;
    for (std::string line; std::getline(in, line);) keys += line.rfind("key ", 0) == 0;
    return keys;
}

const char* outcomeWord(const Hint& h)
{
    switch (h.outcome) {
    case Hint::Outcome::Found: return h.shortest ? "found" : "found (not shortest)";
    case Hint::Outcome::Dead: return "lost";
    case Hint::Outcome::Off: return "off";
    case Hint::Outcome::NotFound: break;
    }
    return h.limit == SearchResult::Limit::Time ? "not found in time" : "not found";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: brimvale_hint_times PROOFS_DIR [THREADS]\n");
        return 2;
    }
    const fs::path dir = argv[1];
    const int threads = argc > 2 ? std::stoi(argv[2]) : 4;
    std::vector<fs::path> proofs;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("level_", 0) == 0 && entry.path().extension() == ".script")
            proofs.push_back(entry.path());
    std::sort(proofs.begin(), proofs.end());
    const fs::path scratch = fs::temp_directory_path() / ("brimvale-hint-times-" + std::to_string(::getpid()));
    fs::create_directories(scratch);

    std::printf("| level | from | hint | moves | seconds | positions | check after a move | seconds |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const fs::path& proof : proofs) {
        const std::size_t keys = keysIn(proof);
        for (const std::size_t upTo : {std::size_t{0}, keys / 2}) {
            const fs::path script = scratch / "play.script";
            std::ofstream(script) << truncated(proof, upTo);
            try {
                const FromScript from = playScript(script.string());
                HintPosition at;
                at.setPath = fs::absolute(from.level.setPath).string();
                at.level = from.level.number;
                const LevelSetRead read = readLevelSet(at.setPath);
                storeLevel(read, at.level, at.stored);
                at.position = from.position;

                HintLimits asked;
                asked.threads = threads;
                const Hint hint = findHint(at, asked);
                HintLimits check;
                check.seconds = kDeadCheckSeconds;
                check.memoryBytes = kDeadCheckMemory;
                const Hint after = findHint(at, check);
                std::printf("| %d %s | %s | %s | %zu | %.2f | %llu | %s | %.2f |\n", at.level, from.level.name.c_str(),
                            upTo == 0 ? "start" : ("key " + std::to_string(upTo) + " of " + std::to_string(keys)).c_str(),
                            outcomeWord(hint), hint.route.size(), hint.seconds,
                            static_cast<unsigned long long>(hint.states), outcomeWord(after), after.seconds);
            } catch (const BadLevelInput& e) {
                std::printf("| %s | %zu | %s |\n", proof.filename().c_str(), upTo, e.what());
            }
            std::fflush(stdout);
        }
    }
    fs::remove_all(scratch);
    return 0;
}

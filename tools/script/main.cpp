// brimvale-script: plays the game without a window, from a script of events.
//
//   brimvale-script [--record OUT] SCRIPT     (SCRIPT may be - for standard input)
//
// With --record, what the script played is written to OUT as a script of its
// own, every draw and every box spelled out, ending with the final board.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "tools/script/script_runner.h"

namespace {

constexpr const char* kUsage = "usage: brimvale-script [--record OUT] SCRIPT   (SCRIPT may be - for standard input)\n";

}  // namespace

int main(int argc, char** argv)
{
    std::string name;
    std::unique_ptr<std::ofstream> record;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--record" && k + 1 < argc && !record) {
            const std::string out = argv[++k];
            record = std::make_unique<std::ofstream>(out, std::ios::binary | std::ios::trunc);
            if (!*record) {
                std::cerr << "brimvale-script: cannot write " << out << '\n';
                return 2;
            }
        } else if (name.empty() && (arg == "-" || arg.rfind("-", 0) != 0)) {
            name = arg;
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (name.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    ScriptRunner runner(name, std::cout, std::cerr, record.get());
    if (name == "-") return runner.run(std::cin);

    std::ifstream script(name);
    if (!script) {
        std::cerr << name << ":0: the script could not be read\n";
        return 2;
    }
    // Paths in a script are relative to the script's own folder.
    std::error_code ec;
    const auto folder = std::filesystem::absolute(name, ec).parent_path();
    std::filesystem::current_path(folder, ec);
    if (ec) {
        std::cerr << name << ":0: cannot enter the script's folder: " << ec.message() << '\n';
        return 2;
    }
    return runner.run(script);
}

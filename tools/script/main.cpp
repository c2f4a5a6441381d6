// brimvale-script: plays the game without a window, from a script of events.
//
//   brimvale-script [--record OUT] SCRIPT     (SCRIPT may be - for standard input)
//
// With --record, what the script played is written to OUT as a script of its
// own, every draw and every box spelled out, ending with the final board.
#include <fstream>
#include <iostream>
#include <memory>

#include "tools/script/script_file.h"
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
    if (name == "-") {
        ScriptRunner runner(name, std::cout, std::cerr, record.get());
        return runner.run(std::cin);
    }
    return runScriptFile(name, std::cout, std::cerr, record.get());
}

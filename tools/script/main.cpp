// brimvale-script: plays the game without a window, from a script of events.
//
//   brimvale-script SCRIPT     (SCRIPT may be - for standard input)
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/script/script_runner.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: brimvale-script SCRIPT   (SCRIPT may be - for standard input)\n";
        return 2;
    }
    const std::string name = argv[1];
    ScriptRunner runner(name, std::cout, std::cerr);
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

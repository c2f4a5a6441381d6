#include "solver/proof_script.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "replay/recorder_view.h"
#include "replay/script_file.h"

namespace {

std::string ticksLine(const char* word, int ticks)
{
    return ticks == 1 ? std::string(word) : std::string(word) + " " + std::to_string(ticks);
}

// The transcript lines that show the win, and the state it leaves.
void expectWin(std::ostream& s, const LevelChoice& level, const std::string& setPath, WinForm form)
{
    switch (form) {
    case WinForm::NextLevel:
        s << "expect log message plain \"Brimvale!\" \"You beat the level! Cool!\"\n";
        s << "expect state level=" << level.number + 1 << '/' << level.numlevels << '\n';
        break;
    case WinForm::LastLevel:
        s << "expect log message info \"You're the master of Brimvale!\" "
          << quoted("You are amazing! You have beaten all of the levels in " + setPath + "!!!!!") << '\n';
        s << "expect state ended=1\n";
        break;
    case WinForm::Credits:
        s << "expect log message info \"Finished!\" \"You have finished Brimvale! Wow!\"\n";
        s << "expect log window Credits show\n";
        break;
    }
}

}  // namespace

std::string proofText(const LevelChoice& level, const std::string& setPath, const SearchResult& solved,
                      int ticksPerMove)
{
    std::ostringstream s;
    const std::size_t moves = solved.route.size();
    s << "# Proof that level " << level.number << ", " << quoted(level.name) << ", can be won in " << moves
      << (moves == 1 ? " move" : " moves") << ": a shortest win, found by brimvale-solve.\n";
    s << "# A move is a key, or none (a wait), then " << ticksOfAMove(ticksPerMove) << ".\n";
    s << "# Random draws are all 0: random enemies stand still and cannons never fire.\n";
    s << "file " << setPath << '\n';
    s << "rnd fill 0\n";
    s << "start\n";
    if (level.number > 1) {
        s << "answer " << level.name << '\n';
        s << "menu password\n";
    }
    s << "expect state level=" << level.number << '/' << level.numlevels << " caption=" << quoted(level.name)
      << "\n\n";
    for (std::size_t k = 0; k < moves; ++k) {
        const Move m = solved.route[k];
        if (m != Move::Wait) s << "key " << moveName(m) << '\n';
        if (k + 1 == moves && solved.wonAtKey) break;
        s << ticksLine("tick", ticksPerMove) << '\n' << ticksLine("hold", ticksPerMove) << '\n';
    }
    s << '\n';
    s << "expect no-log message info \"Brimvale!\" \"Excuse me, but I believe you're dead...\"\n";
    expectWin(s, level, setPath, solved.win);
    return s.str();
}

void writeProof(const LevelChoice& level, const SearchResult& solved, int ticksPerMove, const std::string& scriptPath)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::absolute(scriptPath, ec).parent_path();
    const fs::path set = fs::absolute(level.setPath, ec);
    fs::path fromScript = fs::relative(set, folder, ec);
    if (ec || fromScript.empty()) fromScript = set;

    std::ofstream out(scriptPath, std::ios::binary | std::ios::trunc);
    out << proofText(level, fromScript.generic_string(), solved, ticksPerMove);
    out.close();
    if (!out) throw std::runtime_error(scriptPath + ": the proof could not be written");
}

std::string replayProof(const std::string& scriptPath)
{
    std::ostringstream transcript;
    std::ostringstream said;
    const int status = runScriptFile(scriptPath, transcript, said);
    if (status == 0) return {};
    return said.str().empty() ? "exit status " + std::to_string(status) : said.str();
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/proof_script.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "levels/level_data.h"
#include "replay/recorder_view.h"
#include "replay/script_file.h"

namespace {

// One tick is written as the bare word, "tick", and three as "tick 3". proofLength() reads a line
// with no number as one tick, so the two agree.
std::string ticksLine(const char* word, int ticks)
{
    return ticks == 1 ? std::string(word) : std::string(word) + " " + std::to_string(ticks);
}

// The transcript lines that show the win, and the state it leaves.
void expectWin(std::ostream& s, const LevelChoice& level, const std::string& setPath, WinForm form)
{
    // There is no default case: a form not listed here would write no expectation, and the script
    // would then check nothing about the win.
    switch (form) {
    case WinForm::NextLevel:
        s << "expect log message plain \"Brimvale!\" \"You beat the level! Cool!\"\n";
        // The state after the win is that of the following level, so beating level 4 of 30 expects
        // "level=5/30".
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

// The header names the level and pace and brings the game to the level's start; routeLines() then
// adds the moves and the expected win. setPath goes into the script as given, so the caller
// chooses a form that fits where the script will lie.
std::string proofText(const LevelChoice& level, const std::string& setPath, const SearchResult& solved,
                      const std::string& draws)
{
    std::ostringstream s;
    const std::size_t moves = solved.route.size();
    const int ticksPerMove = solved.ticksPerMove;
    s << "# Proof that level " << level.number << ", " << quoted(level.name) << ", can be won in " << moves
      << (moves == 1 ? " move " : " moves ") << paceWords(ticksPerMove).english()
      << (solved.shortest ? ": a shortest win" : ": a win, not proven shortest") << ", found by brimvale-solve.\n";
    // paceNamed() reads the pace back from this line. Change the wording in both places together,
    // or proofLength() misses the pace and counts waits with its initial one.
    s << "# A move is a key, or none (a wait), then " << ticksOfAMove(ticksPerMove).english() << ".\n";
    s << "# Random draws are all 0: random enemies stand still and cannons never fire.\n";
    s << "file " << setPath << '\n';
    s << "rnd " << draws << '\n';
    s << "start\n";
    // Levels after the first are entered by password, which is the level's name. The answer is
    // written ahead of the menu line that uses it.
    if (level.number > 1) {
        s << "answer " << level.name << '\n';
        s << "menu password\n";
    }
    s << "expect state level=" << level.number << '/' << level.numlevels << " caption=" << quoted(level.name)
      << "\n\n";
    return s.str() + routeLines(level, setPath, solved);
}

// A key move gives a key line, then its tick and hold lines; a wait gives only the last two. At 3
// ticks a move, Left then Wait becomes "key left", "tick 3", "hold 3", "tick 3", "hold 3".
std::string routeLines(const LevelChoice& level, const std::string& setPath, const SearchResult& solved, bool noDeath)
{
    std::ostringstream s;
    const std::size_t moves = solved.route.size();
    const int ticksPerMove = solved.ticksPerMove;
    for (std::size_t k = 0; k < moves; ++k) {
        const Move m = solved.route[k];
        if (m != Move::Wait) s << "key " << moveName(m) << '\n';
        // Here the last key itself wins, so no ticks of that level are left to run after it.
        if (k + 1 == moves && solved.wonAtKey) break;
        s << ticksLine("tick", ticksPerMove) << '\n' << ticksLine("hold", ticksPerMove) << '\n';
    }
    s << '\n';
    if (noDeath) s << "expect no-log message info \"Brimvale!\" \"Excuse me, but I believe you're dead...\"\n";
    expectWin(s, level, setPath, solved.win);
    return s.str();
}

void writeProof(const LevelChoice& level, const SearchResult& solved, const std::string& scriptPath)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::absolute(scriptPath, ec).parent_path();
    const fs::path set = fs::absolute(level.setPath, ec);
    // With the set in /a/sets and the script in /a/proofs, this gives "../sets/" and the set's
    // file name. Where no relative path exists the result is empty, and the absolute path is used
    // instead.
    fs::path fromScript = fs::relative(set, folder, ec);
    if (ec || fromScript.empty()) fromScript = set;
    // The game knows its own set by a folder before the name: a proof
    // beside the set says "./Brimvale.txt", or its credits would not show.
    if (isOwnLevelSet(level.setPath) != isOwnLevelSet(fromScript.generic_string())) fromScript = "." / fromScript;

    std::ofstream out(scriptPath, std::ios::binary | std::ios::trunc);
    out << proofText(level, fromScript.generic_string(), solved);
    // Closing flushes the buffer, so a write that fails only at the end still shows in the
    // stream's state tested next.
    out.close();
    if (!out) throw std::runtime_error(scriptPath + ": the proof could not be written");
}

// Returns an empty string when the replay succeeds, else what the run said, or its exit status if
// it said nothing. The transcript is dropped.
std::string replayProof(const std::string& scriptPath)
{
    std::ostringstream transcript;
    std::ostringstream said;
    const int status = runScriptFile(scriptPath, transcript, said);
    if (status == 0) return {};
    return said.str().empty() ? "exit status " + std::to_string(status) : said.str();
}

int replayProofText(const LevelChoice& level, const SearchResult& solved, const std::string& draws, std::string* said)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Absolute, because the scratch script lies in the temporary folder, where a path relative to
    // the working directory would not lead to the set.
    const std::string set = fs::absolute(level.setPath, ec).generic_string();
    std::string path = (fs::temp_directory_path() / "brimvale-solve-XXXXXX.script").string();
    // mkstemps() creates the file and overwrites the six X's in place; 7 is the length of the
    // ".script" suffix it must leave alone.
    const int fd = ::mkstemps(path.data(), 7);
    if (fd < 0) throw std::runtime_error("no scratch file for a replay could be made in " + fs::temp_directory_path().string());
    ::close(fd);
    {
        // The enclosing block ends the stream's life, which flushes the text before
        // runScriptFile() opens the file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << proofText(level, set, solved, draws);
    }
    std::ostringstream transcript;
    std::ostringstream words;
    const int status = runScriptFile(path, transcript, words);
    fs::remove(path, ec);
    if (said) *said = words.str();
    return status;
}

namespace {

// The pace a solver's proof names in its comment "# A move is a key, or none
// (a wait), then 3 world ticks and ...", or 0.
int paceNamed(const std::string& line)
{
    static const std::string kLead = "# A move is a key";
    static const std::string kThen = " then ";
    if (line.rfind(kLead, 0) != 0) return 0;
    const std::size_t then = line.find(kThen);
    if (then == std::string::npos) return 0;
    std::size_t at = then + kThen.size();
    int ticks = 0;
    // Stops once the value has six digits, which keeps it far from overflowing an int. A seventh
    // digit is left unread, fails the comparison below and gives 0.
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9' && ticks < 100000; ++at) ticks = ticks * 10 + (line[at] - '0');
    // Matches both "1 world tick" and "3 world ticks", as only the first 11 characters are
    // compared.
    return line.compare(at, 11, " world tick") == 0 ? ticks : 0;
}

}  // namespace

// Gathers the steps first and counts them afterwards, with the last pace named anywhere in the
// proof. Hold lines are ignored, since routeLines() writes one beside each tick line.
ProofLength proofLength(std::istream& proof)
{
    ProofLength length;
    std::vector<long long> steps;  // 0 for a key, else a tick line's ticks
    for (std::string line; std::getline(proof, line);) {
        if (const int pace = paceNamed(line); pace > 0) length.ticksPerMove = pace;
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "key") {
            steps.push_back(0);
        } else if (word == "tick") {
            long long ticks = 1;
            // A failed read overwrites ticks, so 1 is set again. Tick steps thus stay above 0, the
            // value that marks a key.
            if (!(words >> ticks) || ticks < 1) ticks = 1;
            steps.push_back(std::min(ticks, 1'000'000'000LL));
        }
    }
    const long long pace = length.ticksPerMove;
    long long moves = 0;
    bool afterKey = false;
    long long ticks = 0;  // the ticks since the last key or the last whole wait
    for (const long long n : steps) {
        if (n == 0) {
            ++moves;
            afterKey = true;
            ticks = 0;
            continue;
        }
        ticks += n;
        // A key's first full pace of ticks belongs to the key; each further pace is a wait. At
        // pace 3, a key followed by "tick 9" is 3 moves: 9 - 3 leaves 6, which is two waits. Ticks
        // split over several lines add up the same way, and a remainder short of a pace is dropped
        // at the next key.
        if (afterKey && ticks >= pace) {
            ticks -= pace;
            afterKey = false;
        }
        if (!afterKey) {
            moves += ticks / pace;
            ticks %= pace;
        }
    }
    length.moves = static_cast<int>(std::min(moves, static_cast<long long>(INT_MAX)));
    return length;
}

// Returns nullopt only when the file cannot be opened; one that opens but holds no key or tick
// lines has a length of 0 moves.
std::optional<ProofLength> savedProofLength(const std::string& path)
{
    std::ifstream in(path);
    if (!in) return std::nullopt;
    return proofLength(in);
}

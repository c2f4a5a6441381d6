// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/from_script.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "solver/proof_script.h"
#include "replay/script_file.h"
#include "replay/script_runner.h"

namespace fs = std::filesystem;

// Reads the script's text for the later proof, then plays the file and copies the state of the
// game at its end through the callback. Failures are reported in order: an unreadable file, a
// script that fails, and one that leaves no level in play.
FromScript playScript(const std::string& path)
{
    FromScript from;
    from.scriptPath = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BadLevelInput({BRIMVALE_TEXT("Solver", "%1: the script could not be read"), {path}});
    std::ostringstream text;
    text << in.rdbuf();
    from.scriptText = text.str();

    std::ostringstream transcript;
    std::ostringstream said;
    std::string setPath;
    int curlevel = 0;
    // Starts as true so that a run which never calls back counts as leaving no level in play.
    bool ended = true;
    const int status = runScriptFile(path, transcript, said, nullptr, false, [&](ScriptRunner& runner) {
        const GameState& g = runner.game().state();
        ended = g.ended || g.numlevels == 0;
        curlevel = g.curlevel;
        // This spelling goes into the proof's route lines, while the absolute path below is the
        // one chooseLevel() opens.
        from.gameSetPath = g.levelfile;
        // The set's path from anywhere: the script's folder is where it was read from.
        std::error_code ec;
        setPath = fs::absolute(g.levelfile, ec).string();
        from.position = positionOf(g);
        const auto& lines = runner.transcript();
        // A death is recognised by the wording of the game's message in the transcript, so this
        // text must match it. proofFromScript() hands the result on to routeLines().
        from.died = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("I believe you're dead") != std::string::npos;
        });
    });
    if (status != 0)
        throw BadLevelInput({BRIMVALE_TEXT("Solver", "%1: the script does not play through (exit status %2):\n%3"),
                             {path, std::to_string(status), said.str()}});
    if (ended) throw BadLevelInput({BRIMVALE_TEXT("Solver", "%1: the script leaves no level in play"), {path}});
    // The number is passed as text, and chooseLevel() tries it as a number before any name, so a
    // level named "3" cannot take the place of level 3. Its other checks apply too and may throw.
    from.level = chooseLevel(setPath, std::to_string(curlevel));
    return from;
}

std::string proofFromScript(const FromScript& from, const SearchResult& solved)
{
    std::string text = from.scriptText;
    // Ends an unfinished last line, so that the newline before the heading always leaves a blank
    // line.
    if (!text.empty() && text.back() != '\n') text += '\n';
    const std::size_t moves = solved.route.size();
    text += "\n# The rest of a win, " + std::to_string(moves) + (moves == 1 ? " move " : " moves ") +
            paceWords(solved.ticksPerMove).english() + (solved.shortest ? " (a shortest one)" : " (not proven shortest)") +
            ", found by brimvale-solve --from; every draw 0 from here.\n";
    // Has to come before the route's lines, as it governs the draws made while they are played.
    text += "rnd fill 0\n";
    return text + routeLines(from.level, from.gameSetPath, solved, !from.died);
}

std::string replayFromScript(const FromScript& from, const SearchResult& solved, const std::string& outPath)
{
    std::error_code ec;
    std::string path = outPath;
    if (path.empty()) {
        path = (fs::absolute(from.scriptPath, ec).parent_path() / ".brimvale-solve-XXXXXX.script").string();
        // The 7 is the length of ".script", which must stay behind the six replaced letters. The
        // call writes the chosen name into path and creates the file, so the descriptor can be
        // closed and the file opened again by name.
        const int fd = ::mkstemps(path.data(), 7);
        if (fd < 0) return "no scratch file could be made beside " + from.scriptPath;
        ::close(fd);
    }
    {
        // The stream is closed at the end of this block, which writes out what it still buffers
        // before runScriptFile() reads the file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << proofFromScript(from, solved);
        if (!out) return path + ": the proof could not be written";
    }
    std::ostringstream transcript;
    std::ostringstream said;
    const int status = runScriptFile(path, transcript, said);
    // Only the scratch file is removed, whether or not the proof won; a file the caller named is
    // kept.
    if (outPath.empty()) fs::remove(path, ec);
    if (status == 0) return {};
    // An empty result means a win, so a failure without any words must still return some text.
    return said.str().empty() ? "exit status " + std::to_string(status) : said.str();
}

// brimvale-script's interpreter: runs a script of events through the game
// behind a RecorderView and checks the script's expectations.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "screens/game_events.h"
#include "tools/script/recorder_view.h"
#include "tools/script/script_random.h"

class ScriptRunner {
public:
    // `name` is how failures name the script; transcript lines go to `out`,
    // failures and errors to `err`.
    ScriptRunner(std::string name, std::ostream& out, std::ostream& err);

    // Runs every line; returns the exit status: 0 all expectations held,
    // 1 some failed, 2 the script could not be run as written.
    int run(std::istream& script);

    const std::vector<std::string>& transcript() const { return transcript_; }
    Game& game() { return game_; }

private:
    struct Line {
        int number;
        std::string text;
    };

    void execute(const Line& line);
    void runEvent(const std::string& word, const std::string& rest);
    void expect(const std::string& rest);
    void fail(const std::string& what);
    void writeLine(const std::string& line);
    std::string stateLine() const;
    std::string rowText(int row, int layer) const;
    std::string cellText(int cell, int layer) const;
    void runBoxCommands();

    std::string name_;
    std::ostream& out_;
    std::ostream& err_;
    RecorderView view_;
    ScriptRandom random_;
    Game game_;
    bool started_ = false;
    std::vector<std::string> transcript_;
    long lastMatched_ = -1;
    std::vector<Line> duringBox_;
    int lineNumber_ = 0;
    bool failed_ = false;
};

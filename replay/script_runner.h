// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-script's interpreter: runs a script of events through the game
// behind a RecorderView and checks the script's expectations.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_events.h"
#include "replay/proof_stamp.h"
#include "replay/recorder_view.h"
#include "replay/script_random.h"
#include "replay/session_recorder.h"

class ScriptRunner {
public:
    // `name` is how failures name the script; transcript lines go to `out`,
    // failures and errors to `err`. With `record`, what the script plays is
    // written there as a script of its own (draws and boxes spelled out).
    // With `cues`, the transcript shows the sound cues too.
    ScriptRunner(std::string name, std::ostream& out, std::ostream& err, std::ostream* record = nullptr,
                 bool cues = false);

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
    // A command word's handler gets the rest of the line.
    using Handler = void (ScriptRunner::*)(const std::string& rest);
    // The commands and the expectations of the script format, word by word.
    static const std::map<std::string, Handler, std::less<>>& commands();
    static const std::map<std::string, Handler, std::less<>>& expectations();

    void execute(const Line& line);

    // ---- answers queued for the game's questions ----
    void queueFile(const std::string& rest);
    void queueAnswer(const std::string& rest);
    void decideDraws(const std::string& rest);
    void queueDuringBox(const std::string& rest);
    void runBoxCommands();

    // ---- events: each is checked whole before the end of the game is ----
    void play(const std::string& word, const std::string& rest);
    void start(const std::string& rest);
    void key(const std::string& rest);
    void tick(const std::string& rest);
    void hold(const std::string& rest);
    void menu(const std::string& rest);
    void help(const std::string& rest);
    void credits(const std::string& rest);
    void close(const std::string& rest);
    void keys(const std::string& rest);
    // A best run's stamp, checked once the game has a level set in memory.
    void stamp(const std::string& rest);
    void checkStamp();
    void undo(const std::string& rest);
    void rewind(const std::string& rest);
    void redo(const std::string& rest);

    // ---- looking ----
    void show(const std::string& rest);
    void expect(const std::string& rest);
    void expectState(const std::string& args);
    void expectRow(const std::string& args);
    void expectCell(const std::string& args);
    void expectPic(const std::string& args);
    void expectPictures(const std::string& args);
    void expectLog(const std::string& args);
    void expectLogPrefix(const std::string& args);
    void findLog(const std::string& args, bool prefix);
    void expectNoLog(const std::string& args);

    void fail(const std::string& what);
    void writeLine(const std::string& line);

    std::string name_;
    std::ostream& out_;
    std::ostream& err_;
    RecorderView view_;
    ScriptRandom random_;
    std::unique_ptr<SessionRecorder> recorder_;
    Game game_;
    GameInput* input_;
    bool started_ = false;
    std::vector<std::string> transcript_;
    long lastMatched_ = -1;
    std::vector<Line> duringBox_;
    int lineNumber_ = 0;
    bool failed_ = false;
    std::optional<ProofStamp> stamp_;
    bool stampChecked_ = false;
};

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Writes a game down as a brimvale-script script while it is played, so that
// brimvale-script replays it to the same board: every event in its true
// order, the answers to the file dialog and the input boxes, the random draws
// the game made (as rnd lines queued before the event that drew them), the
// events that ran while a message or input box was open (as during-box lines
// queued before the event that opened the box), and at the end the state and
// the rows of the final board as expectations.
//
// It sits at the game's own seams: a view and a random source that pass
// everything on to the ones the game would have used, and an input that
// passes every event on to the game. Each event is written and flushed as
// soon as it has run, so a crash loses at most the event it happened in.
#pragma once

#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "game/game_input.h"
#include "play/random_source.h"
#include "play/view.h"
#include "replay/script_language.h"

class SessionRecorder {
public:
    // Writes to `out`, which should be a file: a run of equal ticks is kept
    // on one line by writing its last line again. `view` and `random` are
    // what the game would use unrecorded. `heading` lines open the script as
    // comments.
    SessionRecorder(std::ostream& out, View& view, RandomSource& random, const std::vector<std::string>& heading = {});
    ~SessionRecorder();

    // What to build the game with.
    View& view();
    RandomSource& random();
    // What to deliver the events to: each goes on to `game` and is written.
    GameInput& input(GameInput& game);

    // Writes the final board, unless the end of the game already did.
    void finish();
    // What is written from now on is a script of its own, its owner having
    // emptied the stream: no run of ticks goes on from a line written before,
    // and its replay has no draws queued from before.
    void startAfresh()
    {
        lastStart_ = -1;
        pending_ = 0;
        freshFrom_ = queuedAt_.size();
    }

private:
    class RecordingView;
    class RecordingRandom;
    class RecordingInput;
    friend class RecordingView;
    friend class RecordingRandom;
    friend class RecordingInput;

    // An event as it ran, with the events that ran inside each box it opened.
    struct Recorded {
        std::string command;
        std::deque<std::deque<Recorded>> boxes;
    };
    // What runs now: an event (box null) or a box (event null); both null
    // for what cannot be written (an event that came outside any box while
    // another ran).
    struct Frame {
        Recorded* event = nullptr;
        std::deque<Recorded>* box = nullptr;
    };

    // Around every event and every box; false when the event is not written
    // (the game has ended).
    bool beginEvent(const ScriptEvent& event);
    void endEvent();
    void openBox();
    void closeBox();
    void noteDraw(double x);
    void noteAnswer(const std::string& command, const std::string& text);

    static void encode(const Recorded& event, std::vector<std::string>& lines);
    void writeOutermost();
    void writeLines(const std::vector<std::string>& lines, bool repeatable);
    void writeEnd(const char* when);

    std::ostream& out_;
    std::unique_ptr<RecordingView> view_;
    std::unique_ptr<RecordingRandom> random_;
    std::unique_ptr<RecordingInput> input_;
    GameInput* game_ = nullptr;

    Recorded outermost_;
    std::vector<Frame> frames_;
    std::vector<std::string> draws_;
    std::vector<std::string> answers_;
    bool unwritable_ = false;
    bool ended_ = false;

    // The last line written, while it may still grow into "tick N".
    std::streamoff lastStart_ = -1;
    ScriptEvent lastEvent_;

    // After an undo the replay may hold queued draws that the recording made
    // before: it went back to a position of its own timeline whose random
    // source still had them. Each outermost event has a serial number;
    // queuedAt_[s] is how many draws the replay has queued as event s begins
    // (those still pending then and those written before it). A position
    // saved in event s after d of its draws comes back with
    // queuedAt_[s] - d of them queued, and the draws the game then makes
    // take those first, unwritten.
    std::vector<std::size_t> queuedAt_;
    std::size_t serial_ = 0;
    std::size_t drawsInEvent_ = 0;
    std::size_t pending_ = 0;
    // The first serial written since startAfresh: the replay of what follows
    // starts with nothing queued, before it too.
    std::size_t freshFrom_ = 0;
};

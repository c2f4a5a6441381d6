// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records as play goes on: read from their storage at start-up, told of
// every level set read, level started, death and win, and written back
// whole at every level start and every win. A store that cannot be read is
// kept aside and a new one begun (one of a later version is left alone, and
// nothing written); a write that fails is said once and play goes on. What
// the player must be told comes out of takeNotices(). A store that another
// game keeps is read and never written.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "levels/message.h"
#include "records/records_storage.h"
#include "records/records_store.h"

// Which of a level's bests a win beat (or set, being the first).
struct WinOutcome {
    bool firstWin = false;
    std::array<std::array<bool, 2>, 2> beaten{};  // [Aid][Measure]
    bool anyBeaten() const
    {
        for (const auto& row : beaten)
            for (const bool b : row)
                if (b) return true;
        return false;
    }
};

class RecordsBook {
public:
    RecordsBook(RecordsStorage& storage, std::function<Moment()> clock);

    // Who writes the store: this game, or another that is running now and
    // keeps it (records/qt/records_lock.h; in the browser, another tab of the
    // site: web/page/js/kept-files.js), when this one only reads it.
    enum class Keeper { ThisGame, AnotherGame };
    // Reads the store from its storage. Play is followed all the same; what
    // another game keeps is never written, removed or kept aside by this one,
    // which says so once.
    void load(Keeper keeper = Keeper::ThisGame);
    const RecordsStore& store() const { return store_; }
    const LevelRecord* level(const std::string& digest) const;
    // The set played last, the one Continue resumes; null before any.
    const SetRecord* lastSet() const { return store_.sets.empty() ? nullptr : &store_.sets.front(); }
    // The last `most` sets played, latest first, one for each path.
    std::vector<const SetRecord*> recentSets(std::size_t most = 8) const;
    // How many of a set's levels have been won.
    int solvedCount(const SetRecord& set) const;

    // A level set was read from `path`: the digest of its file, and its
    // levels' digests in order.
    void setOpened(const std::string& path, const std::string& digest, const std::vector<std::string>& levels);
    // A level set was read that cannot be known (its file is gone already):
    // nothing of its play is recorded.
    void setUnknown();
    // The set in play, or null.
    const SetRecord* currentSet() const;
    // Level `number` of the set in play starts: an entry from elsewhere
    // (`entered`), or a restart after a death or Reset. Counted as an
    // attempt; an entry is where Continue resumes, with the keys held now.
    void levelStarted(int number, const std::string& name, const std::array<int, 3>& keys, bool entered);
    // The character died on the level in play.
    void died();
    // The level in play was won in `moves` key presses and `ticks` world
    // ticks, taking `help`. `run` makes the win's run when a best is beaten
    // (an empty text when none can be kept).
    WinOutcome won(int moves, std::int64_t ticks, HelpSet help, const std::function<std::string()>& run);

    // What the player is to be told, each once; emptied by the call.
    std::vector<Message> takeNotices();

private:
    LevelRecord* inPlay();
    // Whether the store was written.
    bool save();
    // The first write that fails is said; play goes on.
    void sayWriteFailed(const std::string& why);
    std::string storeRun(const std::string& text);
    void dropUnusedRuns(const std::vector<std::string>& candidates);

    RecordsStorage& storage_;
    std::function<Moment()> clock_;
    RecordsStore store_;
    std::string setDigest_;   // the set in play
    std::string levelDigest_;  // the level in play
    bool writable_ = true;
    bool writeFailureSaid_ = false;
    std::vector<Message> notices_;
};

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/records_book.h"

#include <algorithm>
#include <set>

#include "records/records_format.h"
#include "levels/sha256.h"

namespace {

// Whether `a` is better than `b` by `m`: fewer of what is measured, then
// fewer of the other; a tie keeps the older win.
bool better(int movesA, std::int64_t ticksA, const BestWin& b, Measure m)
{
    // By moves, 50 moves in 800 ticks beat 50 in 900; by time, 800 ticks in 52 moves beat 900 in
    // 50.
    if (m == Measure::Moves) return movesA < b.moves || (movesA == b.moves && ticksA < b.ticks);
    return ticksA < b.ticks || (ticksA == b.ticks && movesA < b.moves);
}

// "records.txt" kept aside as "records-unreadable-2026-12-31-164000.txt".
std::string asideName(Moment now)
{
    std::string when = momentText(now);  // 2026-12-31T16:40:00Z
    // The colons go because Windows does not allow them in file names; pop_back below takes off
    // the final Z.
    when.erase(std::remove(when.begin(), when.end(), ':'), when.end());
    std::replace(when.begin(), when.end(), 'T', '-');
    when.pop_back();
    return "records-unreadable-" + when + ".txt";
}

}  // namespace

RecordsBook::RecordsBook(RecordsStorage& storage, std::function<Moment()> clock)
    : storage_(storage), clock_(std::move(clock))
{
}

// writable_ is set from the keeper and after that only turned off. Each path that leaves records
// in place without having read them ends with it off, so that save cannot write an empty store
// over them.
void RecordsBook::load(Keeper keeper)
{
    writable_ = keeper == Keeper::ThisGame;
    if (!writable_)
        notices_.push_back({BRIMVALE_TEXT("Records", "Another Brimvale is keeping your records, so what you play in "
                                                     "this game is not recorded."),
                            {}});
    const RecordsStorage::Read read = storage_.read(kRecordsEntry);
    if (read.status == RecordsStorage::Read::Status::Missing) return;
    if (read.status == RecordsStorage::Read::Status::Failed) {
        // Left as it is: it may be readable another time.
        writable_ = false;
        notices_.push_back({BRIMVALE_TEXT("Records", "Your records in %1 could not be read (%2). They are left as they "
                                                     "are, and nothing is recorded in this game."),
                            {storage_.where(), read.problem}});
        return;
    }
    RecordsRead parsed = readRecords(read.bytes);
    if (parsed.ok) {
        store_ = std::move(parsed.store);
        return;
    }
    if (parsed.later) {
        // Kept aside, they would be lost to that later game when the player
        // goes back to it, which would find this game's new records instead.
        writable_ = false;
        notices_.push_back({BRIMVALE_TEXT("Records", "Your records in %1 were written by a later version of Brimvale "
                                                     "(%2). They are left as they are, and nothing is recorded in this "
                                                     "game."),
                            {storage_.where(), parsed.problem}});
        return;
    }
    // Left to the game that keeps it: its next write puts a store in its place.
    if (!writable_) return;
    // Reached only by the game that keeps the records, with a text that is neither readable nor a
    // later version's. It is put aside now, because the next save would replace it.
    const std::string aside = asideName(clock_());
    if (const std::optional<std::string> failed = storage_.keepAside(kRecordsEntry, aside)) {
        writable_ = false;
        notices_.push_back({BRIMVALE_TEXT("Records", "Your records in %1 could not be read (%2) nor be kept aside "
                                                     "(%3). They are left as they are, and nothing is recorded in "
                                                     "this game."),
                            {storage_.where(), parsed.problem, *failed}});
        return;
    }
    notices_.push_back({BRIMVALE_TEXT("Records", "Your records could not be read (%1). They are kept as %2 in %3, and "
                                                 "new records begin."),
                        {parsed.problem, aside, storage_.where()}});
}

const LevelRecord* RecordsBook::level(const std::string& digest) const
{
    const auto it = store_.levels.find(digest);
    return it == store_.levels.end() ? nullptr : &it->second;
}

std::vector<const SetRecord*> RecordsBook::recentSets(std::size_t most) const
{
    // The set opened last stands first, so the first record of a path is its newest. Two can share
    // a path: when the file at P takes on the content of a set known at Q, setOpened gives Q's
    // record the path P and leaves P's older record in the list.
    std::vector<const SetRecord*> out;
    std::set<std::string> paths;
    for (const SetRecord& s : store_.sets) {
        if (out.size() == most) break;
        if (paths.insert(s.path).second) out.push_back(&s);
    }
    return out;
}

int RecordsBook::solvedCount(const SetRecord& set) const
{
    // Records go by a level's digest, so a level solved in another set counts here too, and one
    // that stands twice in this set counts twice.
    int n = 0;
    for (const std::string& digest : set.levels)
        if (const LevelRecord* r = level(digest); r && r->solved) ++n;
    return n;
}

const SetRecord* RecordsBook::currentSet() const
{
    for (const SetRecord& s : store_.sets)
        if (s.digest == setDigest_) return &s;
    return nullptr;
}

void RecordsBook::setOpened(const std::string& path, const std::string& digest, const std::vector<std::string>& levels)
{
    auto& sets = store_.sets;
    SetRecord fresh;
    fresh.digest = digest;
    const auto same = std::find_if(sets.begin(), sets.end(), [&](const SetRecord& s) { return s.digest == digest; });
    if (same != sets.end()) {
        // Copied before the erase, which ends the iterator. The same content opened from another
        // path thus keeps its level and keys.
        fresh = *same;
        sets.erase(same);
    } else if (const auto edited =
                   std::find_if(sets.begin(), sets.end(), [&](const SetRecord& s) { return s.path == path; });
               edited != sets.end()) {
        // The file changed since it was last played: play resumes at the
        // level it stood at, wherever that level now is, else at its number.
        fresh.level = edited->level;
        fresh.keys = edited->keys;
        // Levels count from 1, so level 5 is levels[4]. If its digest now stands at index 6, play
        // resumes at level 7. If it is gone, 5 stays, unless the new set has fewer levels, when
        // the check below makes it 0.
        if (edited->level >= 1 && edited->level <= static_cast<int>(edited->levels.size())) {
            const auto found = std::find(levels.begin(), levels.end(), edited->levels[edited->level - 1]);
            if (found != levels.end()) fresh.level = static_cast<int>(found - levels.begin()) + 1;
        }
        sets.erase(edited);
    }
    fresh.path = path;
    fresh.levels = levels;
    if (fresh.level > static_cast<int>(levels.size())) fresh.level = 0;
    sets.insert(sets.begin(), std::move(fresh));
    if (sets.size() > kSetsKept) sets.resize(kSetsKept);
    setDigest_ = digest;
    // Until levelStarted names a level, inPlay gives null, and died and won record nothing.
    levelDigest_.clear();
}

void RecordsBook::setUnknown()
{
    setDigest_.clear();
    levelDigest_.clear();
}

LevelRecord* RecordsBook::inPlay()
{
    if (levelDigest_.empty()) return nullptr;
    // Makes an empty record for a digest not met before, so levelStarted needs no case of its own
    // for a new level.
    return &store_.levels[levelDigest_];
}

void RecordsBook::levelStarted(int number, const std::string& name, const std::array<int, 3>& keys, bool entered)
{
    SetRecord* set = nullptr;
    for (SetRecord& s : store_.sets)
        if (s.digest == setDigest_) set = &s;
    if (!set || number < 1 || number > static_cast<int>(set->levels.size())) {
        // Cleared so that deaths and wins in a level that cannot be placed in the set are not put
        // down to the level before it.
        levelDigest_.clear();
        return;
    }
    levelDigest_ = set->levels[static_cast<std::size_t>(number - 1)];
    const Moment now = clock_();
    LevelRecord& r = *inPlay();
    r.name = name;
    if (!r.reached) r.reached = now;
    ++r.attempts;
    set->played = now;
    if (entered) {
        // The place to resume at and its keys change only when `entered` is true; any other start
        // counts the attempt and the time played, and leaves the place alone.
        set->level = number;
        for (std::size_t k = 0; k < 3; ++k) set->keys[k] = std::clamp(keys[k], 0, kMostKeys);
    }
    save();
}

void RecordsBook::died()
{
    if (LevelRecord* r = inPlay()) ++r->deaths;
}

WinOutcome RecordsBook::won(int moves, std::int64_t ticks, HelpSet help, const std::function<std::string()>& run)
{
    WinOutcome outcome;
    LevelRecord* r = inPlay();
    if (!r) return outcome;
    const Moment now = clock_();
    ++r->wins;
    if (!r->solved) {
        r->solved = now;
        outcome.firstWin = true;
    }
    std::vector<std::string> replaced;
    std::optional<std::string> runEntry;
    // A win without help is tried for all four bests, a helped one for the two of Aid::Allowed. An
    // unaided win in 40 moves, against bests of 42 unaided and 35 allowed, takes the first by
    // moves and leaves the second.
    for (const Aid aid : {Aid::Unaided, Aid::Allowed}) {
        if (aid == Aid::Unaided && help != 0) continue;
        for (const Measure m : {Measure::Moves, Measure::Time}) {
            std::optional<BestWin>& slot = r->bestOf(aid, m);
            if (slot && !better(moves, ticks, *slot, m)) continue;
            // The run is asked for and stored at most once, and only when a best is beaten. An
            // empty entry, from no run or one that could not be stored, still lets the win count.
            if (!runEntry) runEntry = storeRun(run ? run() : std::string());
            if (slot && !slot->run.empty()) replaced.push_back(slot->run);
            slot = BestWin{moves, ticks, help, now, *runEntry};
            outcome.beaten[static_cast<std::size_t>(aid)][static_cast<std::size_t>(m)] = true;
        }
    }
    // After a save that failed, the store on disk may still name the old runs, so they are left
    // there.
    if (save()) dropUnusedRuns(replaced);
    return outcome;
}

std::string RecordsBook::storeRun(const std::string& text)
{
    if (text.empty() || !writable_) return {};
    // Named by its content, so the same run stored again has the same entry and does not pile up.
    const std::string entry = "best/" + sha256Hex(text).substr(0, 16) + ".script";
    if (const std::optional<std::string> failed = storage_.write(entry, text)) {
        sayWriteFailed(*failed);
        return {};
    }
    return entry;
}

// Runs that no best refers to any more are removed; the store is written
// first, so that a crash in between leaves a run too many, never one missing.
void RecordsBook::dropUnusedRuns(const std::vector<std::string>& candidates)
{
    if (candidates.empty()) return;
    // One run can serve several bests: beaten by moves, it may still be the best by time. So the
    // whole store is searched before a candidate is removed.
    std::set<std::string> used;
    for (const auto& [digest, r] : store_.levels)
        for (const auto& row : r.best)
            for (const auto& b : row)
                if (b && !b->run.empty()) used.insert(b->run);
    for (const std::string& run : candidates)
        if (!used.count(run)) storage_.remove(run);
}

bool RecordsBook::save()
{
    if (!writable_) return false;
    std::optional<std::string> failed = storage_.write(kRecordsEntry, writeRecords(store_));
    // A queued storage answers before the file is written, so failures of earlier writes are asked
    // for as well. One of them makes this save return false, and won then keeps the old runs.
    if (!failed) {
        const std::vector<std::string> later = storage_.laterFailures();
        if (!later.empty()) failed = later.front();
    }
    if (!failed) return true;
    sayWriteFailed(*failed);
    return false;
}

void RecordsBook::sayWriteFailed(const std::string& why)
{
    // Said once in the life of the book, since a folder that cannot be written would otherwise
    // bring a notice at every level start.
    if (writeFailureSaid_) return;
    writeFailureSaid_ = true;
    notices_.push_back({BRIMVALE_TEXT("Records", "Brimvale could not save your records in %1 (%2). Play goes on; what "
                                                 "you play now may not be remembered."),
                        {storage_.where(), why}});
}

std::vector<Message> RecordsBook::takeNotices()
{
    // A write that failed after it returned is said as one that failed at once.
    if (const std::vector<std::string> later = storage_.laterFailures(); !later.empty()) sayWriteFailed(later.front());
    std::vector<Message> out;
    out.swap(notices_);
    return out;
}

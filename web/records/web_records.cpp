// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "web/records/web_records.h"

#include <ctime>

#include "game/game_input.h"
#include "levels/level_reader.h"
#include "play/game_state.h"
#include "levels/content_digest.h"
#include "records/level_facts.h"
#include "records/play_tracker.h"
#include "records/records_format.h"
#include "records/resume_set.h"
#include "web/view/web_view.h"

namespace {

// Whether a level-set file can be read at `path`.
bool isFile(const std::string& path)
{
    return readFileBytes(path).problem == LevelSetRead::Problem::None;
}

// A level's bests: [moves, ticks] without help, [moves, ticks] with help
// allowed, -1 where there is none, then whether each best with help
// allowed (by moves, by time) took help.
JsonArray bestsOf(const LevelRecord* r)
{
    // Without a record each lookup is empty, which gives [-1,-1,-1,-1,false,false].
    const auto best = [r](Aid aid, Measure m) { return r ? r->bestOf(aid, m) : std::optional<BestWin>(); };
    JsonArray bests;
    for (const Aid aid : {Aid::Unaided, Aid::Allowed}) {
        const std::optional<BestWin> moves = best(aid, Measure::Moves);
        const std::optional<BestWin> time = best(aid, Measure::Time);
        bests << (moves ? moves->moves : -1) << (time ? static_cast<int>(time->ticks) : -1);
    }
    for (const Measure m : {Measure::Moves, Measure::Time}) {
        const std::optional<BestWin> helped = best(Aid::Allowed, m);
        // False also where there is no best, so the flag means something only beside a value other
        // than -1.
        bests << (helped && helped->help != 0);
    }
    return bests;
}

}  // namespace

// The storage's callback holds `view` by reference, so the view must outlive this object. Each
// change the storage announces goes to the page as a "stored" operation.
WebRecords::WebRecords(WebView& view, const std::string& folder, std::string ownSet)
    : view_(view),
      ownSet_(std::move(ownSet)),
      storage_(folder,
               [&view](const std::string& entry, bool removed) {
                   view.write(JsonArray() << "stored" << entry << removed);
               }),
      book_(storage_, [] { return static_cast<Moment>(std::time(nullptr)); })
{
}

// Defined here, where PlayTracker is a complete type; the header only declares it, and the
// unique_ptr needs the whole type to delete it.
WebRecords::~WebRecords() = default;

// Replaces the tracker of the game before, so references to that one end here. It must run before
// `start`, which uses the tracker when it resumes a set.
PlayTracker& WebRecords::track(View& view, RandomSource& random)
{
    // No best runs: the page has nothing to watch them with, and their
    // replaying runner would double the game's download.
    tracker_ = std::make_unique<PlayTracker>(book_, view, random, std::unique_ptr<RunRecorder>());
    return *tracker_;
}

bool WebRecords::start(bool fresh)
{
    const SetRecord* last = book_.lastSet();
    // A set played on the desktop resumes from the game's own set here when
    // it is that set.
    std::string path = last ? last->path : std::string();
    // The digest is compared only when the recorded path cannot be read, so a set still in its
    // place is opened from there.
    if (last && !isFile(path) && setDigest(readFileBytes(ownSet_).bytes) == last->digest)
        path = ownSet_;
    // The path is tested again because it may still be the unreadable one, when the digests
    // differed; the game then starts as if nothing were recorded.
    if (fresh || !last || !isFile(path)) return game_->start();
    // A copy, since `last` points to the book's record and the tracker works on that same book
    // while the game resumes.
    const SetRecord set = *last;
    bool shown = false;
    const ResumeAnswers answers{[this](const std::string& p) { view_.answerFileDialog(p); },
                                [this](const std::string& text) { view_.answerInputBox(text); }};
    // The game is started from inside resumeSet, through the callback, and its result is carried
    // out in `shown`, which stays false if the callback is not run.
    resumeSet(*game_, *tracker_, set, path, answers, [&] {
        shown = game_->start();
        return shown;
    });
    return shown;
}

void WebRecords::writeShown()
{
    if (!tracker_) return;
    for (const Message& notice : book_.takeNotices()) view_.write(JsonArray() << "records-notice" << notice.english());
    const Attempt& a = tracker_->attempt();
    JsonArray counts;
    // With no active attempt the level is not looked up, and its bests go out as missing.
    counts << "counts" << a.active << a.moves << static_cast<int>(a.ticks)
           << bestsOf(a.active ? book_.level(a.levelDigest) : nullptr);
    std::string text = counts.text();
    // Called before each batch, so the text last sent is remembered and equal counts are not sent
    // twice.
    if (text == countsShown_) return;
    view_.write(counts);
    countsShown_ = std::move(text);
}

void WebRecords::deliver(const PageEvent& event)
{
    switch (event.kind) {
    case EventKind::LevelList: writeLevelList(); break;
    case EventKind::PlayLevel: playLevel(event.number); break;
    case EventKind::ImportRecords: importRecords(event.text); break;
    case EventKind::StoreFailed: storage_.failedLater(event.text); break;
    default: break;
    }
}

void WebRecords::hintShown()
{
    if (tracker_) tracker_->helpUsed(HelpKind::Hint);
}

void WebRecords::writeLevelList()
{
    const GameState& g = game_->state();
    // The request goes unanswered unless levels are loaded, the game has not ended and form1 is
    // both visible and enabled.
    if (g.numlevels == 0 || g.ended || !g.windows.form1Visible || !g.windows.form1Enabled) return;
    const std::vector<LevelFacts> levels = levelFacts(g, book_);
    JsonArray rows;
    int solved = 0;
    for (const LevelFacts& facts : levels) {
        if (facts.solved) ++solved;
        JsonArray row;
        row << facts.number << facts.reached << facts.inPlay << facts.solved << facts.sharesNameWith;
        // A level not yet reached sends only the five values above; its name, bests and pictures
        // are left out, so the page must accept rows of two lengths.
        if (facts.reached) {
            const StoredLevel& level = g.levelrows[facts.number];
            JsonArray pictures;
            for (int cell = 0; cell < kGridCells; ++cell)
                pictures << displayPicture(level.layer[0][static_cast<std::size_t>(cell)],
                                           level.layer[1][static_cast<std::size_t>(cell)]);
            row << level.name << bestsOf(facts.record) << pictures;
        }
        rows << row;
    }
    // With two levels and only the first solved, the two numbers after the file are 1 (solved) and
    // 2 (next unsolved).
    view_.write(JsonArray() << "level-list" << g.levelfile << solved << nextUnsolved(levels) << rows);
}

void WebRecords::playLevel(int level)
{
    const GameState& g = game_->state();
    // Level numbers start at 1 and index `levelrows` directly, so a number from the page is
    // checked before it is used.
    if (level < 1 || level > g.numlevels || !g.windows.form1Visible || !g.windows.form1Enabled) return;
    // As Password: the answer is typed for the player.
    view_.answerInputBox(g.levelrows[level].name);
    // The answer has to be given before this command, which asks for it.
    game_->menu(MenuCommand::Password);
}

void WebRecords::importRecords(const std::string& path)
{
    const std::string bytes = readFileBytes(path).bytes;
    // Parsed before anything is stored: a file that does not read leaves the present records
    // untouched, and its problem is what the page is told.
    const RecordsRead read = readRecords(bytes);
    std::string problem = read.ok ? std::string() : read.problem.english();
    if (read.ok) {
        // The imported bytes are stored as they came, and the book reloads only once they are
        // written.
        if (const std::optional<std::string> failed = storage_.write(kRecordsEntry, bytes)) problem = *failed;
        // Kept from now on, nothing of the old store written over them.
        else book_.load();
    }
    // An empty text tells the page that the import succeeded.
    view_.write(JsonArray() << "records-imported" << problem);
}

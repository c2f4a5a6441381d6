// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/play_tracker.h"

#include <cstdio>

#include "play/game_state.h"
#include "game/timeline.h"
#include "play/level_flow.h"
#include "levels/content_digest.h"
#include "records/records_format.h"
#include "replay/recorder_view.h"

namespace {

// Follows play from between the front end and the game, and tells the records book of level
// starts, deaths and wins. Events enter through TrackingInput, which counts keys and ticks and
// puts beginEvent and endEvent around the delivery; boxes leave through TrackingView, which shows
// them to noteBox first. A win box only makes a candidate, which endEvent confirms by where the
// game went. Events can nest, since ticks run while a box is open, so depth_ leaves the decisions
// to the outermost one. input() must be called before events or boxes arrive, because state()
// reads through game_.
enum class WinForm { None, NextLevel, LastLevel, Credits };

// Recognises a win by the English words of its box and its icon. The last level's form goes by
// title and icon alone, so its text may be anything.
WinForm winFormOf(const std::string& title, const std::string& text, bool infoIcon)
{
    if (!infoIcon && title == "Brimvale!" && text == kLevelWonText) return WinForm::NextLevel;
    if (infoIcon && title == kSetWonTitle) return WinForm::LastLevel;
    if (infoIcon && title == "Finished!" && text == kGameFinishedText) return WinForm::Credits;
    return WinForm::None;
}

}  // namespace

// ---- the decorators ----

class PlayTracker::TrackingView : public View {
public:
    TrackingView(PlayTracker& t, View& inner) : t_(t), inner_(inner) {}
    // When set, calls go through the recorder's view, which passes them on to the front end; when
    // null, they go straight to the front end.
    View* inner = nullptr;  // the session recorder's view, once made

    void showPicture(int cell, int pic) override { next().showPicture(cell, pic); }
    void resetBoard() override { next().resetBoard(); }
    void setCaption(const std::string& text) override { next().setCaption(text); }
    void setIcon() override { next().setIcon(); }
    void messageBox(const Message& title, const Message& text, bool infoIcon) override
    {
        // Noted before the box opens, because ticks inside it may change the counts and the level.
        t_.noteBox(title.english(), text.english(), infoIcon);
        // The box waits for the player inside the event: the counts are
        // shown as they stand now (the key that won), not after it.
        if (t_.afterEvent) t_.afterEvent();
        next().messageBox(title, text, infoIcon);
    }
    std::string inputBox(const Message& title, const Message& prompt) override
    {
        return next().inputBox(title, prompt);
    }
    std::string fileDialog(const std::string& filter) override
    {
        std::string path = next().fileDialog(filter);
        // A cancelled dialog gives an empty path and does not count as a choice.
        if (!path.empty()) t_.fileChosen_ = true;
        return path;
    }
    void setTimer(Timer timer, bool running) override { next().setTimer(timer, running); }
    void window(Window window, WindowAction action) override { next().window(window, action); }
    void helpPage(int page, bool prevEnabled, bool nextEnabled) override
    {
        next().helpPage(page, prevEnabled, nextEnabled);
    }
    void creditsRisen(int risen) override { next().creditsRisen(risen); }
    void creditsFinished() override { next().creditsFinished(); }
    void endGame() override { next().endGame(); }
    void soundCue(Cue cue) override { next().soundCue(cue); }

private:
    View& next() { return inner ? *inner : inner_; }

    PlayTracker& t_;
    View& inner_;
};

class PlayTracker::TrackingInput : public GameInput {
public:
    TrackingInput(PlayTracker& t, GameInput& game) : t_(t), game_(game) {}

    bool start() override
    {
        bool shown = false;
        play([&] { shown = game_.start(); });
        return shown;
    }
    void key(int code) override
    {
        const WindowState& w = state().windows;
        // Counted before delivery, so that a win box opened by this key already includes it. A key
        // that comes while the main window is hidden or disabled is not counted.
        if (!state().ended && w.form1Visible && w.form1Enabled) ++t_.attempt_.moves;
        play([&] { game_.key(code); });
    }
    void worldTick() override
    {
        if (!state().ended && state().windows.enemyCounterOn) ++t_.attempt_.ticks;
        play([&] { game_.worldTick(); });
    }
    void holdTick() override { play([&] { game_.holdTick(); }); }
    void menu(MenuCommand command) override
    {
        play([&] { game_.menu(command); }, command == MenuCommand::Password);
    }
    void help(HelpButton button) override { play([&] { game_.help(button); }); }
    void creditsTick() override { play([&] { game_.creditsTick(); }); }
    void creditsEnd() override { play([&] { game_.creditsEnd(); }); }
    void closeMain() override { play([&] { game_.closeMain(); }); }
    void closeCredits() override { play([&] { game_.closeCredits(); }); }
    void holdKeys(const std::array<int, 3>& keys) override { play([&] { game_.holdKeys(keys); }); }
    TakeBack undo(int n) override { return takeBack([&] { return game_.undo(n); }, HelpKind::Undo); }
    TakeBack rewind(int n) override { return takeBack([&] { return game_.rewind(n); }, HelpKind::Rewind); }
    // Redoing follows a step taken back, which was help already.
    TakeBack redo(int n) override { return takeBack([&] { return game_.redo(n); }, std::nullopt); }
    const GameState& state() const override { return game_.state(); }
    const Timeline* timeline() const override { return game_.timeline(); }
    WorldHold& worldHold() override { return game_.worldHold(); }

private:
    template <class Deliver>
    void play(Deliver deliver, bool password = false)
    {
        t_.beginEvent();
        try {
            deliver();
        } catch (...) {
            // The depth is given back even when the event fails; otherwise the next event would
            // pass for a nested one and never be settled. Nothing is recorded for the failed
            // event.
            --t_.depth_;
            throw;
        }
        t_.endEvent(password);
    }
    template <class Move>
    TakeBack takeBack(Move move, std::optional<HelpKind> help)
    {
        TakeBack done;
        // Within the event, so that its end notes the counts given back.
        play([&] {
            done = move();
            // A refused step, or one that moved over no events, neither marks help nor changes the
            // counts.
            if (!done.refused && done.events > 0) t_.tookBack(help, done.at);
        });
        return done;
    }

    PlayTracker& t_;
    GameInput& game_;
};

// ---- the tracker ----

PlayTracker::PlayTracker(RecordsBook& book, View& view, RandomSource& random, std::unique_ptr<RunRecorder> runs)
    : book_(book), runs_(std::move(runs)), random_(random), view_(std::make_unique<TrackingView>(*this, view))
{
    if (runs_) view_->inner = &runs_->view();
}

PlayTracker::~PlayTracker() = default;

View& PlayTracker::view() { return *view_; }
RandomSource& PlayTracker::random() { return runs_ ? runs_->random() : random_; }

GameInput& PlayTracker::input(GameInput& game)
{
    game_ = &game;
    // The tracker is outermost: an event goes through it, then the recorder if there is one, then
    // the game.
    input_ = std::make_unique<TrackingInput>(*this, runs_ ? runs_->input(game) : game);
    return *input_;
}

const GameState& PlayTracker::state() const { return game_->state(); }

void PlayTracker::helpUsed(HelpKind kind)
{
    attempt_.help |= static_cast<HelpSet>(kind);
}

void PlayTracker::lastingHelp(HelpKind kind, bool on)
{
    if (on) {
        lasting_ |= static_cast<HelpSet>(kind);
        attempt_.help |= static_cast<HelpSet>(kind);
    } else {
        // Turning the help off leaves the mark on the attempt in play; only attempts started later
        // are free of it.
        lasting_ &= ~static_cast<HelpSet>(kind);
    }
}

void PlayTracker::tookBack(std::optional<HelpKind> help, std::size_t at)
{
    if (help) helpUsed(*help);
    // The counts as they stood at that point of the timeline: what was taken
    // back was never played.
    if (const auto it = countsAt_.find(at); it != countsAt_.end()) {
        attempt_.moves = it->second.first;
        attempt_.ticks = it->second.second;
    }
}

void PlayTracker::beginEvent()
{
    // A tick inside an open box must not overwrite what the outer event saw at its start, nor drop
    // its win.
    if (depth_++ > 0) return;
    loadsBefore_ = state().loads;
    levelBefore_ = state().curlevel;
    fileChosen_ = false;
    won_.reset();
}

void PlayTracker::noteBox(const std::string& title, const std::string& text, bool infoIcon)
{
    const GameState& g = state();
    if (infoIcon && title == "Brimvale!" && text == kDeathText) {
        if (attempt_.active) book_.died();
        return;
    }
    const WinForm form = winFormOf(title, text, infoIcon);
    // Only the first win box of an event counts, and only while an attempt is active.
    if (form == WinForm::None || !attempt_.active || won_) return;
    // A copy, because world ticks that run while the box is open go on adding to attempt_.
    won_ = attempt_;
    winLine_ = messageLine(title, text, infoIcon);
    wonLevel_ = g.curlevel;
    wonLevelName_ = g.levelrows[g.curlevel].name;
    wonSet_ = g.levelfile;
}

void PlayTracker::endEvent(bool password)
{
    // A nested event leaves the win and any level load for the outer event to settle.
    if (--depth_ > 0) return;
    const GameState& g = state();
    bool noted = false;
    // A win is a win when the game went on as a win does: to the next level,
    // to its end, or to the credits (a level's own message may read the same).
    if (won_) {
        // After a win on level 4, a load that leads to level 5 confirms it; a load that stays on
        // level 4 does not.
        const bool confirmed = g.ended || g.windows.credits.shown ||
                               (g.loads != loadsBefore_ && g.curlevel == wonLevel_ + 1);
        if (confirmed) {
            const Attempt won = *won_;
            attempt_ = won;  // bestRun() reads the attempt as it was won
            // The win is settled before the new level's attempt starts below, because startAttempt
            // clears attempt_ and the recorded events that bestRun() needs. The run is passed as a
            // call, so that nothing is replayed until the book asks for it.
            lastWin_ = book_.won(won.moves, won.ticks, won.help, [this] { return bestRun(); });
            // Until the next attempt starts, boxes count as neither deaths nor wins.
            attempt_.active = false;
            noted = true;
        }
        won_.reset();
    }
    if (g.loads != loadsBefore_ && !g.ended && g.numlevels > 0) {
        bool setRead = false;
        // The book learns of the opened set before startAttempt asks it for the current one. If
        // the file cannot be read again, the set becomes unknown.
        if (fileChosen_) {
            const FileBytes file = readFile(g.levelfile);
            std::vector<std::string> levels;
            for (int level = 1; level <= g.numlevels; ++level) levels.push_back(levelDigest(g.levelrows[level]));
            if (file.problem == LevelSetRead::Problem::None) book_.setOpened(g.levelfile, setDigest(file.bytes), levels);
            else book_.setUnknown();
            setRead = true;
        }
        if (heldBack_) heldStart_ = true;
        else startAttempt(setRead || password || g.curlevel != levelBefore_);
        noted = !heldBack_;
    }
    // Noted after any new attempt has begun, so that its starting point holds zero counts. Playing
    // on from a step taken back replaces the counts of the points passed again.
    if (const Timeline* line = game_->timeline(); line && !g.ended)
        countsAt_.insert_or_assign(line->at(), std::make_pair(attempt_.moves, attempt_.ticks));
    if (noted && changed) changed();
    if (afterEvent) afterEvent();
}

void PlayTracker::holdBack(bool on)
{
    heldBack_ = on;
    if (on) {
        // Only loads that come after this call are remembered.
        heldStart_ = false;
        return;
    }
    // However many levels were loaded meanwhile, one attempt starts, on the level now in play;
    // without a load the old attempt goes on.
    if (!heldStart_ || state().ended || state().numlevels == 0) return;
    heldStart_ = false;
    startAttempt(true);
    if (changed) changed();
}

void PlayTracker::startAttempt(bool entered)
{
    const GameState& g = state();
    // A new level's timeline begins anew; a restart goes on along the same.
    if (entered) countsAt_.clear();
    book_.levelStarted(g.curlevel, g.levelrows[g.curlevel].name, g.keys, entered);
    const SetRecord* set = book_.currentSet();
    attempt_ = Attempt{};
    // Without a current set, or with a level number outside its list, the attempt stays inactive
    // and its deaths and wins are not recorded.
    attempt_.active = set && g.curlevel >= 1 && g.curlevel <= static_cast<int>(set->levels.size());
    if (attempt_.active) attempt_.levelDigest = set->levels[static_cast<std::size_t>(g.curlevel - 1)];
    // A help that is still on marks the new attempt from its start.
    attempt_.help = lasting_;
    attempt_.keys = g.keys;
    if (runs_) runs_->startAfresh();
}

std::string PlayTracker::bestRun() const
{
    const GameState& g = state();
    const std::string& name = wonLevelName_;
    // Reached as a proof reaches it: by its name in the password box.
    if (name.find_first_of("\r\n") != std::string::npos) return {};
    // The password box leads to the first level of a name: a win on level 7 whose name level 3
    // also has gets no run.
    for (int level = 1; level < wonLevel_; ++level)
        if (g.levelrows[level].name == name) return {};
    if (!runs_) return {};
    return runs_->run({g, attempt_, wonLevel_, name, wonSet_, winLine_});
}

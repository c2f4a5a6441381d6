// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "web/hints/web_hints.h"

#include <algorithm>

#include "game/game_input.h"
#include "play/game_state.h"
#include "web/view/event_queue.h"
#include "web/view/web_view.h"

namespace {

// The browser's memory is the game's too: the search gets a part of it.
constexpr std::size_t kHintMemory = std::size_t{96} << 20;
// Serves both the pace set for the solver and the tick sent with the preview.
constexpr int kTickMs = 75;

std::string moveWords(Move m)
{
    switch (m) {
    case Move::Left: return "left";
    case Move::Right: return "right";
    case Move::Up: return "up";
    case Move::Down: return "down";
    case Move::Space: return "fire (Space)";
    case Move::Enter: return "set off a bomb (Enter)";
    case Move::Wait: break;
    }
    return "wait";
}

std::string toTheWin(std::size_t moves)
{
    return moves == 1 ? "1 move to the win." : std::to_string(moves) + " moves to the win.";
}

JsonArray picturesOf(const Board& b)
{
    JsonArray pictures;
    for (int cell = 0; cell < kGridCells; ++cell) pictures << displayPicture(b, cell);
    return pictures;
}

}  // namespace

// The callback holds `events` by reference, so the queue must outlive the searches. It only posts
// HintReady; the answer is handled later, through deliver.
WebHints::WebHints(WebView& view, EventQueue& events)
    : view_(view), searches_([&events] { events.post(PageEvent{EventKind::HintReady, 0, {}}); })
{
}

// Drops all that belonged to the previous game. With seen_ empty, the next look takes whatever it
// finds for another level. The game is kept as a bare pointer and must stay alive while look or
// ask can run.
void WebHints::drive(GameInput& game)
{
    game_ = &game;
    searches_.cancel();
    seen_.reset();
    route_.reset();
    off_.clear();
    shown_ = false;
    ladder_.playerMoved();
}

void WebHints::deliver(const PageEvent& event)
{
    if (event.kind == EventKind::Hint) ask();
    if (event.kind == EventKind::HintReady) searches_.deliver();
}

void WebHints::look(bool input)
{
    if (!game_) return;
    const std::optional<HintPosition> now = hintPositionOf(game_->state());
    if (!now) {
        // Leaving a playable position puts the hint away once; while there is still none, later
        // calls find seen_ empty and do nothing more.
        if (seen_) {
            searches_.cancel();
            route_.reset();
            clear();
        }
        seen_.reset();
        return;
    }
    const bool otherLevel = !seen_ || seen_->setPath != now->setPath || seen_->level != now->level ||
                            seen_->stored.layer != now->stored.layer;
    // The load count catches a restart that leads back to an identical position.
    const bool loaded = otherLevel || game_->state().loads != seenLoads_;
    // `loaded` is true whenever seen_ is empty, so the dereference is reached only with a
    // position. A change without input, such as an enemy's step, leaves the hint up.
    const bool moved = loaded || (input && !samePosition(seen_->position, now->position));
    seenLoads_ = game_->state().loads;
    seen_ = now;
    // Only another level drops the route. After a move or a restart it stays, so ask can match the
    // new position against it without a search.
    if (otherLevel) {
        off_.clear();
        route_.reset();
    }
    if (!moved) return;
    // A hint for where the player was is wanted no longer.
    ladder_.playerMoved();
    searches_.cancel();
    clear();
}

void WebHints::ask()
{
    // Brings seen_ up to date first, since both the route match and a new search start from it.
    look(false);
    if (!seen_) return;
    if (!off_.empty()) {
        say("No hints on this level: " + off_);
        return;
    }
    wanted_ = ladder_.ask();
    // A position still on the route found last is answered at once, from the first step not yet
    // made.
    if (const std::optional<std::size_t> made = movesMadeAlong(route_, seen_->position)) {
        show(wanted_, *made);
        return;
    }
    // One search at a time: its answer shows at the grade asked for last.
    if (searches_.busy()) return;
    say("Looking for a hint...");
    HintLimits limits;
    limits.ticksPerMove = hintPace(kTickMs);
    limits.seconds = seconds;
    limits.memoryBytes = kHintMemory;
    // The position and limits are copied in, because seen_ goes on changing while the search runs
    // on its own thread. The search itself touches no member: it returns a closure that calls
    // found, for searches_.deliver to hand over.
    searches_.run([this, at = *seen_, limits](const std::atomic<bool>& cancel) -> std::function<void()> {
        Hint h = findHintAlone(at, limits, &cancel);
        return [this, h = std::move(h)] { found(h); };
    });
}

void WebHints::found(const Hint& h)
{
    switch (h.outcome) {
    case Hint::Outcome::Found: {
        // Stored before show, which reads route_, and kept for later requests along the same way.
        route_ = h;
        // On a level whose world moves by itself it may have moved on since:
        // the hint is then for the moment it was asked.
        const std::optional<std::size_t> made = seen_ ? movesMadeAlong(h.play, seen_->position) : std::nullopt;
        show(wanted_, made.value_or(0));
        break;
    }
    case Hint::Outcome::Dead:
        say("This level can no longer be won: press Backspace to take moves back, or R to restart");
        break;
    case Hint::Outcome::Off:
        // An empty off_ means that hints are allowed, so a missing reason needs words of its own;
        // otherwise ask would search this level again.
        off_ = h.why.empty() ? "the solver cannot play it" : h.why.english();
        say("No hints on this level: " + off_);
        break;
    case Hint::Outcome::NotFound:
        // Nothing is stored here, so asking again starts a new search. A cancelled one stays
        // silent, as its question no longer stands.
        switch (h.limit) {
        case SearchResult::Limit::Cancelled: break;
        case SearchResult::Limit::Time: say("No hint found in " + std::to_string(static_cast<int>(seconds)) + " s"); break;
        case SearchResult::Limit::Memory:
        case SearchResult::Limit::States: say("No hint found: the search ran out of room"); break;
        case SearchResult::Limit::None:
            if (!h.why.empty()) say("No hint found: " + h.why.english());
            else if (h.randomActors) say("No hint: no way to win was found while the random enemies stand still");
            else say("No hint: no way to win was found at one key a tick; quicker keys may still win");
            break;
        }
        break;
    }
}

// Needs route_ to be set; `made` is the number of its steps already behind the player. With 10
// steps and made = 3, rest is 7: the next move shows step 3 alone, and the whole way steps 3 to 9.
void WebHints::show(HintGrade grade, std::size_t made)
{
    const std::vector<HintStep>& steps = route_->play.steps;
    // Nothing is left to show, and the unsigned subtraction below must not go under zero.
    if (made >= steps.size()) return;
    const std::size_t rest = steps.size() - made;
    const std::size_t count = grade == HintGrade::NextMove ? 1 : grade == HintGrade::NextFew ? std::min<std::size_t>(kFewMoves, rest) : rest;
    JsonArray cells;
    std::string moves;
    for (std::size_t k = made; k < made + count; ++k) {
        cells << (JsonArray() << steps[k].from << steps[k].to);
        moves += (moves.empty() ? "" : ", ") + moveWords(steps[k].move);
    }
    std::string words;
    switch (grade) {
    case HintGrade::NextMove: words = "Hint: " + moves + ". " + toTheWin(rest); break;
    case HintGrade::NextFew:
        words = (count == 1 ? "Hint: " : "Hint: the next " + std::to_string(count) + " moves: ") + moves + ". " +
                toTheWin(rest);
        break;
    case HintGrade::WholeWay:
        words = "The whole way: " + std::to_string(rest) + (rest == 1 ? " move." : " moves.") +
                " Any key stops the preview.";
        break;
    }
    if (route_->ticksPerMove < hintPace(kTickMs)) words += " It needs quick keys: one at every tick.";
    if (route_->randomActors) words += " Random enemies may spoil it.";
    view_.write(JsonArray() << "hint" << (grade == HintGrade::WholeWay ? "path" : "arrows") << cells);
    if (grade == HintGrade::WholeWay) {
        // The preview: the board after every key and tick of the rest of the way.
        JsonArray frames;
        // Frames of steps already made are left out, so that with made = 3 the preview begins with
        // the frames of step 3.
        for (const RouteFrame& frame : route_->play.frames)
            if (frame.step >= made) frames << picturesOf(frame.board);
        view_.write(JsonArray() << "hint-preview" << kTickMs << frames);
    }
    // Also sets shown_, which stands for the arrows and the preview as well as the words, so a
    // later clear removes them.
    say(words);
    // Reported only here, so notes such as a failed search do not count as a hint shown.
    if (hintShown) hintShown();
}

void WebHints::say(const std::string& words)
{
    view_.write(JsonArray() << "hint-note" << words);
    shown_ = true;
}

void WebHints::clear()
{
    // Lets look call this after every move without sending the page needless operations.
    if (!shown_) return;
    view_.write(JsonArray() << "hint-clear");
    shown_ = false;
}

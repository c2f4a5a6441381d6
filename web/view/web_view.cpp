// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "web/view/web_view.h"

#include <utility>

#include "game/game_input.h"
#include "game/timeline.h"
#include "screens/credits_text.h"
#include "screens/help_pages.h"
#include "web/view/page_names.h"

namespace {

// Events that keep coming without a pause still reach the screen this often.
constexpr int kEventsPerBatch = 16;
// The picture a cell is taken to have on the page after "new-game" or "board". showPicture skips a
// cell that already has its picture, so this must agree with what the page draws then.
constexpr int kGrass = 21;

}  // namespace

// The queue is kept by reference and must outlive the view.
WebView::WebView(EventQueue& events, Send send) : events_(events), send_(std::move(send))
{
    shown_.fill(kGrass);
}

void WebView::play(GameInput& game)
{
    play(game, [&game] { return game.start(); });
}

void WebView::play(GameInput& game, const std::function<bool()>& start)
{
    game_ = &game;
    ended_ = false;
    // A new game: the page shows fresh windows, the board all grass.
    shown_.fill(kGrass);
    // An empty string equals no operation's text, so the first batch with a set loaded writes all
    // three again, even if they match the last game's.
    statusShown_.clear();
    takeBackShown_.clear();
    heldShown_.clear();
    ops_ << (JsonArray() << "new-game");
    // start() may already open boxes, which take events from the same queue. If the game ends in
    // it, the loop below does not run.
    if (start()) window(Window::Form1, WindowAction::Show);
    while (!ended_) deliver(next());
    // Cleared before the last batch, which therefore carries the operations already gathered but
    // no new status or extras.
    game_ = nullptr;
    // The page learns of the end at once.
    sendBatch(false);
}

// Dropped events still pass through next(), so they count as taken in the batches sent meanwhile.
PageEvent WebView::waitFor(EventKind kind)
{
    for (;;) {
        PageEvent event = next();
        if (event.kind == kind) return event;
    }
}

PageEvent WebView::next()
{
    std::optional<PageEvent> event = events_.tryTake();
    if (!event) {
        // Sent before the thread sleeps in take(); otherwise the page would not see the last
        // changes until another event came.
        sendBatch(true);
        event = events_.take();
    } else if (unsent_ >= kEventsPerBatch) {
        // After 16 events without a batch, the 17th call sends one before its own event is
        // counted.
        sendBatch(false);
    }
    // Set after the batches above, so their "taken" names the event before this one, whose effects
    // they hold.
    taken_ = event->seq;
    ++unsent_;
    return std::move(*event);
}

void WebView::sendBatch(bool waiting)
{
    // This and writeExtras add to ops_, so both must run before ops_ is turned into text.
    writeShown();
    // input_ is cleared as it is handed over, so the same input is not reported with two batches.
    if (writeExtras && game_) writeExtras(std::exchange(input_, false));
    // "waiting": the game does nothing more until the page sends an event.
    std::string batch = "{\"taken\":" + std::to_string(taken_) + ",\"waiting\":" + (waiting ? "true" : "false") +
                        ",\"ops\":" + ops_.text() + "}";
    // Emptied before send_ runs, so an operation written during the call would wait for the next
    // batch and not be lost.
    ops_ = JsonArray();
    unsent_ = 0;
    send_(batch);
}

void WebView::writeShown()
{
    // Nothing to show before a set is read.
    if (!game_ || game_->state().numlevels == 0) return;
    const GameState& g = game_->state();
    JsonArray keys;
    for (const int count : g.keys) keys << count;
    writeIfChanged(statusShown_, JsonArray() << "status" << g.curlevel << g.numlevels << keys << g.guns << g.bombs);

    // As the game takes them: with a level in play and the main window taking keys.
    const Timeline* t = game_->timeline();
    // `takes` is false without a timeline, which keeps the next line from calling through a null
    // `t`.
    const bool takes = t && !g.ended && g.windows.form1Visible && g.windows.form1Enabled;
    writeIfChanged(takeBackShown_, JsonArray() << "take-back" << (takes && t->canTakeBack()) << (takes && t->canRedo()));
    writeIfChanged(heldShown_, JsonArray() << "held" << game_->worldHold().heldFor(HoldReason::TakenBack));
}

// `shown` holds the whole text of the operation last written, so a change in any one item sends
// all of it again.
void WebView::writeIfChanged(std::string& shown, const JsonArray& operation)
{
    std::string text = operation.text();
    if (text == shown) return;
    ops_ << operation;
    shown = std::move(text);
}

void WebView::deliver(const PageEvent& event)
{
    if (event.kind == EventKind::Key || event.kind == EventKind::TakeBack || event.kind == EventKind::Menu)
        input_ = true;
    switch (event.kind) {
    case EventKind::Key: game_->key(event.number); break;
    case EventKind::Tick: deliverTick(event); break;
    case EventKind::Menu: game_->menu(static_cast<MenuCommand>(event.number)); break;
    case EventKind::Help: game_->help(static_cast<HelpButton>(event.number)); break;
    case EventKind::CreditsEnd: game_->creditsEnd(); break;
    // Closing the help window matches neither test and does nothing here.
    case EventKind::Close:
        if (event.number == static_cast<int>(Window::Form1)) game_->closeMain();
        if (event.number == static_cast<int>(Window::Credits)) game_->closeCredits();
        break;
    case EventKind::TakeBack:
        switch (static_cast<TakeBackKind>(event.number)) {
        case TakeBackKind::Undo: game_->undo(1); break;
        case TakeBackKind::Rewind: game_->rewind(1); break;
        case TakeBackKind::Redo: game_->redo(1); break;
        }
        break;
    case EventKind::GoOn: game_->worldHold().keyPressed(); break;
    case EventKind::StorageReady:
    case EventKind::LevelList:
    case EventKind::PlayLevel:
    case EventKind::ImportRecords:
    case EventKind::StoreFailed:
    case EventKind::Hint:
    case EventKind::HintReady:
        if (deliverExtra) deliverExtra(event);
        break;
    case EventKind::Answer:   // for a box that is closed already
    case EventKind::Restart:  // the game is still on
        break;
    }
}

void WebView::deliverTick(const PageEvent& event)
{
    // A held world (after a move taken back, say) drops the ticks.
    const bool held = game_->worldHold().held();
    switch (static_cast<Timer>(event.number)) {
    case Timer::EnemyCounter:
        if (!held) game_->worldTick();
        break;
    case Timer::HoldSwitch:
        if (!held) game_->holdTick();
        break;
    // The credits go on even while the world is held.
    case Timer::CredTimer: game_->creditsTick(); break;
    }
}

std::string WebView::waitForAnswer(int box)
{
    // The box appears now, with everything drawn before it.
    sendBatch(true);
    for (;;) {
        PageEvent event = next();
        // An answer for another box is passed over: while box 3 waits, a late answer to box 2 is
        // dropped.
        if (event.kind == EventKind::Answer && event.number == box) return std::move(event.text);
        // A modal box keeps the player's keys, menus and buttons from every
        // window; only the timers go on.
        if (event.kind == EventKind::Tick) deliverTick(event);
        // Nor do the hints wait: a search that finished inside a box is carried out.
        if ((event.kind == EventKind::StoreFailed || event.kind == EventKind::HintReady) && deliverExtra)
            deliverExtra(event);
        // A tick may have ended the game. The caller then gets an empty text, which it cannot tell
        // from an empty answer.
        if (ended_) return {};
    }
}

void WebView::showPicture(int cell, int pic)
{
    // Drawing picture 3 twice in cell 7 writes one operation; a cell outside the grid writes none.
    if (cell < 0 || cell >= kGridCells || shown_[cell] == pic) return;
    shown_[cell] = pic;
    ops_ << (JsonArray() << "p" << cell << pic);
}

void WebView::resetBoard()
{
    // Must go together with the operation, or showPicture would compare with pictures the page no
    // longer has.
    shown_.fill(kGrass);
    ops_ << (JsonArray() << "board");
}

void WebView::setCaption(const std::string& text)
{
    ops_ << (JsonArray() << "caption" << text);
}

void WebView::setIcon()
{
    ops_ << (JsonArray() << "icon");
}

void WebView::messageBox(const Message& title, const Message& text, bool infoIcon)
{
    const int box = newBox();
    ops_ << (JsonArray() << "message" << box << title.english() << text.english() << infoIcon);
    waitForAnswer(box);
}

std::string WebView::inputBox(const Message& title, const Message& prompt)
{
    // The prepared answer is used up here, so it serves one box; no operation is written and no
    // box number taken.
    if (inputAnswer_) return *std::exchange(inputAnswer_, std::nullopt);
    const int box = newBox();
    ops_ << (JsonArray() << "input" << box << title.english() << prompt.english());
    return waitForAnswer(box);
}

std::string WebView::fileDialog(const std::string& filter)
{
    if (fileAnswer_) return *std::exchange(fileAnswer_, std::nullopt);
    const int box = newBox();
    ops_ << (JsonArray() << "file" << box << filter);
    return waitForAnswer(box);
}

void WebView::setTimer(Timer timer, bool running)
{
    ops_ << (JsonArray() << "timer" << timerName(timer) << running);
}

void WebView::window(Window window, WindowAction action)
{
    // The credits' lines go ahead of the window operation, so the page has them when it shows the
    // window.
    if (window == Window::Credits && action == WindowAction::Show) {
        JsonArray lines;
        for (int k = 0; k < kCreditLines; ++k) lines << (JsonArray() << creditLine(k) << creditLineStartTop(k));
        ops_ << (JsonArray() << "credits-text" << lines << kCreditsClosing);
    }
    ops_ << (JsonArray() << "window" << windowName(window) << actionName(action));
}

void WebView::helpPage(int page, bool prevEnabled, bool nextEnabled)
{
    JsonArray rows;
    for (int row = 0; row < kHelpRows; ++row) {
        const HelpRow& help = helpRow(page, row);
        // Rows without a caption are left out, so the page may get fewer than kHelpRows.
        if (help.caption) rows << (JsonArray() << help.picture << help.caption);
    }
    ops_ << (JsonArray() << "help" << page << prevEnabled << nextEnabled << rows);
}

void WebView::creditsRisen(int risen)
{
    ops_ << (JsonArray() << "risen" << risen);
}

void WebView::creditsFinished()
{
    ops_ << (JsonArray() << "finished");
}

// Only marks the end: the loops in play() and waitForAnswer() stop once the event in hand is dealt
// with.
void WebView::endGame()
{
    ended_ = true;
    ops_ << (JsonArray() << "ended");
}

void WebView::soundCue(Cue cue)
{
    // The cue travels as its enum value, so renumbering Cue changes what the page receives.
    ops_ << (JsonArray() << "cue" << static_cast<int>(cue));
}

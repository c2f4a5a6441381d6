// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "game/timeline_replay.h"

#include <vector>

#include "game/game_events.h"
#include "play/null_view.h"

namespace {

// Plays recorded events on a `Game` of its own, whose state can be read between them. One `Seams`
// object is both that game's view and its random source, and it points back at the game, so a box
// opened in the middle of an event sends the events recorded in it through `deliver` again. Draws
// and answers are taken from the outermost event by cursors its nested events share, while boxes
// are counted separately for each nested event.
void deliver(Game& game, const PlayedEvent& e)
{
    switch (e.kind) {
    case PlayKind::Key: game.key(e.value); break;
    case PlayKind::WorldTick: game.worldTick(); break;
    case PlayKind::HoldTick: game.holdTick(); break;
    case PlayKind::Menu: game.menu(static_cast<MenuCommand>(e.value)); break;
    }
}

}  // namespace

// The view and the random source of the replay's game: they give an event
// what it got when it was played, in the same order.
class TimelineReplay::Seams : public NullView, public RandomSource {
public:
    Game* game = nullptr;

    void begin(const PlayedEvent& e)
    {
        root_ = &e;
        draws_ = 0;
        answers_ = 0;
        // Replaces the whole stack, so no entry of an earlier event stays below this one.
        open_.assign(1, {&e, 0});
    }

    // Each box that opens runs the events that ran in it then.
    void messageBox(const Message&, const Message&, bool) override { runBox(); }
    std::string inputBox(const Message&, const Message&) override
    {
        // The inner events go first: an input box nested in this one took its answer earlier, so
        // it stands earlier in the list.
        runBox();
        return answers_ < root_->answers.size() ? root_->answers[answers_++] : std::string();
    }

    double draw() override { return draws_ < root_->draws.size() ? root_->draws[draws_++] : 0.0; }
    void reseed() override {}
    void saveState(Bytes&) const override {}
    const std::uint8_t* restoreState(const std::uint8_t* data) override { return data; }
    std::uint64_t stateStamp() const override { return 0; }

private:
    struct Open {
        const PlayedEvent* event;
        std::size_t nextBox;
    };

    void runBox()
    {
        if (open_.empty()) return;
        Open& top = open_.back();
        if (top.nextBox >= top.event->boxes.size()) return;
        // Step `nextBox` before the loop: the push below may reallocate `open_` and leave `top`
        // dangling. `box` stays good, as it lies in the recorded event.
        const std::vector<PlayedEvent>& box = top.event->boxes[top.nextBox++];
        for (const PlayedEvent& inner : box) {
            open_.push_back({&inner, 0});
            deliver(*game, inner);
            open_.pop_back();
        }
    }

    const PlayedEvent* root_ = nullptr;
    std::size_t draws_ = 0;
    std::size_t answers_ = 0;
    std::vector<Open> open_;
};

// The game holds references to the seams, so `seams_` is declared first: built before the game,
// destroyed after it.
TimelineReplay::TimelineReplay(const GameState& live)
    : seams_(std::make_unique<Seams>()), game_(std::make_unique<Game>(*seams_, *seams_, KeepTimeline::No))
{
    seams_->game = game_.get();
    GameState& g = game_->state();
    g.levelfile = live.levelfile;
    g.levelfileShown = live.levelfileShown;
    g.levelrows = live.levelrows;
    g.numlevels = live.numlevels;
    g.curlevel = live.curlevel;
    g.present = live.present;
    g.windows.form1Visible = true;
    g.windows.form1Enabled = true;
    g.windows.caption = live.windows.caption;
}

TimelineReplay::~TimelineReplay() = default;

const GameState& TimelineReplay::state() const { return game_->state(); }

void TimelineReplay::place(const Board& board, const PlayValues& values, bool frozen, bool dead, bool worldOn,
                           bool holdOn)
{
    GameState& g = game_->state();
    g.placeBoard(board);
    // Values pair with `kPlayValues` by index, so both must keep one order.
    for (std::size_t k = 0; k < values.size(); ++k) kPlayValues[k].set(g, values[k]);
    g.frozen = frozen;
    g.dead = dead;
    g.windows.enemyCounterOn = worldOn;
    g.windows.holdSwitchOn = holdOn;
}

void TimelineReplay::play(const PlayedEvent& event)
{
    seams_->begin(event);
    deliver(*game_, event);
}

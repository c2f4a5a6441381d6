// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The web view with the game behind it and a page played by the test: the
// page answers boxes and posts ticks, keys and menu commands as a player's
// page would, from inside the batches the game sends it.
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_events.h"
#include "page_double.h"

namespace {

// The page, with a game behind the view whose random draws are all 0.
struct Page : PageDouble {
    ScriptRandom random;
    Game game{view, random};

    Page() { random.fill(0); }
};

}  // namespace

TEST(WebView, StartUpDialogThenTheLevelThenTheEnd)
{
    ScratchDir dir;
    const std::string set = dir.write("set.txt", level({}).record());
    Page page;
    page.react = [&](const Batch& b) {
        if (int box = b.box("file")) page.post("answer", set, box);
        if (b.has("[\"window\",\"main\",\"show\"]")) page.post("close", "main");
    };
    page.view.play(page.game);

    ASSERT_GE(page.batches.size(), 3u);
    const Batch& first = page.batches[0];
    EXPECT_TRUE(first.has("[\"new-game\"]"));
    EXPECT_TRUE(first.has("[\"file\",1,\"Text files (*.txt)|*.txt|All files|*.*\"]"));
    EXPECT_TRUE(first.has("\"waiting\":true"));
    const int shown = page.first("[\"window\",\"main\",\"show\"]");
    ASSERT_GT(shown, 0);
    const Batch& load = page.batches[shown];
    EXPECT_TRUE(load.has("[\"caption\",\"Level\"]"));
    EXPECT_TRUE(load.has("[\"timer\",\"world\",true]"));
    // Only cells that are not grass are drawn: the start square here.
    EXPECT_TRUE(load.has("[\"p\"," + std::to_string(kStart) + ",16]"));
    EXPECT_FALSE(load.has(",21]"));
    EXPECT_TRUE(page.batches.back().has("[\"ended\"]"));
    EXPECT_TRUE(page.game.state().ended);
}

TEST(WebView, CancellingTheStartUpDialogEndsTheGameAndRestartAsksAgain)
{
    Page page;
    page.react = [&](const Batch& b) {
        if (int box = b.box("file")) page.post("answer", "", box);
    };
    page.view.play(page.game);
    EXPECT_TRUE(page.batches.back().has("[\"ended\"]"));
    EXPECT_EQ(page.first("[\"window\",\"main\""), -1);

    // Events after the end wait for a restart; they do nothing.
    bool posted = false;
    page.react = [&](const Batch&) {
        if (std::exchange(posted, true)) return;
        page.post("key", "ArrowRight");
        page.post("tick", "world");
        page.post("restart");
    };
    page.view.waitFor(EventKind::Restart);
    EXPECT_EQ(page.events.tryTake(), std::nullopt);
}

TEST(WebView, ABoxRunsTicksButHoldsBackKeysAndMenus)
{
    ScratchDir dir;
    // A rock falls one row per world tick down an empty column.
    const int rock = 2 * kSide + 10;
    const std::string set = dir.write("set.txt", level({{rock, "88"}}).record());
    Page page;
    int box = 0;
    long tickInBox = 0;
    long answered = 0;
    int fell = -1;
    page.react = [&](const Batch& b) {
        if (int file = b.box("file")) page.post("answer", set, file);
        if (b.has("[\"window\",\"main\",\"show\"]")) page.post("menu", "about");
        if (int opened = b.box("message")) {
            box = opened;
            page.post("key", "ArrowRight");
            page.post("menu", "how-to-play");
            tickInBox = page.post("tick", "world");
        } else if (tickInBox && !answered && b.taken() == tickInBox) {
            // The rock's move reaches the page while the box is still open.
            if (b.has("[\"p\"," + std::to_string(rock + kSide) + ",88]")) fell = b.taken();
            answered = page.post("answer", "", box);
        } else if (answered && b.taken() == answered) {
            page.post("close", "main");
        }
    };
    page.view.play(page.game);

    const GameState& g = page.game.state();
    EXPECT_TRUE(g.board().lv1[kStart] == "16") << "the key inside the box moved the player";
    EXPECT_FALSE(g.windows.help.visible) << "the menu command inside the box opened the help";
    EXPECT_TRUE(g.board().lv1[rock + kSide] == "88") << "the tick inside the box did not run";
    EXPECT_EQ(fell, tickInBox);
    EXPECT_TRUE(g.ended);
}

TEST(WebView, TheStatusBarHearsOfEachChangeOnce)
{
    ScratchDir dir;
    // A blue key and a gun to the right of the start, then the second level.
    const std::string set = dir.write("set.txt", levelSetText({level({{kStart + 1, "92"}, {kStart + 2, "85"}}),
                                                               level({})}));
    Page page;
    int step = 0;
    page.react = [&](const Batch& b) {
        if (int file = b.box("file")) page.post("answer", set, file);
        if (b.has("\"waiting\":true") && page.first("[\"window\",\"main\",\"show\"]") >= 0) {
            if (step < 3) page.post("key", "ArrowRight");
            else page.post("close", "main");
            ++step;
        }
    };
    page.view.play(page.game);

    std::vector<std::string> statuses;
    for (const Batch& b : page.batches) {
        std::smatch m;
        if (std::regex_search(b.text, m, std::regex("\\[\"status\",[^\\]]*\\][^\\]]*\\]"))) statuses.push_back(m[0]);
    }
    // The third step changes nothing held: no status is sent for it.
    EXPECT_EQ(statuses, (std::vector<std::string>{"[\"status\",1,2,[0,0,0],0,0]", "[\"status\",1,2,[1,0,0],0,0]",
                                                  "[\"status\",1,2,[1,0,0],1,0]"}));
}

TEST(WebView, AMoveTakenBackHoldsTheWorldUntilAKey)
{
    ScratchDir dir;
    const int rock = 2 * kSide + 10;  // falls one row per world tick
    const std::string set = dir.write("set.txt", level({{rock, "88"}}).record());
    Page page;
    std::vector<std::pair<std::string, std::string>> steps = {
        {"key", "ArrowRight"}, {"take-back", "undo"}, {"tick", "world"}, {"go-on", ""}, {"tick", "world"}};
    std::size_t next = 0;
    std::vector<std::string> rockAt;  // after each step: is the rock still at the top?
    page.react = [&](const Batch& b) {
        if (int file = b.box("file")) page.post("answer", set, file);
        if (!b.has("\"waiting\":true") || page.first("[\"window\",\"main\",\"show\"]") < 0) return;
        if (next > 0) rockAt.push_back(page.game.state().board().lv1[rock] == "88" ? "top" : "fallen");
        if (next < steps.size()) {
            page.post(steps[next].first, steps[next].second);
            ++next;
        } else {
            page.post("close", "main");
        }
    };
    page.view.play(page.game);

    EXPECT_EQ(rockAt, (std::vector<std::string>{"top", "top", "top", "top", "fallen"}));
    const int undone = page.first("[\"held\",true]");
    ASSERT_GT(undone, 0);
    EXPECT_TRUE(page.batches[static_cast<std::size_t>(undone)].has("[\"take-back\",false,true]"));
    EXPECT_GT(page.first("[\"held\",false]", static_cast<std::size_t>(undone)), undone) << "the key let the world go on";
    EXPECT_TRUE(page.game.state().board().lv1[kStart] == "16") << "the undo put the character back";
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "tests/fuzz/timeline_oracle.h"

#include <array>
#include <fstream>
#include <vector>

#include "game/game_events.h"
#include "play/null_view.h"
#include "play/position_codec.h"
#include "play/splitmix64.h"
#include "replay/script_language.h"
#include "replay/script_random.h"

namespace {

// One event of the stream that is not a move taken back, with what its
// boxes get: the answer of a password box, and for each box it opens, in
// the order they open, the ticks that run while it is open (world ticks
// true, hold-switch ticks false).
struct Planned {
    ScriptEvent event;
    std::string answer;
    std::vector<std::vector<bool>> boxes;
};

// The view of both games: it shows nothing, keeps the pictures, and runs in
// each box the ticks the event in play planned for it.
class OracleView : public NullView {
public:
    GameInput* game = nullptr;
    std::string path;
    Planned playing;
    std::size_t nextBox = 0;
    std::array<int, kGridCells> pictures{};

    void showPicture(int cell, int pic) override { pictures[static_cast<std::size_t>(cell)] = pic; }
    void resetBoard() override { pictures.fill(21); }
    void messageBox(const Message&, const Message&, bool) override { runBox(); }
    std::string inputBox(const Message&, const Message&) override
    {
        runBox();
        return playing.answer;
    }
    // The set once; a set the game will not play is not offered again.
    std::string fileDialog(const std::string&) override { return asked++ == 0 ? path : std::string(); }
    int asked = 0;

private:
    void runBox()
    {
        if (nextBox >= playing.boxes.size()) return;
        const std::vector<bool> ticks = playing.boxes[nextBox++];
        for (const bool world : ticks) {
            if (game->state().ended) return;
            if (world) game->worldTick();
            else game->holdTick();
        }
    }
};

// A source as the clock's is, with a new seed at every level load, so that
// what it draws after a death or a restart does not follow from what it drew
// before; the new seed comes from the old, so that the direct run meets the
// same draws.
class ReseededRandom : public SplitMixSource {
public:
    explicit ReseededRandom(std::uint64_t seed) : SplitMixSource(seed) {}
    void reseed() override { engine_ = SplitMix64(SplitMix64(engine_.state()).next()); }
};

// The two games' source: a script's seed (whose stamp counts its changes),
// or, for odd seeds, one reseeded as the clock's is.
struct OracleRandom {
    ScriptRandom script;
    ReseededRandom reseeded;
    RandomSource& source;

    explicit OracleRandom(std::uint64_t seed) : reseeded(seed), source(seed % 2 ? static_cast<RandomSource&>(reseeded) : script)
    {
        script.seed(seed);
    }
};

struct OracleGame {
    OracleView view;
    OracleRandom random;
    Game game{view, random.source};

    OracleGame(const std::string& path, std::uint64_t seed, KeyFrameSpacing spacing = {}) : random(seed)
    {
        view.game = &game;
        view.path = path;
        game.keyFrameSpacing = spacing;
        game.start();
    }
    void play(const Planned& p)
    {
        view.playing = p;
        view.nextBox = 0;
        deliver(game, p.event);
        view.playing = {};
    }
    // Everything a position holds, as text: the state line, the rows, every
    // play value and the random source's state.
    std::string whole() const
    {
        const GameState& g = game.state();
        std::string out = stateLine(g, random.script.queued());
        for (int row = 0; row < kSide; ++row) out += "\n" + rowText(g, row, 0) + " " + rowText(g, row, 1);
        for (const int v : PositionCodec::valuesOf(g)) out += " " + std::to_string(v);
        Bytes state;
        random.source.saveState(state);
        out += "\nrandom";
        for (const std::uint8_t b : state) out += " " + std::to_string(b);
        return out;
    }
};

using Kind = ScriptEvent::Kind;

// The next event of the stream: most are events of play, some take moves
// back or redo them.
Planned nextEvent(ByteSource& bytes, const GameState& g)
{
    Planned p;
    ScriptEvent& e = p.event;
    const std::uint8_t b = bytes.next();
    if (b < 40) e = {Kind::Key, kKeyLeft + b % 4};
    else if (b < 44) e = {Kind::Key, kKeyR};
    else if (b < 50) e = {Kind::Key, kKeySpace};
    else if (b < 56) e = {Kind::Key, kKeyEnter};
    else if (b < 58) e = {Kind::Key, bytes.next()};
    else if (b < 120) e = {Kind::Tick};
    else if (b < 160) e = {Kind::Hold};
    else if (b < 166) e = {Kind::Menu, 1, MenuCommand::Reset};
    else if (b < 170) {
        e = {Kind::Menu, 1, MenuCommand::Password};
        const std::uint8_t a = bytes.next();
        p.answer = a < 128 && g.numlevels > 0 ? g.levelrows[1 + a % g.numlevels].name : "no such level";
    } else if (b < 172) e = {Kind::Menu, 1, MenuCommand::About};
    else if (b < 192) e = {Kind::Undo, 1 + bytes.next() % 3};
    else if (b < 214) e = {Kind::Rewind, 1 + bytes.next() % 16};
    else if (b < 232) e = {Kind::Redo, 1 + bytes.next() % 4};
    else e = {Kind::Tick};
    if (!takesBack(e))
        for (int box = bytes.next() % 4; box > 0; --box) {
            std::vector<bool> ticks;
            for (int k = bytes.next() % 5; k > 0; --k) ticks.push_back(bytes.next() & 1);
            p.boxes.push_back(ticks);
        }
    return p;
}

// The timeline as the oracle keeps it, in events: what undo, rewind and redo
// must do, worked out apart from the game's own timeline.
struct Model {
    std::vector<Planned> done;     // played for good: earlier levels
    std::vector<Planned> entries;  // the level in play's events
    std::vector<bool> stops;       // each a key press, or ended in a death
    std::size_t at = 0;
    std::vector<std::size_t> redo;

    // Where a move back or forward goes from `at`, and the redo steps it leaves.
    std::size_t target(const ScriptEvent& e)
    {
        std::size_t to = at;
        for (int k = 0; k < e.value; ++k) {
            if (e.kind == Kind::Undo && to > 0) {
                redo.push_back(to);
                --to;
                while (to > 0 && !stops[to]) --to;
            } else if (e.kind == Kind::Rewind && to > 0) {
                redo.push_back(to);
                --to;
            } else if (e.kind == Kind::Redo && !redo.empty()) {
                to = redo.back();
                redo.pop_back();
            }
        }
        return to;
    }
    void played(const Planned& p, bool stop)
    {
        entries.resize(at);
        stops.resize(at);
        entries.push_back(p);
        stops.push_back(stop);
        ++at;
        redo.clear();
    }
    // A new level: what stands of this one is played for good.
    void newTimeline()
    {
        done.insert(done.end(), entries.begin(), entries.begin() + static_cast<long>(at));
        entries.clear();
        stops.clear();
        at = 0;
        redo.clear();
    }
};

bool takesKeys(const GameState& g) { return !g.ended && g.windows.form1Visible && g.windows.form1Enabled; }

}  // namespace

std::string checkTimeline(const std::string& path, ByteSource& bytes, int events)
{
    const std::uint64_t seed = bytes.next() * 65536ull + bytes.next() * 256ull + bytes.next();
    // Key frames a few events apart, so that moves back cross many of them
    // and land on every event between; or as far apart as in play, so that
    // moves back play many events again.
    const KeyFrameSpacing spacing = seed / 2 % 2 ? KeyFrameSpacing{} : KeyFrameSpacing{1 + seed % 13, 16 + seed % 200};
    OracleGame a(path, seed, spacing);
    Model m;
    for (int k = 0; k < events && !a.game.state().ended && !bytes.exhausted(); ++k) {
        const GameState& g = a.game.state();
        const Planned p = nextEvent(bytes, g);
        if (takesBack(p.event)) {
            const bool refused = !a.game.timeline() || !takesKeys(g);
            const std::size_t to = refused ? m.at : m.target(p.event);
            const TakeBack done = deliver(a.game, p.event);
            if (done.refused != refused)
                return "event " + std::to_string(k) + ": " + eventText(p.event) + " was " +
                       (done.refused ? "refused" : "taken") + " where the oracle " + (refused ? "refuses" : "takes") +
                       " it";
            if (refused) continue;
            m.at = to;
            if (a.game.timeline()->at() != m.at)
                return "event " + std::to_string(k) + ": " + eventText(p.event) + " went to " +
                       std::to_string(a.game.timeline()->at()) + " where the oracle goes to " + std::to_string(m.at);
            continue;
        }
        const unsigned long loads = g.loads;
        const unsigned long deaths = g.history.deaths;
        const bool credits = g.windows.credits.shown;
        const bool hadTimeline = a.game.timeline() != nullptr;
        const std::size_t sizeBefore = hadTimeline ? a.game.timeline()->size() : 0;
        const std::size_t atBefore = hadTimeline ? a.game.timeline()->at() : 0;
        a.play(p);
        const LoadCause last = g.history.lastLoad;
        const bool newLevel =
            (g.loads != loads && (last == LoadCause::Win || last == LoadCause::Password || last == LoadCause::Open)) ||
            g.ended || (g.windows.credits.shown && !credits);
        if (!hadTimeline) continue;
        if (newLevel) {
            m.played(p, false);
            m.newTimeline();
            continue;
        }
        const Timeline& t = *a.game.timeline();
        // An event the game took on the timeline; any other changed nothing.
        if (t.size() == atBefore + 1 && t.at() == atBefore + 1)
            m.played(p, p.event.kind == Kind::Key || g.history.deaths != deaths);
        else if (t.size() != sizeBefore || t.at() != atBefore)
            return "event " + std::to_string(k) + ": " + eventText(p.event) + " left the timeline at " +
                   std::to_string(t.at()) + " of " + std::to_string(t.size());
        if (t.at() != m.at)
            return "event " + std::to_string(k) + ": the timeline is at " + std::to_string(t.at()) +
                   " where the oracle is at " + std::to_string(m.at);
    }

    // The direct run: the events that stand, and nothing taken back.
    OracleGame b(path, seed);
    m.newTimeline();
    for (const Planned& p : m.done) b.play(p);
    const std::string taken = a.whole();
    const std::string direct = b.whole();
    if (taken != direct) return "after moves taken back:\n" + taken + "\nwhere the direct run ends:\n" + direct;
    const GameState& g = a.game.state();
    if (!g.ended && g.windows.form1Visible)
        for (int cell = 0; cell < kGridCells; ++cell)
            if (a.view.pictures[static_cast<std::size_t>(cell)] != displayPicture(g.board(), cell))
                return "cell " + std::to_string(cell) + " shows a picture its codes do not give";
    return {};
}

std::string checkTimelineOnBytes(const std::uint8_t* data, std::size_t size, const std::string& scratchDir)
{
    ByteSource bytes(data, size);
    const std::string path = scratchDir + "/timeline.txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << levelSetFromBytes(bytes);
    return checkTimeline(path, bytes, 1 << 20);
}

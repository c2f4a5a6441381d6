// One world tick on a busy board: every enemy kind, cannons and their
// balls, rocks of each direction, holes of each pattern, ice, sticky and
// anti-enemy floors and a mine, behind a view that draws nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "levels/game_state.h"
#include "world/world_tick.h"

namespace {

class NullView : public View {
public:
    void showPicture(int, int) override {}
    void resetBoard() override {}
    void setCaption(const std::string&) override {}
    void setIcon() override {}
    void messageBox(const std::string&, const std::string&, bool) override {}
    std::string inputBox(const std::string&, const std::string&) override { return {}; }
    std::string fileDialog(const std::string&) override { return {}; }
    void setTimer(Timer, bool) override {}
    void window(Window, WindowAction) override {}
    void helpPage(int, bool, bool) override {}
    void creditsRisen(int) override {}
    void creditsFinished() override {}
    void endGame() override {}
};

// The same sequence of draws on every run.
class SequenceRandom : public RandomSource {
public:
    double draw() override
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }
    void reseed() override {}

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

// The character sits walled in at row 9, column 10, out of every actor's
// reach within one tick, so that no tick ends in a restart.
constexpr const char* kFloor[kSide] = {
    "212121212121212121212121212121", "212121212121212121212121212121", "212121212121212121212121212121",
    "212121212121212121212121212121", "212121212121212121212121212121", "212121212121212121212121212121",
    "212121212121212121212121212121", "212121212121212121212121212121", "212121212121212121212121212121",
    "212121212121212121212121212121", "212121212121212121212121212121", "212121212121212169214721212121",
    "212121214221212121212121212121", "212121444444442121212121212121", "212121212121212121212121212121",
};
constexpr const char* kObjects[kSide] = {
    "010005000005000000000000000200", "000900000900000079000080001000", "880000910000900000890000000004",
    "000081000000820000000000830000", "111111111100000084000000090008", "710000000011008000000000790000",
    "000000000011000000750000000600", "000900000011000010000000000003", "111111111100000000111111000000",
    "000000000000791100111811000000", "007300000011111100111111000900", "000000800000000000000000000000",
    "770000001000000000070000800000", "000009000000000000000000000000", "000000000078000000000000000000",
};

Board busyBoard()
{
    Board b;
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col) {
            const int cell = kSide * row + col;
            b.lv0[cell] = Code::fromText(std::string(kFloor[row]).substr(2 * col, 2));
            b.lv1[cell] = Code::fromText(std::string(kObjects[row]).substr(2 * col, 2));
        }
    return b;
}

void BM_WorldTickBusyBoard(benchmark::State& state)
{
    NullView view;
    SequenceRandom random;
    GameState g(view, random);
    g.present.fill(true);
    g.truckstarted = true;
    const Board start = busyBoard();
    for (auto _ : state) {
        // Every tick starts from the same busy board: nothing has run down.
        g.board = start;
        worldtick(g);
        benchmark::DoNotOptimize(g.board);
    }
}
BENCHMARK(BM_WorldTickBusyBoard);

// The copy of the board that every measured tick above includes.
void BM_BoardCopy(benchmark::State& state)
{
    NullView view;
    SequenceRandom random;
    GameState g(view, random);
    const Board start = busyBoard();
    for (auto _ : state) {
        g.board = start;
        benchmark::DoNotOptimize(g.board);
    }
}
BENCHMARK(BM_BoardCopy);

}  // namespace

BENCHMARK_MAIN();

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Positions as the solver keeps them: every value of the position list and
// every cell of both layers reaches the packed bytes and comes back from
// them, and a position restored into a game with another history plays on
// exactly as the game it was taken from (so no value the rules read is
// missing from play/play_position.h).
#include <gtest/gtest.h>

#include <random>

#include "cell_level.h"
#include "play/position_codec.h"
#include "solver/live_game.h"
#include "test_game.h"

namespace {

LevelChoice ownLevel(int number) { return chooseLevel(BRIMVALE_LEVELSET, std::to_string(number)); }

std::vector<std::uint8_t> packed(const PositionCodec& codec, const LiveGame& game)
{
    std::vector<std::uint8_t> bytes;
    codec.pack(game.state(), CellSet::all(), bytes);
    return bytes;
}

// Puts the position packed in `bytes` into `game`.
void restorePacked(const PositionCodec& codec, const std::vector<std::uint8_t>& bytes, LiveGame& game)
{
    Position p;
    codec.unpack(bytes.data(), p);
    PositionCodec::restore(game.state(), CellSet::all(), p);
}

LiveGame::Outcome play(LiveGame& game, Move m)
{
    const LiveGame::Outcome o = game.press(m);
    return o == LiveGame::Outcome::Playing ? game.tick() : o;
}

// Plays up to `moves` random moves, on through deaths (the level starts
// again), stopping at a win; returns whether it won.
bool wonPlayingRandomly(LiveGame& game, std::mt19937& random, int moves)
{
    for (int k = 0; k < moves; ++k)
        if (play(game, kMoves[random() % kMoves.size()]) == LiveGame::Outcome::Won) return true;
    return false;
}

}  // namespace

TEST(SolverPosition, EveryListedValueAndEveryCellReachesThePackedBytesAndComesBack)
{
    const LevelChoice level = ownLevel(31);
    LiveGame game(level, 1);
    LiveGame other(level, 1);
    const PositionCodec codec(game.state().board());
    const auto start = packed(codec, game);

    for (const PlayValue& v : kPlayValues) {
        const int changed = v.get(game.state()) == 0 ? 1 : 0;
        v.set(game.state(), changed);
        const auto bytes = packed(codec, game);
        EXPECT_NE(bytes, start) << v.name << " does not reach the packed position";
        restorePacked(codec, bytes, other);
        EXPECT_EQ(v.get(other.state()), changed) << v.name << " does not come back";
        restorePacked(codec, start, game);
    }
    for (int layer = 0; layer < 2; ++layer)
        for (int cell = 0; cell < kGridCells; ++cell) {
            const Board& b = game.state().board();
            const Code was = layer == 0 ? b.lv0[cell] : b.lv1[cell];
            const Code now = was == Code("31") ? Code("11") : Code("31");
            if (layer == 0) game.state().setFloor(cell, now);
            else game.state().setObject(cell, now);
            const auto bytes = packed(codec, game);
            EXPECT_NE(bytes, start) << "layer " << layer << " cell " << cell;
            restorePacked(codec, bytes, other);
            const Board& o = other.state().board();
            EXPECT_TRUE((layer == 0 ? o.lv0[cell] : o.lv1[cell]) == now) << "layer " << layer << " cell " << cell;
            restorePacked(codec, start, game);
        }
    // And back: the start restored over the last change.
    restorePacked(codec, start, other);
    EXPECT_EQ(packed(codec, other), start);
}

namespace {

// Plays positions restored into games with other histories on, move for
// move beside the games they were taken from, and fails at the first move
// that differs (its outcome, the boxes it showed, the position it left).
// Returns how many moves were compared.
int compareFutures(const LevelChoice& level, std::mt19937& random)
{
    int compared = 0;
    for (int run = 0; run < 40; ++run) {
        LiveGame a(level, 1);
        LiveGame b(level, 1);
        const PositionCodec codec(a.state().board());
        // Histories of different lengths: b's own values are mostly fresh
        // ones, a's played-in ones, and the other way round.
        const bool longA = run % 2 == 0;
        const auto length = [&](bool isLong) { return static_cast<int>(isLong ? 1 + random() % 40 : random() % 3); };
        if (wonPlayingRandomly(a, random, length(longA)) || wonPlayingRandomly(b, random, length(!longA))) continue;
        restorePacked(codec, packed(codec, a), b);
        for (int k = 0; k < 40; ++k) {
            const Move m = kMoves[random() % kMoves.size()];
            const long boxesA = a.view().boxesShown;
            const long boxesB = b.view().boxesShown;
            const auto oa = play(a, m);
            const auto ob = play(b, m);
            EXPECT_EQ(oa, ob) << "run " << run << " move " << k;
            EXPECT_EQ(a.view().boxesShown - boxesA, b.view().boxesShown - boxesB) << "run " << run << " move " << k;
            // After a death both play the level again from its start.
            if (oa != ob || oa == LiveGame::Outcome::Won) break;
            EXPECT_EQ(packed(codec, a), packed(codec, b)) << "run " << run << " move " << k;
            if (::testing::Test::HasFailure()) return compared;
            ++compared;
        }
    }
    return compared;
}

}  // namespace

// Levels of the own set with trucks, keys and doors, guns and bombs, hold
// switches, falling floors and message squares between them.
class SolverEqualFutures : public ::testing::TestWithParam<int> {};

TEST_P(SolverEqualFutures, ARestoredPositionPlaysOnAsTheGameItWasTakenFrom)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(GetParam()));
    EXPECT_GT(compareFutures(ownLevel(GetParam()), random), 200);
}

INSTANTIATE_TEST_SUITE_P(OwnLevels, SolverEqualFutures, ::testing::Values(8, 19, 21, 22, 23, 26, 31));

// A small room where random play soon reaches every value of a position:
// around the start a key of each colour and its door, a gun, a bomb and a
// message square; a truck in a lane of its own.
TEST(SolverEqualFutures, ARoomOfEveryValuePlaysOnAlike)
{
    const auto at = [](int row, int col) { return row * kSide + col; };
    std::vector<CellCode> room;
    for (int k = 3; k <= 11; ++k)
        for (const int cell : {at(3, k), at(11, k), at(k, 3), at(k, 11)}) room.push_back({cell, "21", "11"});
    for (const CellCode c : std::initializer_list<CellCode>{
             {at(7, 7), "21", "16"},
             {at(7, 6), "21", "92"}, {at(6, 7), "21", "93"}, {at(8, 7), "21", "94"},  // keys
             {at(7, 8), "21", "95"}, {at(6, 8), "21", "96"}, {at(8, 8), "21", "97"},  // their doors
             {at(6, 6), "21", "85"}, {at(8, 6), "21", "86"}, {at(7, 5), "30", "00"},  // gun, bomb, message
             {at(5, 5), "21", "31"}, {at(9, 9), "21", "31"},
             // A truck's lane in the corner: the first call of the truck pass
             // after a load is spent on cell 0, so there a truck waits a tick.
             {at(0, 0), "21", "71"}, {at(0, 2), "21", "11"}, {at(1, 0), "21", "11"}, {at(1, 1), "21", "11"},
             {at(1, 2), "21", "11"}})
        room.push_back(c);
    ScratchDir dir;
    const LevelChoice level = chooseLevel(dir.write("room.txt", cellLevel("Read me once.", "Every value", room).record()), "1");
    std::mt19937 random(14);
    EXPECT_GT(compareFutures(level, random), 1000);
}

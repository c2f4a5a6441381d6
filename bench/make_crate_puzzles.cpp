// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Makes a level set of crate puzzles for the solver's benchmark: rooms of
// walls with goals, each goal a red hold switch, and the exit behind a red
// hold laser in the room's right wall, so that the way out opens only while
// every goal holds a crate. Each puzzle is made backwards: the crates start
// on the goals and the character pulls them away at random, so every puzzle
// can be solved by pushing them back; the floor off the goals stays in one
// piece, so that the character can always walk on to the laser.
//
//   brimvale_make_crate_puzzles COUNT SEED > crate-puzzles.txt
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 15;

struct Puzzle {
    std::array<std::string, kSide * kSide> floor;
    std::array<std::string, kSide * kSide> object;
};

class Maker {
public:
    explicit Maker(unsigned seed) : random_(seed) {}

    // A puzzle, or false when this try came out too easy or in pieces.
    bool make(Puzzle& p)
    {
        rows_ = pick(6, 11);
        cols_ = pick(6, 10);
        const int crates = pick(3, 7);
        const int walls = pick(10, 24);
        open_.assign(kSide * kSide, false);
        for (int r = 1; r <= rows_; ++r)
            for (int c = 1; c <= cols_; ++c) open_[cell(r, c)] = pick(0, 99) >= walls;
        // The laser's cell in the right wall, and the open cell before it.
        gateRow_ = pick(1, rows_);
        open_[cell(gateRow_, cols_)] = true;
        if (!inOnePiece({})) return false;

        std::vector<int> floor;
        for (int k = 0; k < kSide * kSide; ++k)
            if (open_[k] && k != cell(gateRow_, cols_)) floor.push_back(k);
        if (static_cast<int>(floor.size()) < crates * 3 + 4) return false;
        std::shuffle(floor.begin(), floor.end(), random_);
        goals_.assign(floor.begin(), floor.begin() + crates);
        if (!inOnePiece(goals_)) return false;

        // Backwards from the solved room: the character walks, and pulls a
        // crate behind it when one stands at its back.
        std::vector<int> at = goals_;
        int character = floor[static_cast<std::size_t>(crates)];
        const int steps = pick(3000, 10000);
        for (int k = 0; k < steps; ++k) {
            static constexpr int kSteps[] = {1, -1, kSide, -kSide};
            const int d = kSteps[pick(0, 3)];
            const int ahead = character + d;
            if (!open_[ahead] || crateAt(at, ahead) >= 0) continue;
            const int behind = crateAt(at, character - d);
            if (behind >= 0 && pick(0, 3) != 0) at[static_cast<std::size_t>(behind)] = character;
            character = ahead;
        }
        int away = 0;
        for (const int crate : at)
            if (crateAt(goals_, crate) < 0) ++away;
        if (away < crates - 1) return false;

        for (int k = 0; k < kSide * kSide; ++k) {
            p.floor[k] = "21";
            p.object[k] = open_[k] ? "00" : "11";
        }
        // Water round the room's walls, for the look of it.
        for (int k = 0; k < kSide * kSide; ++k)
            if (k / kSide > rows_ + 1 || k % kSide > cols_ + 3) p.object[k] = "13";
        for (const int g : goals_) p.floor[g] = "25";
        for (const int crate : at) p.object[crate] = "31";
        p.object[character] = "16";
        p.object[cell(gateRow_, cols_ + 1)] = "35";
        p.object[cell(gateRow_, cols_ + 2)] = "17";
        return true;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    static int cell(int r, int c) { return r * kSide + c; }
    static int crateAt(const std::vector<int>& at, int c)
    {
        for (std::size_t k = 0; k < at.size(); ++k)
            if (at[k] == c) return static_cast<int>(k);
        return -1;
    }

    // Whether the open cells but `taken` form one piece.
    bool inOnePiece(const std::vector<int>& taken) const
    {
        std::vector<bool> free = open_;
        for (const int t : taken) free[t] = false;
        int first = -1, count = 0;
        for (int k = 0; k < kSide * kSide; ++k)
            if (free[k]) {
                ++count;
                if (first < 0) first = k;
            }
        if (first < 0) return false;
        std::vector<bool> seen(free.size(), false);
        std::deque<int> work{first};
        seen[first] = true;
        int reached = 0;
        while (!work.empty()) {
            const int k = work.front();
            work.pop_front();
            ++reached;
            for (const int d : {1, -1, kSide, -kSide})
                if (free[k + d] && !seen[k + d]) {
                    seen[k + d] = true;
                    work.push_back(k + d);
                }
        }
        // Every goal keeps an open neighbour to step off it to.
        for (const int t : taken) {
            bool side = false;
            for (const int d : {1, -1, kSide, -kSide}) side = side || free[t + d];
            if (!side) return false;
        }
        return reached == count;
    }

    std::mt19937 random_;
    int rows_ = 0, cols_ = 0, gateRow_ = 0;
    std::vector<bool> open_;
    std::vector<int> goals_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: brimvale_make_crate_puzzles COUNT SEED\n");
        return 2;
    }
    const int count = std::atoi(argv[1]);
    Maker maker(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
    for (int made = 0; made < count;) {
        Puzzle p;
        if (!maker.make(p)) continue;
        ++made;
        std::printf("\"\",\"Crates %03d\"\n", made);
        for (const auto* layer : {&p.floor, &p.object})
            for (int r = 0; r < kSide; ++r) {
                for (int c = 0; c < kSide; ++c) std::fputs((*layer)[r * kSide + c].c_str(), stdout);
                std::fputc('\n', stdout);
            }
    }
    return 0;
}

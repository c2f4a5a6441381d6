// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/assignment.h"

#include <vector>

// Adds the rows one at a time, each along a shortest augmenting path, so that after round r the
// first r rows own different columns at the least total. The potentials u and v, numbered from 1,
// turn costs into reduced costs; column 0 is no real column but holds the row being placed, and an
// owner of 0 marks a free column. With rows {1, 2} and {1, 5}, row 1 first takes column 1; row 2
// then claims it and row 1 moves to column 2, for 1 + 2 = 3 rather than 1 + 5 = 6. It needs rows
// <= columns, since each round ends only at a free column.
int leastAssignment(std::span<const int> costs, int rows, int columns, int never)
{
    const auto cost = [&](int row, int col) {
        return costs[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(col)];
    };
    // A search asks for one at every position: the tables are its thread's own, kept.
    thread_local std::vector<long long> u, v, least;
    thread_local std::vector<int> owner, way;
    thread_local std::vector<char> used;
    u.assign(static_cast<std::size_t>(rows) + 1, 0);
    v.assign(static_cast<std::size_t>(columns) + 1, 0);
    owner.assign(static_cast<std::size_t>(columns) + 1, 0);
    way.assign(static_cast<std::size_t>(columns) + 1, 0);
    for (int r = 1; r <= rows; ++r) {
        owner[0] = r;
        int free = 0;
        // Widened before the multiplication, so that never * 4 cannot overflow an int.
        least.assign(static_cast<std::size_t>(columns) + 1, static_cast<long long>(never) * 4);
        used.assign(static_cast<std::size_t>(columns) + 1, 0);
        do {
            used[static_cast<std::size_t>(free)] = 1;
            const int row = owner[static_cast<std::size_t>(free)];
            long long delta = static_cast<long long>(never) * 4;
            int next = 0;
            for (int c = 1; c <= columns; ++c) {
                if (used[static_cast<std::size_t>(c)]) continue;
                const long long here = cost(row - 1, c - 1) - u[static_cast<std::size_t>(row)] - v[static_cast<std::size_t>(c)];
                if (here < least[static_cast<std::size_t>(c)]) {
                    least[static_cast<std::size_t>(c)] = here;
                    way[static_cast<std::size_t>(c)] = free;
                }
                if (least[static_cast<std::size_t>(c)] < delta) {
                    delta = least[static_cast<std::size_t>(c)];
                    next = c;
                }
            }
            // Raising the rows and lowering the columns reached so far by the same delta keeps the
            // reduced costs between them unchanged. Every other column comes delta nearer, so
            // least is lowered to match and need not be worked out again.
            for (int c = 0; c <= columns; ++c) {
                if (used[static_cast<std::size_t>(c)]) {
                    u[static_cast<std::size_t>(owner[static_cast<std::size_t>(c)])] += delta;
                    v[static_cast<std::size_t>(c)] -= delta;
                } else {
                    least[static_cast<std::size_t>(c)] -= delta;
                }
            }
            free = next;
        } while (owner[static_cast<std::size_t>(free)] != 0);
        // Shifts owners back along the path: with way[5] = 2 and way[2] = 0, column 5 takes column
        // 2's row, then column 2 takes the new row from column 0.
        do {
            const int previous = way[static_cast<std::size_t>(free)];
            owner[static_cast<std::size_t>(free)] = owner[static_cast<std::size_t>(previous)];
            free = previous;
        } while (free != 0);
    }
    long long total = 0;
    for (int c = 1; c <= columns; ++c)
        if (owner[static_cast<std::size_t>(c)] != 0)
            total += cost(owner[static_cast<std::size_t>(c)] - 1, c - 1);
    // The sum is kept in 64 bits, and the cap makes it fit an int again.
    return total >= never ? never : static_cast<int>(total);
}


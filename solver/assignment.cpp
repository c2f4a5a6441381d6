// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/assignment.h"

int leastAssignment(const std::vector<std::vector<int>>& cost, int columns, int never)
{
    const int rows = static_cast<int>(cost.size());
    std::vector<long long> u(static_cast<std::size_t>(rows) + 1), v(static_cast<std::size_t>(columns) + 1);
    std::vector<int> owner(static_cast<std::size_t>(columns) + 1, 0), way(static_cast<std::size_t>(columns) + 1, 0);
    for (int r = 1; r <= rows; ++r) {
        owner[0] = r;
        int free = 0;
        std::vector<long long> least(static_cast<std::size_t>(columns) + 1, static_cast<long long>(never) * 4);
        std::vector<bool> used(static_cast<std::size_t>(columns) + 1, false);
        do {
            used[static_cast<std::size_t>(free)] = true;
            const int row = owner[static_cast<std::size_t>(free)];
            long long delta = static_cast<long long>(never) * 4;
            int next = 0;
            for (int c = 1; c <= columns; ++c) {
                if (used[static_cast<std::size_t>(c)]) continue;
                const long long here = cost[static_cast<std::size_t>(row) - 1][static_cast<std::size_t>(c) - 1] -
                                       u[static_cast<std::size_t>(row)] - v[static_cast<std::size_t>(c)];
                if (here < least[static_cast<std::size_t>(c)]) {
                    least[static_cast<std::size_t>(c)] = here;
                    way[static_cast<std::size_t>(c)] = free;
                }
                if (least[static_cast<std::size_t>(c)] < delta) {
                    delta = least[static_cast<std::size_t>(c)];
                    next = c;
                }
            }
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
        do {
            const int previous = way[static_cast<std::size_t>(free)];
            owner[static_cast<std::size_t>(free)] = owner[static_cast<std::size_t>(previous)];
            free = previous;
        } while (free != 0);
    }
    long long total = 0;
    for (int c = 1; c <= columns; ++c)
        if (owner[static_cast<std::size_t>(c)] != 0)
            total += cost[static_cast<std::size_t>(owner[static_cast<std::size_t>(c)]) - 1][static_cast<std::size_t>(c) - 1];
    return total >= never ? never : static_cast<int>(total);
}


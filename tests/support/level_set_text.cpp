// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "tests/support/level_set_text.h"

std::string recordText(const std::string& msg, const std::string& name, const std::array<std::string, 30>& rows,
                       const std::string& end, const std::string& lead)
{
    // Message and name share one line: `end` follows only the name, while `lead` stands before
    // both. Message Hi and name A give "Hi","A" and then the line end.
    std::string out = lead + "\"" + msg + "\"," + lead + "\"" + name + "\"" + end;
    for (const std::string& row : rows) out += lead + row + end;
    return out;
}

std::array<std::string, 30> TestLevel::rows() const
{
    std::array<std::string, 225> floor, object;
    floor.fill("21");
    object.fill("00");
    // Cells run from 0 to 224 and are not checked; of two codes for one cell, the later counts.
    for (const auto& [cell, code] : floors) floor[static_cast<std::size_t>(cell)] = code;
    for (const auto& [cell, code] : objects) object[static_cast<std::size_t>(cell)] = code;
    std::array<std::string, 30> out;
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 15; ++col) {
            // Cell 16 is row 1, column 1: its floor code goes into row 1 and its object code into
            // row 16, each as the second code there.
            out[static_cast<std::size_t>(row)] += floor[static_cast<std::size_t>(row * 15 + col)];
            out[static_cast<std::size_t>(15 + row)] += object[static_cast<std::size_t>(row * 15 + col)];
        }
    return out;
}

std::string levelSetText(const std::vector<TestLevel>& levels)
{
    std::string text;
    for (const TestLevel& level : levels) text += level.record();
    return text;
}

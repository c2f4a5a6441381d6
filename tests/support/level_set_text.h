// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Level-set files as the tests write them: one builder for every suite, so
// that each fixture is written the way a designer writes a set.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// The text of one record: the message and the name quoted, then the 30 rows
// (15 floor rows, 15 object rows), each item after `lead` and before `end`.
std::string recordText(const std::string& msg, const std::string& name, const std::array<std::string, 30>& rows,
                       const std::string& end = "\r\n", const std::string& lead = "");

// One level: grass everywhere under an empty object layer, but for the codes
// put into `objects` and `floors` (cell -> code).
struct TestLevel {
    std::string msg = "Level message";
    std::string name = "Level";
    std::vector<std::pair<int, std::string>> objects;
    std::vector<std::pair<int, std::string>> floors;

    std::array<std::string, 30> rows() const;
    std::string record(const std::string& end = "\r\n") const { return recordText(msg, name, rows(), end); }
};

// The records of `levels`, one after the other.
std::string levelSetText(const std::vector<TestLevel>& levels);

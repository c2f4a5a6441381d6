// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The position list of play/play_position.h against the state it
// describes: every data member of GameState, as its header declares it, is
// either in the position or left out with a reason, and the lists name no
// member that is not there. A value added to GameState fails this test until
// someone decides which list it belongs in. (That the position holds what
// the rules read is tested by playing: tests/unit/solver_position_test.cpp.)
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "play/play_position.h"
#include "test_game.h"

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names of the data members declared in `struct Name { ... };` of a
// header: the declarations at the struct's own brace depth that end in ';'
// and are not functions.
std::set<std::string> dataMembers(const std::string& header, const std::string& name)
{
    std::set<std::string> members;
    std::istringstream lines(header);
    std::string line;
    while (std::getline(lines, line) && line.rfind("struct " + name + " {", 0) != 0) {
    }
    int depth = 1;
    const std::regex member(R"(^\s*[\w:<>,\s\+&\*]+?[\s&\*](\w+)\s*(\{\}|=[^;]*)?;\s*(//.*)?$)");
    while (depth > 0 && std::getline(lines, line)) {
        const std::string code = line.substr(0, line.find("//"));
        std::smatch m;
        if (depth == 1 && code.find('(') == std::string::npos && std::regex_match(line, m, member))
            members.insert(m[1]);
        for (const char c : code) depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    }
    return members;
}

std::string baseName(const std::string& listed) { return listed.substr(0, listed.find('[')); }

}  // namespace

TEST(PlayPosition, EveryMemberOfTheGameStateIsInThePositionOrLeftOutWithAReason)
{
    const std::set<std::string> members =
        dataMembers(readFile(std::string(BRIMVALE_SOURCE_DIR) + "/play/game_state.h"), "GameState");
    // The parse itself: members of every kind of declaration the header uses.
    for (const char* known : {"view", "levelrows", "guns", "keys", "moved", "windows", "loads", "board_"})
        ASSERT_TRUE(members.count(known)) << "the header parse missed " << known;

    std::set<std::string> listed = {kPositionBoard};
    for (const PlayValue& v : kPlayValues) listed.insert(baseName(v.name));
    for (const LeftOutValue& v : kLeftOutValues) {
        EXPECT_TRUE(listed.insert(v.name).second) << v.name << " is both in the position and left out";
        EXPECT_GT(std::string(v.why).size(), 10u) << v.name << " is left out without a reason";
    }
    for (const std::string& m : members)
        EXPECT_TRUE(listed.count(m)) << "GameState::" << m
                                     << " is neither in the position nor left out: add it to one list of "
                                        "play/play_position.h";
    for (const std::string& l : listed) EXPECT_TRUE(members.count(l)) << l << " is listed but GameState has no such member";
}

TEST(PlayPosition, EachValueIsReadAndWrittenAsItself)
{
    for (const PlayValue& v : kPlayValues) {
        TestGame t;
        GameState& g = t.g();
        std::vector<int> before;
        for (const PlayValue& w : kPlayValues) before.push_back(w.get(g));
        v.set(g, 1);
        EXPECT_EQ(v.get(g), 1) << v.name;
        // Setting one value leaves every other as it was.
        for (std::size_t k = 0; k < std::size(kPlayValues); ++k) {
            if (&kPlayValues[k] == &v) continue;
            EXPECT_EQ(kPlayValues[k].get(g), before[k]) << v.name << " changed " << kPlayValues[k].name;
        }
    }
}

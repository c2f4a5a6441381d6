// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// arrowcheck against the table of plain arrows: which keys each refuses.
#include <gtest/gtest.h>

#include <string>

#include "play/game_state.h"
#include "replay/recorder_view.h"
#include "replay/script_random.h"
#include "turn/arrow_floors.h"
#include "turn/key_dispatch.h"

namespace {

struct ArrowRow {
    Code floor;
    const char* refused;  // L, U, R, D for the keys 37..40
};

int keyOf(char c)
{
    switch (c) {
    case 'L': return kKeyLeft;
    case 'U': return kKeyUp;
    case 'R': return kKeyRight;
    default: return kKeyDown;
    }
}

}  // namespace

TEST(ArrowCheck, EachPlainArrowRefusesExactlyItsKeys)
{
    const ArrowRow rows[] = {
        {"57", "LRD"}, {"58", "URD"}, {"59", "LUD"}, {"60", "LUR"}, {"61", "UD"},
        {"62", "LR"},  {"63", "RD"},  {"64", "LD"},  {"65", "LU"},  {"66", "UR"},
        // Not plain arrows: the diagonal ones, a pipe, grass, a malformed code.
        {"67", ""},    {"68", ""},    {"48", ""},    {"21", ""},    {Code::fromText("5"), ""},
    };
    RecorderView view;
    ScriptRandom random;
    GameState g(view, random);
    const int cell = 112;
    for (const ArrowRow& row : rows) {
        g.setFloor(cell, row.floor);
        for (const char key : std::string("LURD")) {
            const bool refused = std::string(row.refused).find(key) != std::string::npos;
            EXPECT_EQ(arrowcheck(g, keyOf(key), cell), refused) << row.floor.text() << " key " << key;
        }
    }
}

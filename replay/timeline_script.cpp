// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "replay/timeline_script.h"

#include <optional>

#include "game/timeline.h"
#include "replay/decimal_number.h"
#include "replay/script_language.h"

namespace {

// The value is carried over for keys and menu commands only. A tick or hold keeps the value a new
// ScriptEvent has, which the caller then uses as the length of a run.
ScriptEvent scriptEvent(const PlayedEvent& e)
{
    ScriptEvent s;
    switch (e.kind) {
    case PlayKind::Key:
        s.kind = ScriptEvent::Kind::Key;
        s.value = e.value;
        break;
    case PlayKind::WorldTick: s.kind = ScriptEvent::Kind::Tick; break;
    case PlayKind::HoldTick: s.kind = ScriptEvent::Kind::Hold; break;
    case PlayKind::Menu:
        s.kind = ScriptEvent::Kind::Menu;
        s.menu = static_cast<MenuCommand>(e.value);
        break;
    }
    return s;
}

// Works from the inside out: the events of each box become lines of their own list first, by
// recursion, and appendBoxed then joins those lists with the event's own line. A box in which
// nothing ran still gets its empty list, so the boxes keep their order and number.
void encode(const PlayedEvent& e, std::vector<std::string>& lines)
{
    std::vector<std::vector<std::string>> boxes;
    for (const auto& box : e.boxes) {
        boxes.emplace_back();
        for (const PlayedEvent& inner : box) encode(inner, boxes.back());
    }
    appendBoxed(boxes, eventText(scriptEvent(e)), lines);
}

}  // namespace

std::vector<std::string> timelineScript(const Timeline& timeline)
{
    std::vector<std::string> lines;
    // The last line while it is a lone tick that the next may join.
    std::optional<ScriptEvent> run;
    // Three lone ticks in a row leave one line, written once and replaced twice. A hold after a
    // tick starts a new line, as the kinds differ.
    timeline.forEachEvent([&](const PlayedEvent& e) {
        const bool alone = e.draws.empty() && e.answers.empty() && e.boxes.empty();
        const ScriptEvent s = scriptEvent(e);
        const bool tick = s.kind == ScriptEvent::Kind::Tick || s.kind == ScriptEvent::Kind::Hold;
        if (alone && tick && run && run->kind == s.kind) {
            ++run->value;
            lines.back() = eventText(*run);
            return;
        }
        std::vector<std::string> draws;
        for (const double x : e.draws) draws.push_back(decimalText(x));
        // Draws and answers must stand before the event that uses them, because the replay queues
        // them first.
        appendDraws(draws, lines);
        for (const std::string& a : e.answers) lines.push_back(answerLine("answer", a));
        encode(e, lines);
        // An event with draws, answers or boxes also ends the run, so a later tick cannot be
        // counted into a line before it.
        run = alone && tick ? std::optional<ScriptEvent>(s) : std::nullopt;
    });
    return lines;
}

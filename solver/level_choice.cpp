// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "solver/level_choice.h"

#include <algorithm>
#include <charconv>

#include "checker/level_set_check.h"
#include "game/game_events.h"
#include "solver/search_view.h"

namespace {

// The level number a text spells, or 0.
int numberIn(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end ? value : 0;
}

// The level the password box goes to for `name`: the first of that name.
int levelNamed(const GameState& g, const std::string& name)
{
    for (int level = 1; level <= g.numlevels; ++level)
        if (g.levelrows[level].name == name) return level;
    return 0;
}

constexpr int kErrorsShown = 5;

Message describe(const GameState& g, int level)
{
    return {BRIMVALE_TEXT("Solver", "level %1 \"%2\""), {std::to_string(level), g.levelrows[level].name}};
}

// The checker's errors that bear on a search of the level: its own and the
// whole file's (an error in another level changes nothing of this one).
void refuseCheckerErrors(const std::string& setPath, int level)
{
    const FileCheck file = checkLevelSetFile(setPath);
    std::vector<Message> errors;
    int count = 0;
    for (const Finding& f : file.check.findings) {
        if (f.severity != Severity::Error || (f.level != 0 && f.level != level)) continue;
        if (++count <= kErrorsShown) errors.push_back(formatFinding(setPath, f));
    }
    if (!file.unreadable.empty()) throw BadLevelInput({TextKey{"Solver", "%1: %2"}, {setPath, file.unreadable}});
    if (count == 0) return;
    if (count > kErrorsShown)
        errors.push_back({BRIMVALE_TEXT("Solver", "(and %1 more)"), {std::to_string(count - kErrorsShown)}});
    // The findings a line each, in the checker's own words.
    Message lines = errors.front();
    for (std::size_t k = 1; k < errors.size(); ++k) lines = {TextKey{"Solver", "%1\n%2"}, {lines, errors[k]}};
    throw BadLevelInput({BRIMVALE_TEXT("Solver", "the level set checker finds errors in level %1 (brimvale-check lists them all):\n%2"),
                         {std::to_string(level), lines}});
}

// The set as the game reads it, so that a file is refused exactly when the
// game refuses it.
class OpenedSet {
public:
    explicit OpenedSet(const std::string& setPath) : game_(view_, random_)
    {
        view_.setPath = setPath;
        game_.start();
        if (game_.state().ended)
            throw BadLevelInput(view_.lastMessage.empty()
                                    ? Message(BRIMVALE_TEXT("Solver", "%1: the level set cannot be played"), {setPath})
                                    : view_.lastMessage);
    }
    const GameState& state() const { return game_.state(); }

private:
    SearchView view_;
    ZeroRandom random_;
    Game game_;
};

}  // namespace

int levelCount(const std::string& setPath) { return OpenedSet(setPath).state().numlevels; }

LevelChoice chooseLevel(const std::string& setPath, const std::string& level, LevelBy by)
{
    const OpenedSet set(setPath);
    const GameState& g = set.state();
    int number = by == LevelBy::Name ? 0 : numberIn(level);
    if (number < 1 || number > g.numlevels) number = levelNamed(g, level);
    if (number == 0) {
        const bool isNumber = by != LevelBy::Name && (numberIn(level) != 0 || level == "0");
        throw BadLevelInput(isNumber ? Message(BRIMVALE_COUNTED("Solver", "%1: there is no level %2: the set has %n levels",
                                                              "%1: there is no level %2: the set has %n level"),
                                               g.numlevels, {setPath, level})
                                     : Message(BRIMVALE_TEXT("Solver", "%1: no level is named \"%2\""), {setPath, level}));
    }
    const auto& objects = g.levelrows[number].layer[1];
    if (std::none_of(objects.begin(), objects.end(), isCharacterOrStart))
        throw BadLevelInput({BRIMVALE_TEXT("Solver", "%1: %2 has no character (no 16, 18 or 99 on its object layer): there is "
                                         "nobody to move"),
                             {setPath, describe(g, number)}});
    if (const int reached = levelNamed(g, g.levelrows[number].name); reached != number)
        throw BadLevelInput({BRIMVALE_TEXT("Solver", "%1: %2 cannot be reached by its name: the password box goes to %3, which "
                                         "has the same name"),
                             {setPath, describe(g, number), describe(g, reached)}});
    refuseCheckerErrors(setPath, number);
    return {setPath, number, g.numlevels, g.levelrows[number].name};
}

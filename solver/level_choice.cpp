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

std::string describe(const GameState& g, int level)
{
    return "level " + std::to_string(level) + " \"" + g.levelrows[level].name + "\"";
}

// The checker's errors that bear on a search of the level: its own and the
// whole file's (an error in another level changes nothing of this one).
void refuseCheckerErrors(const std::string& setPath, int level)
{
    const FileCheck file = checkLevelSetFile(setPath);
    std::string errors;
    int count = 0;
    for (const Finding& f : file.check.findings) {
        if (f.severity != Severity::Error || (f.level != 0 && f.level != level)) continue;
        if (++count <= kErrorsShown) errors += formatFinding(setPath, f).english() + "\n";
    }
    if (!file.unreadable.empty()) throw BadLevelInput(setPath + ": " + file.unreadable.english());
    if (count == 0) return;
    if (count > kErrorsShown) errors += "(and " + std::to_string(count - kErrorsShown) + " more)\n";
    throw BadLevelInput("the level set checker finds errors in level " + std::to_string(level) +
                        " (brimvale-check lists them all):\n" + errors.substr(0, errors.size() - 1));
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
            throw BadLevelInput(view_.lastMessage.empty() ? setPath + ": the level set cannot be played" : view_.lastMessage);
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
        throw BadLevelInput(isNumber ? setPath + ": there is no level " + level + ": the set has " +
                                           std::to_string(g.numlevels) + (g.numlevels == 1 ? " level" : " levels")
                                     : setPath + ": no level is named \"" + level + "\"");
    }
    const auto& objects = g.levelrows[number].layer[1];
    if (std::none_of(objects.begin(), objects.end(), isCharacterOrStart))
        throw BadLevelInput(setPath + ": " + describe(g, number) +
                            " has no character (no 16, 18 or 99 on its object layer): there is nobody to move");
    if (const int reached = levelNamed(g, g.levelrows[number].name); reached != number)
        throw BadLevelInput(setPath + ": " + describe(g, number) + " cannot be reached by its name: the password box goes to " +
                            describe(g, reached) + ", which has the same name");
    refuseCheckerErrors(setPath, number);
    return {setPath, number, g.numlevels, g.levelrows[number].name};
}

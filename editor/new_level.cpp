#include "editor/new_level.h"

#include <algorithm>

StoredLevel newLevel(const std::string& name)
{
    StoredLevel level;
    level.name = name;
    codesOf(level, Layer::Floor).fill("21");
    codesOf(level, Layer::Object).fill("00");
    codesOf(level, Layer::Object)[kNewLevelStart] = "16";
    codesOf(level, Layer::Object)[kNewLevelExit] = "17";
    return level;
}

std::string unusedName(const std::vector<StoredLevel>& levels, const std::string& wanted)
{
    const auto taken = [&](const std::string& name) {
        return std::any_of(levels.begin(), levels.end(), [&](const StoredLevel& l) { return l.name == name; });
    };
    std::string name = wanted;
    for (int n = 2; taken(name); ++n) name = wanted + " (" + std::to_string(n) + ")";
    return name;
}

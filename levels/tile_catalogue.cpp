// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "levels/tile_catalogue.h"

#include <array>

namespace {

// A row out of its place would give a code another tile's facts.
static_assert([] {
    for (int v = 1; v < kCodeValues; ++v)
        if (kTileCatalogue[static_cast<std::size_t>(v - 1)].code != Code::of(v)) return false;
    return true;
}());

constexpr std::array<std::string_view, kSeriesCount> kSeriesHeadings{
    "01 Series.Enemy. Lv1",
    "11 Series.Solid. Lv1",
    "21 Series.Nonsolid. Lv0",
    "31 Series. Movable obstacles. Lv1",
    "41 Series. Floor types. Lv0",
    "51 Series. Floor types (cont.). Lv0",
    "61 Series. Floor types (cont.). Lv0",
    "71 Series. Enemies (cont.). Lv1",
    "81 Series. Solid Objects (cont.). Lv1",
    "91 Series. Miscellaneous. Lv1",
};

}  // namespace

std::string_view seriesHeading(int series)
{
    return kSeriesHeadings.at(static_cast<std::size_t>(series));
}

// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "levels/tile_catalogue.h"

#include <array>

namespace {

// A row out of its place would give a code another tile's facts.
static_assert([] {
    // Starts at 1 because "00" has no row.
    for (int v = 1; v < kCodeValues; ++v)
        if (kTileCatalogue[static_cast<std::size_t>(v - 1)].code != Code::of(v)) return false;
    return true;
}());

// Indexed by seriesOf(): code "31" gives (31 - 1) / 10 = 3, the fourth heading.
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

constexpr std::array<const char*, kSeriesCount> kSeriesTitles{
    BRIMVALE_NOOP("Tiles", "Enemy"),
    BRIMVALE_NOOP("Tiles", "Solid"),
    BRIMVALE_NOOP("Tiles", "Nonsolid"),
    BRIMVALE_NOOP("Tiles", "Movable obstacles"),
    BRIMVALE_NOOP("Tiles", "Floor types"),
    BRIMVALE_NOOP("Tiles", "Floor types (cont.)"),
    BRIMVALE_NOOP("Tiles", "Floor types (cont.)"),
    BRIMVALE_NOOP("Tiles", "Enemies (cont.)"),
    BRIMVALE_NOOP("Tiles", "Solid Objects (cont.)"),
    BRIMVALE_NOOP("Tiles", "Miscellaneous"),
};

// Each title is its heading's words between the series and the layer.
static_assert([] {
    for (std::size_t s = 0; s < kSeriesCount; ++s) {
        // Cuts after the first dot, the one that closes "Series"; the space that follows it in
        // some headings is dropped next.
        std::string_view words = kSeriesHeadings[s].substr(kSeriesHeadings[s].find('.') + 1);
        words = words.substr(words.find_first_not_of(' '));
        // The ". " check stops a title that is merely a prefix: "Floor types" also begins "Floor
        // types (cont.)", but there " (" follows it.
        if (!words.starts_with(kSeriesTitles[s]) || words.substr(std::string_view(kSeriesTitles[s]).size(), 2) != ". ")
            return false;
    }
    return true;
}());

}  // namespace

// Gives the English source text, which the caller translates in the context "Tiles". The index is
// 0..9; at() throws std::out_of_range for others, a negative one included, since it converts to a
// huge unsigned value.
const char* seriesName(int series)
{
    return kSeriesTitles.at(static_cast<std::size_t>(series));
}

std::string_view seriesHeading(int series)
{
    // Same range and same exception as seriesName().
    return kSeriesHeadings.at(static_cast<std::size_t>(series));
}

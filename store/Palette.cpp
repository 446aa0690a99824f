/*
 * Maps palette codes to colours by direct indexing, and tests whether a code is allowed for rows
 * or bars by searching the matching list.
 */
#include "store/Palette.h"

#include <algorithm>
#include <array>

namespace tjr {

namespace {

// The position is the palette code, so the order must not change: code 11, a new account's row
// colour, reads as (0, 255, 255).
constexpr std::array<plat::Color, 16> kStandardPalette = {
    plat::Rgb(0, 0, 0),       plat::Rgb(0, 0, 128),   plat::Rgb(0, 128, 0),   plat::Rgb(0, 128, 128),
    plat::Rgb(128, 0, 0),     plat::Rgb(128, 0, 128), plat::Rgb(128, 128, 0), plat::Rgb(192, 192, 192),
    plat::Rgb(128, 128, 128), plat::Rgb(0, 0, 255),   plat::Rgb(0, 255, 0),   plat::Rgb(0, 255, 255),
    plat::Rgb(255, 0, 0),     plat::Rgb(255, 0, 255), plat::Rgb(255, 255, 0), plat::Rgb(255, 255, 255),
};

bool Contains(std::span<const PaletteCode> codes, PaletteCode code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

plat::Color PaletteColor(PaletteCode code) {
    return code < kStandardPalette.size() ? kStandardPalette[code] : plat::colors::Black;
}

bool IsRowColor(PaletteCode code) {
    return Contains(kRowColors, code);
}

bool IsBarColor(PaletteCode code) {
    return Contains(kBarColors, code);
}

} // namespace tjr

// The standard 16-colour palette that `rowColor` and `barColor` index, and the codes each may take.
#pragma once

#include "platform/api/Color.h"
#include "values/Scalars.h"

#include <span>

namespace tjr {

// The codes offered for register rows and for graph bars, in the order the colour dialog lists them.
inline constexpr PaletteCode kRowColors[] = {7, 10, 11, 14, 15};
inline constexpr PaletteCode kBarColors[] = {1, 2, 3, 4, 7, 9, 10, 11, 12, 13};
inline constexpr PaletteCode kNewAccountRowColor = 11;
inline constexpr PaletteCode kNewAccountBarColor = 12;
// What the register shows instead of a code that is not allowed for rows or bars.
inline constexpr PaletteCode kFallbackRowColor = 15;
inline constexpr PaletteCode kFallbackBarColor = 12;

// The colour of a palette code 0..15; codes above 15 read as black.
plat::Color PaletteColor(PaletteCode code);
bool IsRowColor(PaletteCode code);
bool IsBarColor(PaletteCode code);

} // namespace tjr

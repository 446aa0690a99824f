// The swatch rows of the colour dialog: where each swatch lies inside its frame control, which swatch a
// click hits, and which swatch carries the mark of the current choice. Coordinates are the frame
// control's own, from its top-left corner.
#pragma once

#include "platform/api/Geometry.h"
#include "values/Scalars.h"

#include <span>

namespace tjr {

// Swatch k (from 1) of a frame `controlHeight` pixels high: with H = controlHeight - 3 it spans y from
// 3 to H - 2 and x from (k - 1) * (H + 6) + 3 to (k - 1) * (H + 6) + H (rectangle corners).
plat::Rect SwatchRect(int controlHeight, int k);

// The swatch 1..count that a click at `point` hits, or 0. A click hits swatch k when 3 <= y <= H - 2
// and x lies from the swatch's left edge - 1 to its right edge - 2, both inclusive.
int SwatchAt(int controlHeight, int count, plat::Point point);

// The swatch (from 1) that shows `code` in `palette`; the last one when the palette lacks it.
int MarkedSwatch(std::span<const PaletteCode> palette, PaletteCode code);

// The two rectangles, 1 and 2 pixels outside a swatch's edges, that mark it as the current choice.
struct SwatchMark {
    plat::Rect inner;
    plat::Rect outer;
};
SwatchMark MarkAround(const plat::Rect& swatch);

} // namespace tjr

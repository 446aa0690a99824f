/*
 * Derives drawing positions and click areas from the same frame height, so both follow when the
 * control changes size.
 */
#include "admin/ColorSwatches.h"

#include <algorithm>

namespace tjr {

// For a height of 23, h is 20 and swatch 2 spans x 29 to 46 and y 3 to 18; SwatchAt accepts x 28
// to 44 for it.
plat::Rect SwatchRect(int controlHeight, int k) {
    int h = controlHeight - 3;
    int left = (k - 1) * (h + 6) + 3;
    return {left, 3, left + h - 3, h - 2};
}

int SwatchAt(int controlHeight, int count, plat::Point point) {
    int h = controlHeight - 3;
    if (point.y < 3 || point.y > h - 2) return 0;
    for (int k = 1; k <= count; ++k) {
        plat::Rect swatch = SwatchRect(controlHeight, k);
        if (point.x >= swatch.left - 1 && point.x <= swatch.right - 2) return k;
    }
    return 0;
}

int MarkedSwatch(std::span<const PaletteCode> palette, PaletteCode code) {
    auto at = std::find(palette.begin(), palette.end(), code);
    if (at == palette.end()) return static_cast<int>(palette.size());
    return static_cast<int>(at - palette.begin()) + 1;
}

SwatchMark MarkAround(const plat::Rect& swatch) {
    return {swatch.inflated(1, 1), swatch.inflated(2, 2)};
}

} // namespace tjr

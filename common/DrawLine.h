// A line from (x1, y1) up to, not including, (x2, y2) in the device context's pen: the screens' grids,
// edges and button faces are drawn as such segments.
#pragma once

#include "platform/api/Drawing.h"

namespace tjr {

inline void DrawLine(plat::DeviceContext& dc, int x1, int y1, int x2, int y2) {
    dc.moveTo(x1, y1);
    dc.lineTo(x2, y2);
}

} // namespace tjr

// The pens and brushes the screens share, made at start-up and released at shutdown: one solid pen per
// palette colour (and the window colour), one solid brush per strong palette colour.
#pragma once

#include "platform/api/Drawing.h"
#include "store/Scalars.h"

#include <array>

namespace tjr {

struct SharedDrawing {
    std::array<plat::Pen, 13> pens;
    std::array<plat::Brush, 10> brushes;
    plat::Pen gridPen; // dark grey, for the register's grid
};

extern SharedDrawing sharedDrawing;

void CreateSharedDrawing(plat::Color windowColor);
void ReleaseSharedDrawing();

// The pen and brush of a palette code (light grey and white come from the stock objects).
plat::Pen PalettePen(PaletteCode code);
plat::Brush PaletteBrush(PaletteCode code);

} // namespace tjr

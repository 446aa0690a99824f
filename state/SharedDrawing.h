// Making and releasing the pens and brushes the screens share (SharedDrawing, in the program's state),
// and the pen and brush of any palette code.
#pragma once

#include "platform/api/Drawing.h"
#include "values/Scalars.h"

namespace tjr {

void CreateSharedDrawing(plat::Color windowColor);
void ReleaseSharedDrawing();

// The pen and brush of a palette code (light grey and white come from the stock objects).
plat::Pen PalettePen(PaletteCode code);
plat::Brush PaletteBrush(PaletteCode code);

} // namespace tjr

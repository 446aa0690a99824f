// The light-grey band behind the buttons of the dialogs that run on DEPOSIT_WITHDRAW (the transaction
// dialog and the goal editor) and of the calendar: the templates' black frame 168, painted over at
// every paint.
#pragma once

#include "platform/api/Handles.h"

namespace tjr {

// The dialog's background erase: the erase itself is left to the default handling, and the whole
// dialog is made invalid without another erase, so that a paint draws the band over it.
void RepaintBandAfterErase(plat::Wnd dialog);

// The dialog's paint: over the band, in its own coordinates, a rectangle from (0, 1) to its width and
// height, filled with the light-grey stock brush and outlined by the black pen.
void PaintLowerBand(plat::Wnd dialog);

} // namespace tjr

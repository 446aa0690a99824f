// Taking the font and screen measurements (ScreenMetrics, in the program's state) at start-up.
#pragma once

#include "platform/api/Handles.h"

namespace tjr {

// Measures the fonts in the window's device context and reads the system metrics.
void MeasureScreen(plat::Wnd window);

} // namespace tjr

// The program-wide current window: the main window or the dialog whose procedure ran last. Each
// window and dialog procedure makes its own window current when it is entered, and code that runs a
// nested dialog makes its own dialog current again when that returns. Every message box is owned
// by the current window.
#pragma once

#include "platform/api/Handles.h"

namespace tjr {

plat::Wnd CurrentWindow();
void SetCurrentWindow(plat::Wnd window);

} // namespace tjr

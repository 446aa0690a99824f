/*
 * Holds one window handle, empty until a procedure first sets it.
 */
#include "common/CurrentWindow.h"

namespace tjr {

namespace {
plat::Wnd currentWindow;
} // namespace

plat::Wnd CurrentWindow() {
    return currentWindow;
}

void SetCurrentWindow(plat::Wnd window) {
    currentWindow = window;
}

} // namespace tjr

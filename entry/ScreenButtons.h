// The push buttons the screens place on the main window, kept by their handles while the screen shows.
#pragma once

#include "platform/api/Geometry.h"
#include "platform/api/Window.h"

#include <string_view>

namespace tjr {

// A visible push button, child of the main window, at `rect` in its client pixels.
plat::Wnd CreateScreenButton(std::string_view text, int id, plat::Rect rect);
// Destroys the button if it exists and forgets its handle, so a second call does nothing.
void DestroyScreenButton(plat::Wnd& button);

} // namespace tjr

// The "Static" window class: text that wraps at word boundaries within the control (left, centred or
// right-aligned), a black frame that paints only its outline and leaves its inside alone, and a filled
// black rectangle. Statics take no input: the window manager gives clicks on them to their parent.
#pragma once

#include "platform/api/Window.h"

namespace plat::controls {

WindowClass StaticClass();

} // namespace plat::controls

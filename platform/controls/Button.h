// The "Button" window class. Push buttons and default push buttons so far; the style's type
// (buttonstyle::TypeMask) chooses the kind, and the other kinds (check boxes, radio buttons, group boxes,
// owner-drawn buttons) get their own painting and input beside the push button's.
//
// A push button shows its pressed look while the mouse is held down inside it or Space is held; letting
// go inside it (or releasing Space) sends msg::Command with notify::Clicked to the parent. Enter is the
// dialog manager's: it sends the command of the default button itself.
#pragma once

#include "platform/api/Window.h"

namespace plat::controls {

WindowClass ButtonClass();

} // namespace plat::controls

// The "Button" window class. The style's type (buttonstyle::TypeMask) chooses the kind: push buttons and
// default push buttons, check boxes, radio buttons, group boxes and owner-drawn buttons (ButtonKinds.h).
//
// A button shows its pressed look while the mouse is held down inside it or Space is held; letting go
// inside it (or releasing Space) sends msg::Command with notify::Clicked to the parent. Check boxes and
// plain radio buttons do no more: the program sets their mark with buttonmsg::SetCheck. An automatic
// radio button (buttonstyle::AutoRadioButton) checks itself and unchecks the other radio buttons of its
// group (ButtonGroup.h) before it notifies. Group boxes take no input. Enter is the dialog manager's: it
// sends the command of the default button itself.
#pragma once

#include "platform/api/Window.h"

namespace plat::controls {

WindowClass ButtonClass();

} // namespace plat::controls

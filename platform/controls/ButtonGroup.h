// Groups of controls as dialog templates define them: a group starts at a control with style::Group and
// runs up to the next one. Radio buttons use them to uncheck the others of their group, the dialog
// manager to move the arrows and Tab by groups.
#pragma once

#include "platform/api/Window.h"

#include <vector>

namespace plat::controls {

// The controls of member's group among its siblings, in creation order: from the nearest control at or
// before it with style::Group up to, not including, the next control with style::Group. Empty when member
// is not a child window.
std::vector<Wnd> ControlGroup(Wnd member);

// Whether the button type (buttonstyle::...) is a radio button, automatic or not.
bool IsRadioButtonType(std::uint32_t type);

// Checks the radio button and unchecks every other radio button of its group.
void CheckAloneInGroup(Wnd radio);

} // namespace plat::controls

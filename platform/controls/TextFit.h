// Whether a control shows its whole text: the check behind the rule that every text of a dialog fits
// its control in the system font, whatever font the dialog was first laid out for.
#pragma once

#include "platform/api/Window.h"

#include <optional>
#include <string>

namespace plat::controls {

// Why a control's text does not show whole: the text and how it is cut ("58 pixels wide in a room of
// 46"). Empty when it fits, and for controls without a text of their own (edit fields, list boxes,
// frames, icons, owner-drawn buttons).
std::optional<std::string> TextOverflow(Wnd control);

} // namespace plat::controls

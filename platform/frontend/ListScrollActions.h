// The UI-script actions on list boxes and scroll bars. Input actions inject real mouse input, so the
// program receives exactly the notifications a user's mouse would cause. Each returns the reason the
// action cannot be done, or an empty string when it was done; id names the control in that reason.
#pragma once

#include "platform/api/Handles.h"
#include "platform/frontend/Frontend.h"
#include "platform/system/Script.h"

#include <string>

namespace plat::frontend {

// Clicks (or double-clicks) line `line` (from 1) of a list box, scrolling it into view first.
std::string ClickListLine(InputSink& sink, Wnd list, int id, int line, bool twice = false);

// Presses an arrow or a page area, or drags the thumb to a position, of a scroll bar or of the scroll
// bar a list box shows.
std::string UseScrollBar(InputSink& sink, Wnd control, int id, const script::Scroll& action);

// Whether the line of the list box (none: the control does not exist) holds the text expected.
std::string CheckListLine(Wnd list, const script::ExpectLine& expected);

} // namespace plat::frontend

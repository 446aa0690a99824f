// The "ListBox" window class: lines of text, at most one of them selected.
//
// Lines are cut at the box's right edge, never wrapped. With style::VScroll the box shows a scroll bar
// of its own (a "ScrollBar" child) whenever it holds more lines than fit. The arrow keys, Home, End,
// PageUp and PageDown move the selection and keep it in view; a click selects the line under the mouse
// and dragging with the button held follows the mouse. With liststyle::Notify the parent hears of each
// selection made that way (notify::SelChange) and of a double-clicked line (notify::DoubleClicked), as
// msg::Command with MakeWords(id, code) and the box's handle value; selections the program makes with
// listmsg::SetCurSel are not notified. msg::SetRedraw 0 holds back all repainting until SetRedraw 1.
#pragma once

#include "platform/api/Window.h"

namespace plat::controls {

WindowClass ListBoxClass();

} // namespace plat::controls

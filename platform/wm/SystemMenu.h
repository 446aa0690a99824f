// The system menu of a top-level window: what the window can do with itself, each item's id a syscmd
// code. Built afresh each time it opens, so that it follows the window's state.
#pragma once

#include "platform/wm/MenuTable.h"
#include "platform/wm/WindowObject.h"

namespace plat::wm {

// Restore (grayed unless minimized or maximized), Move (grayed where the window cannot move), Minimize
// and Maximize where the window has those boxes, and Close; a dialog has Move and Close.
Menu BuildSystemMenu(MenuTable& menus, const WindowObject& w);

} // namespace plat::wm

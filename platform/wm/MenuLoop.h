// The menu loop: while a menu is open it reads the messages itself. Keys and the mouse (held by the
// window that owns the menu) work the menu; everything else is dispatched as usual, so the program still
// paints and its timers still run. Each message passes the message filters with filtercode::Menu first.
// When an item is chosen the loop has ended and its popups are gone before the window hears of it: a
// menu item posts msg::Command, a system-menu item sends msg::SysCommand.
#pragma once

#include "platform/wm/Frame.h"
#include "platform/wm/WindowObject.h"

namespace plat::wm {

class Session;

// From the default window procedure: a press on the menu bar or the system-menu box of a top-level
// window. False when nothing opened.
bool TrackMenuFromMouse(Session& s, WindowObject& w, HitArea area, Point screen);
// From the default window procedure: a system key of a top-level window: F10 selects the first item of
// the menu bar, Alt+letter opens the popup with that mnemonic (or chooses a command on the bar), Alt+Space
// opens the system menu. False when the key opens no menu.
bool TrackMenuFromKey(Session& s, WindowObject& w, int keyCode);

} // namespace plat::wm

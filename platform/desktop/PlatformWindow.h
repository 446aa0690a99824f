// The platform's own top-level windows (help viewer, Calculator, Program Manager): made like any window,
// but marked so that the window manager never takes one for the program's main window and UI scripts
// address one only after selecting it by its caption.
#pragma once

#include "platform/api/Window.h"

#include <string_view>

namespace plat::desktop {

// Registers a class of the platform's own (its name starts with "Platform"), unless it is registered.
void RegisterPlatformClass(const WindowClass& windowClass);

// Creates a top-level window of a registered class, marks it and shows it as asked (Show::Hide: hidden).
Wnd CreatePlatformWindow(CreateParams params, Show how);

// The first top-level window of the class, or none.
Wnd FindPlatformWindow(std::string_view className);

// The client rectangle's size turned into a window rectangle at (x, y) for that style.
Rect PlatformWindowRect(std::uint32_t windowStyle, int x, int y, Size client);

} // namespace plat::desktop

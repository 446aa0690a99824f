// The double-click time of the desktop the real window is on, read once as the window opens.
// Kept apart from the platform's own headers: Xlib's macros (None, Bool, Status) would clash with them.
#pragma once

#include <cstdint>
#include <optional>

struct SDL_Window;

namespace plat::frontend {

// In milliseconds: the X11 settings manager's Net/DoubleClickTime (GNOME, KDE, Xfce and the others keep
// their mouse setting there). Nothing on a desktop without a settings manager, for a value outside
// 50..5000 ms, or on another video driver than X11.
std::optional<std::uint32_t> HostDoubleClickTime(SDL_Window* window);

} // namespace plat::frontend

// Xlib tells of a lost display connection only through its I/O error handlers, and ends the process once
// they return. The front end's handler runs the program's ending there instead.
#pragma once

struct SDL_Window;

namespace plat::frontend {

using DisplayLossHandler = void (*)(void* context);

// Calls handler(context) when the X11 display that SDL opened for window is lost; the handler should not
// return. Nothing happens for a window on another video driver. True when the handler is in place.
bool WatchDisplayLoss(SDL_Window* window, DisplayLossHandler handler, void* context);

} // namespace plat::frontend

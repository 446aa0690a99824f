// Kept apart from the platform's own headers: Xlib's macros (None, Bool, Status) would clash with them.
#include "platform/frontend/X11DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace plat::frontend {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

DisplayLossHandler g_handler = nullptr;
void* g_context = nullptr;

[[maybe_unused]] void OnIoErrorExit(Display*, void*) {
    if (g_handler) g_handler(g_context);
}

// Xlib's own handler ends the process itself; where the exit handler exists, this one returns so that
// Xlib goes on to it, and otherwise it runs the ending itself.
int OnIoError(Display*) {
#if !defined(TJR_HAVE_XSETIOERROREXITHANDLER)
    if (g_handler) g_handler(g_context);
#endif
    return 0;
}

} // namespace

bool WatchDisplayLoss(SDL_Window* window, DisplayLossHandler handler, void* context) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    g_handler = handler;
    g_context = context;
    XSetIOErrorHandler(OnIoError);
#if defined(TJR_HAVE_XSETIOERROREXITHANDLER)
    // Per display; Xlib leaves the process's exit to it.
    XSetIOErrorExitHandler(info.info.x11.display, OnIoErrorExit, nullptr);
#endif
    return true;
}
#else
bool WatchDisplayLoss(SDL_Window*, DisplayLossHandler, void*) {
    return false;
}
#endif

} // namespace plat::frontend

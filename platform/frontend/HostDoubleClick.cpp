#include "platform/frontend/HostDoubleClick.h"

#include "platform/frontend/XSettings.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <span>
#include <string>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace plat::frontend {

namespace {

constexpr int ShortestTime = 50;
constexpr int LongestTime = 5000;

#if defined(SDL_VIDEO_DRIVER_X11)
constexpr long LongestProperty = 16384; // in 32-bit units: 64 KB, far more than any desktop's settings

bool g_xError = false;

int RecordError(Display*, XErrorEvent*) {
    g_xError = true;
    return 0;
}

// The settings manager's property. The manager's window can go away between asking for its owner and
// reading it, and Xlib's default answer to that error ends the process: a handler of its own records it
// for the moment of the read instead.
std::optional<int> ReadDoubleClickSetting(Display* display) {
    std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
    Atom selectionAtom = XInternAtom(display, selection.c_str(), True);
    Atom settingsAtom = XInternAtom(display, "_XSETTINGS_SETTINGS", True);
    if (selectionAtom == None || settingsAtom == None) return std::nullopt;
    Window manager = XGetSelectionOwner(display, selectionAtom);
    if (manager == None) return std::nullopt;

    XSync(display, False);
    g_xError = false;
    XErrorHandler previous = XSetErrorHandler(RecordError);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display, manager, settingsAtom, 0, LongestProperty, False, settingsAtom,
                                    &type, &format, &items, &remaining, &data);
    XSync(display, False);
    XSetErrorHandler(previous);

    std::optional<int> value;
    if (status == Success && !g_xError && data && format == 8 && type == settingsAtom)
        value = FindXSettingsInteger(std::span<const unsigned char>(data, items), XSettingsDoubleClickTime);
    if (data) XFree(data);
    return value;
}
#endif

} // namespace

std::optional<std::uint32_t> HostDoubleClickTime([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    std::optional<int> ms = ReadDoubleClickSetting(info.info.x11.display);
    if (ms && *ms >= ShortestTime && *ms <= LongestTime) return std::uint32_t(*ms);
#endif
    return std::nullopt;
}

} // namespace plat::frontend

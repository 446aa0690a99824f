/*
 * Creates, marks, finds and measures the platform's own windows through the current session; a
 * class has to be registered before a window of it is created.
 */
#include "platform/desktop/PlatformWindow.h"

#include "platform/wm/Dialogs.h"
#include "platform/wm/Session.h"

namespace plat::desktop {

void RegisterPlatformClass(const WindowClass& windowClass) {
    wm::Session& s = wm::Session::current();
    // Straight to the session: the fault settings that make a program's registration fail spare these.
    if (!s.findClass(windowClass.name)) s.registerClass(windowClass);
}

Wnd CreatePlatformWindow(CreateParams params, Show how) {
    // Visible is cleared so that the window is marked before ShowWindow shows it.
    params.style &= ~style::Visible;
    params.style &= ~style::Child;
    Wnd w = CreateWindow(params);
    if (!w) return {};
    wm::Session::current().get(w).platformOwned = true;
    if (how != Show::Hide) ShowWindow(w, how);
    return w;
}

Wnd FindPlatformWindow(std::string_view className) {
    for (Wnd w : GetTopLevelWindows()) {
        if (GetClassName(w) == className) return w;
    }
    return {};
}

Rect PlatformWindowRect(std::uint32_t windowStyle, int x, int y, Size client) {
    Rect r = wm::WindowRectForClient(windowStyle, Rect{0, 0, client.width, client.height});
    // A frame rectangle starting at (-4, -20), wanted at (100, 50), moves by 104 and 70.
    return r.offset(x - r.left, y - r.top);
}

} // namespace plat::desktop

/*
 * Looks through the top-level windows in order and, at the first one with a usable button, sends
 * the session a mouse press and release at the button's centre.
 */
#include "platform/print/CancelPress.h"

#include "platform/api/Dialog.h"
#include "platform/wm/Session.h"

namespace plat::print {
namespace {

constexpr int CancelId = 2;

Wnd CancelButtonOf(Wnd window) {
    if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return {};
    const Wnd button = GetControl(window, CancelId);
    // The class is checked because another kind of control may carry the same id.
    if (!button || GetClassName(button) != controlclass::Button || !IsWindowVisible(button) ||
        !IsWindowEnabled(button))
        return {};
    return button;
}

} // namespace

bool PressPrintCancel() {
    if (!wm::Session::exists()) return false;
    for (const Wnd window : GetTopLevelWindows()) {
        const Wnd button = CancelButtonOf(window);
        if (!button) continue;
        const Rect r = GetWindowRect(button);
        // In the coordinates of the window rectangle: left 10 and right 50 give x = 30.
        const Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        wm::Session& session = wm::Session::current();
        session.mouseButton(centre, true);
        session.mouseButton(centre, false);
        return true;
    }
    return false;
}

} // namespace plat::print

/*
 * Opens the window of a popup menu and paints it. OpenMenuPopup sizes the window to the menu's
 * layout, keeps it on the screen and stores the address of the caller's PopupView in the window's
 * class state, where PopupProc finds it at each paint. RegisterMenuPopupClass has to run before
 * the first popup opens.
 */
#include "platform/wm/MenuPopup.h"

#include "platform/wm/ClassState.h"
#include "platform/wm/Dialogs.h"
#include "platform/wm/MenuLayout.h"
#include "platform/wm/Session.h"

#include <algorithm>

namespace plat::wm {

namespace {

constexpr const char* PopupClassName = "#MenuPopup";
constexpr std::uint32_t PopupStyle = style::Popup | style::Border | style::Disabled;

const PopupView* ViewOf(Wnd w) {
    const PopupView* const* view = FindClassState<const PopupView*>(w);
    return view ? *view : nullptr;
}

LResult PopupProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    Session& s = Session::current();
    if (id != msg::Paint) return s.defaultProc(w, id, p1, p2);
    PaintDC dc(w);
    const PopupView* view = ViewOf(w);
    // Until the view is attached, or once its menu is destroyed, nothing is painted, but the
    // PaintDC above has already validated the window.
    if (const MenuObject* menu = view ? s.menus().find(view->menu) : nullptr)
        PaintPopupMenu(dc, *menu, view->selected);
    return 0;
}

} // namespace

void RegisterMenuPopupClass() {
    WindowClass c;
    c.name = PopupClassName;
    c.procedure = PopupProc;
    c.background = stock::WhiteBrush;
    Session::current().registerClass(c);
}

bool IsMenuPopup(const WindowObject& w) {
    return w.windowClass && w.windowClass->definition.name == PopupClassName;
}

Wnd OpenMenuPopup(Session& s, const PopupView& view, Wnd owner, Point topLeft, std::string_view title) {
    const MenuObject* menu = s.menus().find(view.menu);
    if (!menu) return {};
    Size size = LayoutPopup(*menu).size;
    Rect rect = WindowRectForClient(PopupStyle, Rect::fromSize(0, 0, size.width, size.height));
    Size screen = s.screenSize();
    // A popup 200 wide asked for at x 600 on a 640 screen opens at 440; one wider than the screen
    // starts at 0.
    int left = std::max(0, std::min(topLeft.x, screen.width - rect.width()));
    int top = std::max(0, std::min(topLeft.y, screen.height - rect.height()));
    CreateParams params;
    params.className = PopupClassName;
    params.text = std::string(title);
    params.style = PopupStyle;
    params.rect = Rect::fromSize(left, top, rect.width(), rect.height());
    params.parent = owner;
    Wnd popup = s.create(params);
    if (!popup) return {};
    // The window keeps a pointer, not a copy, so a changed selection shows at the next paint.
    AttachClassState<const PopupView*>(popup) = &view;
    s.get(popup).platformOwned = true;
    s.show(s.get(popup), Show::Normal);
    return popup;
}

} // namespace plat::wm

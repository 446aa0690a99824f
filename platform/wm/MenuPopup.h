// The window of an open popup menu: a platform-owned top-level window with a thin border, owned by the
// window whose menu it belongs to. It never takes the activation or input (the menu loop holds the
// mouse and reads the keys); it only paints the items.
#pragma once

#include "platform/api/Menu.h"
#include "platform/wm/WindowObject.h"

#include <string_view>

namespace plat::wm {

class Session;

// What a popup window shows; the menu loop owns it and keeps it alive as long as the window.
struct PopupView {
    Menu menu;
    int selected = -1;
};

void RegisterMenuPopupClass();
bool IsMenuPopup(const WindowObject& w);
// Shows the popup with its top-left corner at a screen point, moved so that it stays on the screen.
Wnd OpenMenuPopup(Session& s, const PopupView& view, Wnd owner, Point topLeft, std::string_view title);

} // namespace plat::wm

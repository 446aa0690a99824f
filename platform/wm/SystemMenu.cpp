/*
 * Collects item templates according to the window's state and style, then loads them into the menu
 * table as one menu.
 */
#include "platform/wm/SystemMenu.h"

#include "platform/wm/MoveLoop.h"

namespace plat::wm {

Menu BuildSystemMenu(MenuTable& menus, const WindowObject& w) {
    using menu::Command;
    std::vector<MenuItemTemplate> items;
    bool dialog = w.dialog != nullptr;
    // The last argument grays the item: a maximized window makes it false, so Restore can be
    // chosen.
    if (!dialog) items.push_back(Command("&Restore", syscmd::Restore, !w.minimized && !w.maximized));
    items.push_back(Command("&Move", syscmd::Move, !CanMove(w)));
    if (!dialog && (w.style & style::MinimizeBox))
        items.push_back(Command("Mi&nimize", syscmd::Minimize, w.minimized));
    if (!dialog && (w.style & style::MaximizeBox))
        items.push_back(Command("Ma&ximize", syscmd::Maximize, w.maximized));
    items.push_back(menu::Separator());
    items.push_back(Command("&Close\tAlt+F4", syscmd::Close));
    return menus.load(items);
}

} // namespace plat::wm

// The menu API of platform/api/Menu.h, acting on the session's menu table.
#include "platform/api/Menu.h"

#include "platform/wm/Session.h"

namespace plat {

using wm::MenuItem;
using wm::MenuObject;
using wm::Session;

namespace {

wm::MenuTable& Menus() {
    return Session::current().menus();
}

// The pointer goes straight into the menu's item vector, so it holds only until the next insert or
// erase. A dead menu and a position outside 0 to size - 1 both give null.
MenuItem* ItemAt(Menu m, int position) {
    MenuObject* menu = Menus().find(m);
    if (!menu || position < 0 || position >= int(menu->items.size())) return nullptr;
    return &menu->items[std::size_t(position)];
}

// A menu bar shows its changes at once.
void RedrawBarsShowing(Menu m) {
    // The match is on the bar's own handle: a change made through a popup's handle does not mark a
    // window that merely holds that popup in its bar.
    for (wm::WindowObject* top : Session::current().topLevels()) {
        if (top->menu == m) top->frameDirty = true;
    }
}

} // namespace

Menu LoadMenu(const MenuTemplate& tmpl) {
    return Menus().load(tmpl.items);
}

bool DestroyMenu(Menu m) {
    if (!Menus().find(m)) return false;
    // Windows let go of the menu while it still exists, so none keeps hasMenu set with a handle
    // that finds nothing.
    for (wm::WindowObject* top : Session::current().topLevels()) {
        if (top->menu == m) SetWindowMenu(top->handle, {});
    }
    Menus().destroy(m);
    return true;
}

bool IsMenu(Menu m) {
    return Menus().find(m) != nullptr;
}

bool SetWindowMenu(Wnd w, Menu m) {
    Session& s = Session::current();
    wm::WindowObject* o = s.find(w);
    // An empty m passes and takes the menu away; a handle that finds no menu is refused.
    if (!o || o->isChild() || (m && !s.menus().find(m))) return false;
    bool had = o->hasMenu;
    o->menu = m;
    o->hasMenu = bool(m);
    o->frameDirty = true;
    // Gaining or losing the bar changes the client area, hence the repaint and the size message;
    // swapping one menu for another only redraws the frame. hasMenu has to be set before
    // GetClientRect so that the size sent is the new one.
    if (had != o->hasMenu) {
        s.invalidate(*o, nullptr, true);
        Rect client = GetClientRect(w);
        s.send(w, msg::Size, 0, PackPoint({client.width(), client.height()}));
    }
    return true;
}

Menu GetWindowMenu(Wnd w) {
    wm::WindowObject* o = Session::current().find(w);
    return o && Menus().find(o->menu) ? o->menu : Menu{};
}

void DrawMenuBar(Wnd w) {
    if (wm::WindowObject* o = Session::current().find(w)) o->frameDirty = true;
}

int GetMenuItemCount(Menu m) {
    MenuObject* menu = Menus().find(m);
    // -1 tells a dead menu from an empty one, which gives 0.
    return menu ? int(menu->items.size()) : -1;
}

Menu GetSubMenu(Menu m, int position) {
    MenuItem* item = ItemAt(m, position);
    return item && Menus().find(item->popup) ? item->popup : Menu{};
}

bool EnableMenuItem(Menu m, int item, MenuBy by, MenuItemState state) {
    MenuItem* target = by == MenuBy::Command ? Menus().findCommand(m, item) : ItemAt(m, item);
    if (!target) return false;
    target->grayed = state == MenuItemState::Grayed;
    RedrawBarsShowing(m);
    return true;
}

bool InsertMenuItem(Menu m, int position, std::string_view text, int id) {
    MenuObject* menu = Menus().find(m);
    if (!menu) return false;
    // With three items, position 1 lands between the first and the second, while 3, 7 and -1
    // append.
    auto at = position < 0 || position > int(menu->items.size()) ? menu->items.end()
                                                                 : menu->items.begin() + position;
    menu->items.insert(at, MenuItem{MenuItemKind::Command, std::string(text), id, false, {}});
    RedrawBarsShowing(m);
    return true;
}

bool DeleteMenuItem(Menu m, int position) {
    MenuItem* item = ItemAt(m, position);
    if (!item) return false;
    // The erase invalidates item, so its popup handle is taken out first.
    Menu popup = item->popup;
    MenuObject* menu = Menus().find(m);
    menu->items.erase(menu->items.begin() + position);
    Menus().destroy(popup);
    RedrawBarsShowing(m);
    return true;
}

std::optional<MenuItemInfo> GetMenuItem(Menu m, int position) {
    MenuItem* item = ItemAt(m, position);
    if (!item) return std::nullopt;
    return MenuItemInfo{item->kind, item->text, item->id,
                        item->grayed ? MenuItemState::Grayed : MenuItemState::Enabled};
}

std::string GetMenuItemText(Menu m, int position) {
    MenuItem* item = ItemAt(m, position);
    // A missing item and one without text both give an empty string; GetMenuItem tells them apart.
    return item ? item->text : std::string();
}

std::optional<MenuItemState> GetMenuItemState(Menu m, int position) {
    std::optional<MenuItemInfo> info = GetMenuItem(m, position);
    if (!info) return std::nullopt;
    return info->state;
}

} // namespace plat

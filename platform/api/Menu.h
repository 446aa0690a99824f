// Menus: a menu bar under a window's caption with popup menus, built from templates.
//
// A menu is named by a handle with a generation, like a window: once the menu is destroyed its handle
// names nothing. A menu lives until DestroyMenu (or the end of the program); attaching it to a window and
// detaching it again does not destroy it, and neither does destroying the window.
//
// Item texts mark their mnemonic with "&" before the letter ("&File" shows as File with the F
// underlined; "&&" shows one "&"); a tab separates an accelerator text shown at the right of a popup.
// Choosing an item posts msg::Command to the window that shows the menu: p1 = the item's id (the
// notification, high word, is 0), p2 = 0. Changes to a menu bar show at once; DrawMenuBar paints it anew.
#pragma once

#include "platform/api/Handles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct Menu {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(const Menu&, const Menu&) = default;
};

enum class MenuItemKind {
    Command, // chosen, it sends its id
    Popup,   // opens a popup menu (on a menu bar)
    Separator
};

struct MenuItemTemplate {
    MenuItemKind kind = MenuItemKind::Command;
    std::string text;
    int id = 0;
    bool grayed = false;
    std::vector<MenuItemTemplate> items; // a popup's items; popups nest one level, under a menu bar
};

// A menu bar: its top-level items are popups, or commands of their own.
struct MenuTemplate {
    std::string name;
    std::vector<MenuItemTemplate> items;
};

namespace menu {
inline MenuItemTemplate Command(std::string text, int id, bool grayed = false) {
    return {MenuItemKind::Command, std::move(text), id, grayed, {}};
}
inline MenuItemTemplate Popup(std::string text, std::vector<MenuItemTemplate> items, bool grayed = false) {
    return {MenuItemKind::Popup, std::move(text), 0, grayed, std::move(items)};
}
inline MenuItemTemplate Separator() {
    return {MenuItemKind::Separator, {}, 0, false, {}};
}
} // namespace menu

Menu LoadMenu(const MenuTemplate& tmpl);
// Destroys the menu and its popups, and takes it off any window that shows it. False for no menu.
bool DestroyMenu(Menu m);
bool IsMenu(Menu m);

// Puts the menu bar on a top-level window, replacing the one it had; a null menu takes the bar away.
// The window keeps its size, so its client area shrinks or grows by the menu bar's height (the window
// gets msg::Size and repaints). False for a child window or a handle that names no menu.
bool SetWindowMenu(Wnd w, Menu m);
Menu GetWindowMenu(Wnd w);
void DrawMenuBar(Wnd w);

// Positions count from 0, separators included.
int GetMenuItemCount(Menu m);          // -1 for no menu
Menu GetSubMenu(Menu m, int position); // null unless the item at position is a popup

enum class MenuBy {
    Command, // item is a command id, looked for in the menu and its popups
    Position // item is a position in the menu itself
};
enum class MenuItemState {
    Enabled,
    Grayed // shown in grey; it cannot be chosen, and a grayed popup does not open
};
// False when there is no such item.
bool EnableMenuItem(Menu m, int item, MenuBy by, MenuItemState state);
// A command item at a position; a position past the end appends. False for no menu.
bool InsertMenuItem(Menu m, int position, std::string_view text, int id);
// Removes the item at a position; a popup item's menu is destroyed with it.
bool DeleteMenuItem(Menu m, int position);

struct MenuItemInfo {
    MenuItemKind kind = MenuItemKind::Command;
    std::string text; // as given, with its & marks
    int id = 0;       // 0 for popups and separators
    MenuItemState state = MenuItemState::Enabled;
};
std::optional<MenuItemInfo> GetMenuItem(Menu m, int position);
std::string GetMenuItemText(Menu m, int position);                   // empty when there is no item
std::optional<MenuItemState> GetMenuItemState(Menu m, int position); // empty when there is no item

} // namespace plat

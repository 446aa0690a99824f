// The session's menus: each menu a list of items, named by handles that go stale when it is destroyed.
#pragma once

#include "platform/api/Menu.h"
#include "platform/wm/HandleSlots.h"

#include <memory>
#include <string>
#include <vector>

namespace plat::wm {

struct MenuItem {
    MenuItemKind kind = MenuItemKind::Command;
    std::string text; // with its & marks
    int id = 0;
    bool grayed = false;
    Menu popup; // the popup's own menu, for popup items

    bool selectable() const { return kind != MenuItemKind::Separator; }
};

struct MenuObject {
    std::vector<MenuItem> items;
};

class MenuTable {
public:
    MenuTable() = default;
    MenuTable(const MenuTable&) = delete;
    MenuTable& operator=(const MenuTable&) = delete;

    Menu create();
    Menu load(const std::vector<MenuItemTemplate>& items);
    MenuObject* find(Menu m) const;
    // Destroys the menu and the menus of its popup items.
    void destroy(Menu m);
    // The first item with the command id, in the menu or its popups.
    MenuItem* findCommand(Menu m, int id) const;

    // The window whose menu bar shows an item selected while the menu loop runs, and that item.
    Wnd selectedWindow;
    int selectedBarItem = -1;
    bool tracking = false; // a menu loop runs

private:
    HandleSlots<MenuObject> menus_;
};

} // namespace plat::wm

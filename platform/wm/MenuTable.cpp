/*
 * Keeps menus as trees linked by handles: a popup item holds the handle of another menu in the
 * same table, so loading, destroying and looking up a command all recurse through it.
 */
#include "platform/wm/MenuTable.h"

namespace plat::wm {

Menu MenuTable::create() {
    return Menu{menus_.add(std::make_unique<MenuObject>())};
}

Menu MenuTable::load(const std::vector<MenuItemTemplate>& items) {
    Menu m = create();
    if (!m) return m;
    for (const MenuItemTemplate& t : items) {
        MenuItem item{t.kind, t.text, t.kind == MenuItemKind::Command ? t.id : 0, t.grayed, {}};
        if (t.kind == MenuItemKind::Separator) item.text.clear();
        if (t.kind == MenuItemKind::Popup) item.popup = load(t.items);
        find(m)->items.push_back(std::move(item));
    }
    return m;
}

MenuObject* MenuTable::find(Menu m) const {
    return menus_.find(m.value);
}

void MenuTable::destroy(Menu m) {
    MenuObject* object = find(m);
    if (!object) return;
    // The popup handles are copied out first, because the items that hold them go with the menu.
    std::vector<Menu> popups;
    for (const MenuItem& item : object->items) {
        if (item.popup) popups.push_back(item.popup);
    }
    menus_.remove(m.value);
    for (Menu popup : popups)
        destroy(popup);
}

MenuItem* MenuTable::findCommand(Menu m, int id) const {
    MenuObject* object = find(m);
    if (!object) return nullptr;
    // Depth first: a popup's commands are searched before the items after it. The result points
    // into the item list, so adding items can invalidate it.
    for (MenuItem& item : object->items) {
        if (item.kind == MenuItemKind::Command && item.id == id) return &item;
        if (item.popup) {
            if (MenuItem* inner = findCommand(item.popup, id)) return inner;
        }
    }
    return nullptr;
}

} // namespace plat::wm

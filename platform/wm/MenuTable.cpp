#include "platform/wm/MenuTable.h"

namespace plat::wm {

namespace {
constexpr std::uint32_t IndexBits = 20;
constexpr std::uint32_t IndexMask = (1u << IndexBits) - 1;
} // namespace

Menu MenuTable::create() {
    std::size_t index = 0;
    while (index < slots_.size() && slots_[index])
        ++index;
    if (index == slots_.size()) {
        slots_.emplace_back();
        generations_.push_back(0);
    }
    std::uint32_t generation = (generations_[index] + 1) & ((1u << (32 - IndexBits)) - 1);
    generations_[index] = generation == 0 ? 1 : generation;
    slots_[index] = std::make_unique<MenuObject>();
    return Menu{(generations_[index] << IndexBits) | std::uint32_t(index + 1)};
}

Menu MenuTable::load(const std::vector<MenuItemTemplate>& items) {
    Menu m = create();
    for (const MenuItemTemplate& t : items) {
        MenuItem item{t.kind, t.text, t.kind == MenuItemKind::Command ? t.id : 0, t.grayed, {}};
        if (t.kind == MenuItemKind::Separator) item.text.clear();
        if (t.kind == MenuItemKind::Popup) item.popup = load(t.items);
        find(m)->items.push_back(std::move(item));
    }
    return m;
}

MenuObject* MenuTable::find(Menu m) const {
    if (!m) return nullptr;
    std::uint32_t index = (m.value & IndexMask) - 1;
    if (index >= slots_.size() || !slots_[index]) return nullptr;
    if (generations_[index] != (m.value >> IndexBits)) return nullptr;
    return slots_[index].get();
}

void MenuTable::destroy(Menu m) {
    MenuObject* object = find(m);
    if (!object) return;
    std::vector<Menu> popups;
    for (const MenuItem& item : object->items) {
        if (item.popup) popups.push_back(item.popup);
    }
    slots_[(m.value & IndexMask) - 1].reset();
    for (Menu popup : popups)
        destroy(popup);
}

MenuItem* MenuTable::findCommand(Menu m, int id) const {
    MenuObject* object = find(m);
    if (!object) return nullptr;
    for (MenuItem& item : object->items) {
        if (item.kind == MenuItemKind::Command && item.id == id) return &item;
        if (item.popup) {
            if (MenuItem* inner = findCommand(item.popup, id)) return inner;
        }
    }
    return nullptr;
}

} // namespace plat::wm

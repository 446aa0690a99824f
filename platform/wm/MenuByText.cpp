/*
 * Finds menu items by comparing the text they show, and turns an item's position into the key
 * presses that reach it. Both halves read the menu through the public menu calls and pass over
 * separators, so the key counts agree with how the menu loop moves its selection.
 */
#include "platform/wm/MenuByText.h"

#include "platform/api/Keys.h"
#include "platform/controls/Mnemonic.h"

namespace plat::wm {

namespace {

// "&Open\tCtrl+O" becomes "Open"; without a tab, find gives npos and the whole text is kept.
std::string Shown(std::string_view text) {
    return controls::ParseMnemonic(text.substr(0, text.find('\t'))).shown;
}

// Separators are passed over by the arrow keys.
int SelectableBefore(Menu m, int position) {
    int count = 0;
    for (int i = 0; i < position; ++i) {
        std::optional<MenuItemInfo> item = GetMenuItem(m, i);
        if (item && item->kind != MenuItemKind::Separator) ++count;
    }
    return count;
}

} // namespace

bool MenuTextMatches(std::string_view itemText, std::string_view wanted) {
    return Shown(itemText) == Shown(wanted);
}

int FindMenuItemByText(Menu m, std::string_view text) {
    // A dead menu counts -1 items, so the loop does not run.
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
        std::optional<MenuItemInfo> item = GetMenuItem(m, i);
        if (item && item->kind != MenuItemKind::Separator && MenuTextMatches(item->text, text)) return i;
    }
    return -1;
}

std::vector<int> MenuKeystrokes(Menu bar, int barItem, int popupItem) {
    std::vector<int> keys{key::F1 + 9};
    keys.insert(keys.end(), std::size_t(SelectableBefore(bar, barItem)), key::Right);
    if (popupItem >= 0) {
        keys.push_back(key::Down);
        Menu popup = GetSubMenu(bar, barItem);
        // The Down above already selects the first item. For New, Open, a separator and Exit,
        // position 3 adds two more.
        keys.insert(keys.end(), std::size_t(SelectableBefore(popup, popupItem)), key::Down);
    }
    keys.push_back(key::Enter);
    return keys;
}

} // namespace plat::wm

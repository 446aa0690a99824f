// Menu items found by the texts they show, as a UI script names them, and the keys that choose them.
#pragma once

#include "platform/api/Menu.h"

#include <string_view>
#include <vector>

namespace plat::wm {

// True when an item's text shows as wanted: & marks are ignored on both sides, and so is the
// accelerator after a tab.
bool MenuTextMatches(std::string_view itemText, std::string_view wanted);
// The position of the first item that shows the text, or -1.
int FindMenuItemByText(Menu m, std::string_view text);
// The keys that choose an item of a menu bar as a user would: F10 selects the bar's first item, Right
// moves to barItem, Down opens its popup and moves to popupItem, Enter chooses. popupItem is -1 when the
// bar item is a command itself.
std::vector<int> MenuKeystrokes(Menu bar, int barItem, int popupItem);

} // namespace plat::wm

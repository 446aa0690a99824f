// Where the items of a menu bar and of a popup menu go, and how they are drawn. The system font sets
// the sizes: an item is its text with an average character's width of room on each side.
#pragma once

#include "platform/api/Drawing.h"
#include "platform/wm/MenuTable.h"
#include "platform/wm/WindowObject.h"

#include <vector>

namespace plat::wm {

// The items of a menu bar laid out left to right in bar (a rectangle of the window's frame).
std::vector<Rect> LayoutMenuBar(const MenuObject& menu, const Rect& bar);

struct PopupLayout {
    Size size;               // the client area of the popup window
    std::vector<Rect> items; // client coordinates, one per item, separators included
};
PopupLayout LayoutPopup(const MenuObject& menu);

// The key code of the item's mnemonic letter, 0 for none.
int MnemonicKeyOf(const MenuItem& item);

// The item whose rectangle holds p and that can be selected (no separator), or -1.
int MenuItemAt(const MenuObject& menu, const std::vector<Rect>& items, Point p);

// The bar with its items; selected is the item shown selected, or -1.
void PaintMenuBar(DeviceContext& dc, const MenuObject& menu, const Rect& bar, int selected);
// The menu bar of a window, with the item the menu loop selected.
void PaintWindowMenuBar(DeviceContext& dc, const WindowObject& w, const Rect& bar);
// A popup's items in its client area.
void PaintPopupMenu(DeviceContext& dc, const MenuObject& menu, int selected);

} // namespace plat::wm

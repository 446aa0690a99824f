// The non-client part of a window: frame, caption bar with its boxes, and the menu bar's place.
// Everything here is in coordinates relative to the window's top-left corner.
#pragma once

#include "platform/api/Drawing.h"
#include "platform/wm/WindowObject.h"

namespace plat::wm {

struct FrameLayout {
    int border = 0;   // thickness of the frame on each side
    Rect caption;     // empty without a caption
    Rect systemBox;   // empty without a system menu
    Rect minimizeBox; // empty without one
    Rect maximizeBox;
    Rect menuBar; // empty without a menu
    Rect client;
};

FrameLayout LayoutFrame(const WindowObject& w);

enum class HitArea {
    Nowhere,
    Client,
    Caption,
    SystemBox,
    MinimizeBox,
    MaximizeBox,
    MenuBar,
    Border
};
HitArea HitTestFrame(const WindowObject& w, Point windowRelative);

// Draws frame, caption and menu bar.
void PaintFrame(DeviceContext& dc, const WindowObject& w, bool active);

// A minimized window: its icon and title on the screen's bottom row.
Rect IconSlot(int index, Size screen);

} // namespace plat::wm

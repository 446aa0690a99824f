// The "ScrollBar" window class: a vertical bar, or a horizontal one with scrollstyle::Horizontal.
//
// A press on an arrow or a page area sends the parent msg::VScroll (msg::HScroll) with that part's code
// at once, and again while the button stays down over it: first after RepeatDelayMs, then every
// RepeatIntervalMs (a page area stops once the thumb reaches the mouse). Dragging the thumb sends
// scroll::ThumbTrack whenever the position under it changes, and scroll::ThumbPosition with the last
// one on release. Every release ends with scroll::EndScroll. p1 of each is MakeWords(code, position)
// (the position the thumb stands for), p2 the bar's handle value. The bar never moves its own position:
// the program answers with scrollmsg::SetPos.
//
// A bar with style::TabStop takes the focus when clicked and then answers the arrow, page, Home and End
// keys with the same notifications (Home and End as scroll::Top and scroll::Bottom).
#pragma once

#include "platform/api/Window.h"

namespace plat::controls {

constexpr int RepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 50;

WindowClass ScrollBarClass();

} // namespace plat::controls

// Messages of the standard controls.
#pragma once

#include "platform/api/Drawing.h"
#include "platform/api/Messages.h"

namespace plat {

namespace buttonmsg {
constexpr MessageId GetCheck = msg::Control + 0;
constexpr MessageId SetCheck = msg::Control + 1; // p1: 0 or 1
constexpr MessageId GetState = msg::Control + 2;
constexpr MessageId SetState = msg::Control + 3; // p1: pressed look on or off
constexpr MessageId SetStyle = msg::Control + 4; // p1: new button style; p2: redraw
constexpr MessageId Click = msg::Control + 5;
} // namespace buttonmsg

namespace editmsg {
constexpr MessageId GetSel = msg::Control + 20;  // result: start | end << 16
constexpr MessageId SetSel = msg::Control + 21;  // p1: start; p2: end (-1: to the end)
constexpr MessageId LimitText = msg::Control + 22; // p1: characters (0: none)
constexpr MessageId ReplaceSel = msg::Control + 23; // p2: const char*
} // namespace editmsg

// Owner-draw requests (msg::DrawItem).
namespace drawaction {
constexpr unsigned DrawEntire = 1;
constexpr unsigned Select = 2;
constexpr unsigned Focus = 4;
} // namespace drawaction
namespace drawstate {
constexpr unsigned Selected = 1;
constexpr unsigned Disabled = 4;
constexpr unsigned Focus = 0x10;
} // namespace drawstate

struct DrawItemInfo {
    int controlId = 0;
    Wnd item;
    unsigned action = 0;
    unsigned state = 0;
    DeviceContext* dc = nullptr;
    Rect rect;
};

} // namespace plat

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
constexpr MessageId GetSel = msg::Control + 20;     // result: start | end << 16
constexpr MessageId SetSel = msg::Control + 21;     // p1: start; p2: end (-1: to the end)
constexpr MessageId LimitText = msg::Control + 22;  // p1: characters (0: none)
constexpr MessageId ReplaceSel = msg::Control + 23; // p2: const char*
// p1: a character position 0..length; result: where the boundary before it shows, x | y << 16 in client
// coordinates (y the middle of the text), or -1 when it is out of view
constexpr MessageId PositionOf = msg::Control + 24;
} // namespace editmsg

// List boxes. Lines count from 0 here; -1 means no line (and is the answer for an index out of range).
// Changes repaint at once unless msg::SetRedraw switched repainting off.
namespace listmsg {
constexpr MessageId ResetContent = msg::Control + 40;  // removes every line
constexpr MessageId AddString = msg::Control + 41;     // p2: const char*; result: the new line's index
constexpr MessageId GetCount = msg::Control + 42;      // result: number of lines
constexpr MessageId GetCurSel = msg::Control + 43;     // result: the selected line or -1
constexpr MessageId SetCurSel = msg::Control + 44;     // p1: line (-1: none) shown in view; no notification
constexpr MessageId GetText = msg::Control + 45;       // p1: line; p2: std::string* set; result: length
constexpr MessageId GetTextLength = msg::Control + 46; // p1: line; result: length
constexpr MessageId GetTopIndex = msg::Control + 47;   // result: the first line shown
constexpr MessageId SetTopIndex = msg::Control + 48;   // p1: line to show first, as far as lines follow it
constexpr MessageId GetItemRect = msg::Control + 49;   // p1: line; p2: Rect* set (client); result: 0 or -1
// p1: line before which to insert (-1 or the count: at the end; a sorted box does not sort it);
// p2: const char*; result: the new line's index or -1
constexpr MessageId InsertString = msg::Control + 50;
constexpr MessageId DeleteString = msg::Control + 51; // p1: line; result: lines left or -1
} // namespace listmsg

// Scroll bars. A range is two signed 16-bit values in one parameter (PackScrollRange); positions are
// signed 16-bit values too and stay inside the range. Setting a range moves the position into it.
namespace scrollmsg {
constexpr MessageId SetRange = msg::Control + 60; // p1: PackScrollRange(min, max); p2: non-zero to redraw
constexpr MessageId GetRange = msg::Control + 61; // result: PackScrollRange(min, max)
constexpr MessageId SetPos = msg::Control + 62;   // p1: position; p2: non-zero to redraw; result: old one
constexpr MessageId GetPos = msg::Control + 63;   // result: position
} // namespace scrollmsg

struct ScrollRange {
    int min = 0;
    int max = 0;
    friend bool operator==(const ScrollRange&, const ScrollRange&) = default;
};
constexpr std::uintptr_t PackScrollRange(int min, int max) {
    return MakeWords(unsigned(min), unsigned(max));
}
constexpr ScrollRange UnpackScrollRange(std::uintptr_t v) {
    return {int(std::int16_t(LowWord(v))), int(std::int16_t(HighWord(v)))};
}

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

// The request a msg::DrawItem carries in its p2, where the owner-drawn control put it.
inline const DrawItemInfo& DrawItemRequest(std::intptr_t p2) {
    return *reinterpret_cast<const DrawItemInfo*>(p2);
}

} // namespace plat

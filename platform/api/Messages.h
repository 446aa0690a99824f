// Message numbers and the message record.
//
// Parameters: p1 is an unsigned word-sized value, p2 a signed one. Where a message carries two small
// values in one parameter the low 16 bits hold the first and the high 16 bits the second (see the
// helpers below). Numbers from msg::User (1024) on belong to programs.
#pragma once

#include "platform/api/Geometry.h"
#include "platform/api/Handles.h"

#include <cstdint>

namespace plat {

using MessageId = std::uint32_t;
using LResult = std::intptr_t;

struct Message {
    Wnd window;
    MessageId id = 0;
    std::uintptr_t p1 = 0;
    std::intptr_t p2 = 0;
    std::uint32_t time = 0; // the tick count when the message was queued
    Point cursor;           // screen position of the mouse then
    unsigned modifiers = 0; // keyflag bits of Shift, Control and the left button then; keyflag::Alt
};

namespace msg {
constexpr MessageId Null = 0;
constexpr MessageId Create = 1; // p2: const CreateParams*
constexpr MessageId Destroy = 2;
constexpr MessageId Close = 3;
constexpr MessageId Paint = 4;
constexpr MessageId EraseBackground = 5; // p1: DeviceContext*; non-zero result: erased
constexpr MessageId Command = 6;         // p1: id | notification << 16; p2: control Wnd value (0 from a menu)
constexpr MessageId KeyDown = 7;         // p1: key code (Key)
constexpr MessageId KeyUp = 8;
constexpr MessageId Char = 9;         // p1: Windows-1252 character
constexpr MessageId SysKeyDown = 10;  // a key pressed with Alt held
constexpr MessageId LButtonDown = 11; // p1: key flags; p2: client x | y << 16
constexpr MessageId LButtonUp = 12;
constexpr MessageId LButtonDblClk = 13;
constexpr MessageId MouseMove = 14;
constexpr MessageId VScroll = 15; // p1: scroll code | position << 16; p2: scroll bar Wnd value (0: own)
constexpr MessageId HScroll = 16;
constexpr MessageId DrawItem = 17;   // p1: control id; p2: DrawItemInfo*
constexpr MessageId SetFocus = 18;   // p1: Wnd value that lost the focus
constexpr MessageId KillFocus = 19;  // p1: Wnd value that gets the focus
constexpr MessageId InitDialog = 20; // p1: Wnd value of the control to focus; p2: the program's value
constexpr MessageId Timer = 21;      // p1: timer id
constexpr MessageId Quit = 22;       // p1: exit code
constexpr MessageId SetText = 23;    // p2: const char*
constexpr MessageId SetFont = 24;    // p1: StockFont; p2: non-zero to redraw
constexpr MessageId GetFont = 25;
constexpr MessageId ShowWindow = 26; // p1: 1 shown, 0 hidden
constexpr MessageId Enable = 27;     // p1: 1 enabled, 0 disabled
constexpr MessageId Activate = 28;   // p1: 1 active, 0 inactive
constexpr MessageId Size = 29;       // p2: width | height << 16 (client)
constexpr MessageId Move = 30;
constexpr MessageId SysCommand = 31;    // p1: SysCommand code
constexpr MessageId GetDialogCode = 32; // result: DialogCode bits
constexpr MessageId CancelMode = 33;
constexpr MessageId NcLButtonDown = 34; // p1: hit area; p2: screen x | y << 16
constexpr MessageId NcLButtonDblClk = 35;
constexpr MessageId SetRedraw = 36; // p1: 0 stops repainting after changes; 1 starts again and repaints all
constexpr MessageId Control = 100;  // first control-specific message; see controls' headers
constexpr MessageId DdeFirst = 900; // the DDE messages (namespace dde)
constexpr MessageId User = 1024;
} // namespace msg

// DDE: a client and a server window talk through these. p1 is always the sending window's Wnd value;
// atoms are global atoms (Atoms.h), command blocks global memory handles (GlobalMemory.h), both 16 bits.
namespace dde {
// Sent to every top-level window (BroadcastMessage). p2: application atom | topic atom << 16 (0: any).
constexpr MessageId Initiate = msg::DdeFirst + 0;
// A server's answer. To an initiate it is sent, p2: its own new application atom | topic atom << 16
// (the client deletes them). To an execute it is posted, p2: status word | command block << 16.
constexpr MessageId Ack = msg::DdeFirst + 1;
// p2: 0 | command block << 16; the block holds the command text with its terminating zero.
constexpr MessageId Execute = msg::DdeFirst + 2;
// Posted by either side to end the conversation; the other side posts one back. p2: 0.
constexpr MessageId Terminate = msg::DdeFirst + 3;
constexpr unsigned Acknowledged = 0x8000; // bit 15 of an acknowledgement's status word
} // namespace dde

// Command notifications sent by controls.
namespace notify {
constexpr int Clicked = 0;
constexpr int SelChange = 1;     // a list box's selected line changed through the keyboard or the mouse
constexpr int DoubleClicked = 5; // also a list box's line double-clicked
constexpr int SetFocus = 6;
constexpr int KillFocus = 7;
constexpr int EditChange = 0x300;
} // namespace notify

// Scroll codes (low word of p1 of VScroll and HScroll).
namespace scroll {
constexpr int LineUp = 0;
constexpr int LineDown = 1;
constexpr int PageUp = 2;
constexpr int PageDown = 3;
constexpr int ThumbPosition = 4;
constexpr int ThumbTrack = 5;
constexpr int Top = 6;
constexpr int Bottom = 7;
constexpr int EndScroll = 8;
constexpr int LineLeft = LineUp;
constexpr int LineRight = LineDown;
} // namespace scroll

namespace syscmd {
constexpr int Close = 1;
constexpr int Minimize = 2;
constexpr int Maximize = 3;
constexpr int Restore = 4;
constexpr int Move = 5;
constexpr int Size = 6;
} // namespace syscmd

// Key flags in p1 of mouse messages.
namespace keyflag {
constexpr unsigned LButton = 1;
constexpr unsigned Shift = 4;
constexpr unsigned Control = 8;
constexpr unsigned Alt = 0x20; // in Message::modifiers only
} // namespace keyflag

// What a control wants from the dialog's keyboard handling (result of msg::GetDialogCode).
namespace dlgcode {
constexpr unsigned WantArrows = 1;
constexpr unsigned WantTab = 2;
constexpr unsigned WantAllKeys = 4;
constexpr unsigned WantChars = 0x80;
constexpr unsigned HasSetSel = 8;
constexpr unsigned DefPushButton = 0x10;
constexpr unsigned UndefPushButton = 0x20;
constexpr unsigned RadioButton = 0x40;
constexpr unsigned Static = 0x100;
constexpr unsigned Button = 0x2000;
} // namespace dlgcode

constexpr unsigned LowWord(std::uintptr_t v) {
    return unsigned(v & 0xFFFF);
}
constexpr unsigned HighWord(std::uintptr_t v) {
    return unsigned((v >> 16) & 0xFFFF);
}
constexpr std::uintptr_t MakeWords(unsigned low, unsigned high) {
    return std::uintptr_t(low & 0xFFFF) | (std::uintptr_t(high & 0xFFFF) << 16);
}
// Mouse positions are signed 16-bit values.
constexpr std::intptr_t PackPoint(Point p) {
    return std::intptr_t(MakeWords(unsigned(p.x), unsigned(p.y)));
}
constexpr Point UnpackPoint(std::intptr_t v) {
    return {int(std::int16_t(v & 0xFFFF)), int(std::int16_t((v >> 16) & 0xFFFF))};
}

} // namespace plat

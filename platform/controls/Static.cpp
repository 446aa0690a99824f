/*
 * Paints and runs the controls that show text, an icon, a black rectangle or a black frame. The
 * type bits of the window style choose the drawing, and nothing is kept between messages: each
 * paint reads style, text, font and enabled state from the window again. A change of text, font or
 * enabled state therefore needs only an invalidation, and the new look follows with the next
 * paint.
 */
#include "platform/controls/Static.h"

#include "platform/controls/Mnemonic.h"

#include "platform/api/Dialog.h"
#include "platform/api/Resources.h"
#include "platform/controls/TextWrap.h"

namespace plat::controls {

namespace {

std::uint32_t StaticType(Wnd w) {
    return GetWindowStyle(w) & staticstyle::TypeMask;
}

bool IsTextType(std::uint32_t type) {
    return type == staticstyle::Left || type == staticstyle::Center || type == staticstyle::Right;
}

// A 60-pixel line in a client area 100 wide starts 20 pixels in when centred and 40 when
// right-aligned.
int LineX(std::uint32_t type, const Rect& client, int lineWidth) {
    if (type == staticstyle::Center) return client.left + (client.width() - lineWidth) / 2;
    if (type == staticstyle::Right) return client.right - lineWidth;
    return client.left;
}

void PaintText(Wnd w, DeviceContext& dc, std::uint32_t type) {
    Rect client = GetClientRect(w);
    dc.fillRect(client, SolidBrush(GetSysColor(SysColor::WindowBackground)));
    dc.selectFont(GetWindowFont(w));
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextAlign(TextAlign::Left);
    dc.setTextColor(GetSysColor(IsWindowEnabled(w) ? SysColor::WindowText : SysColor::GrayText));
    TextMetrics metrics = dc.textMetrics();
    int lineHeight = metrics.height + metrics.externalLeading;
    // The wrapped lines point into this string, so it must outlive the loop.
    std::string text = GetWindowText(w);
    auto measure = [&dc](std::string_view s) { return MnemonicExtent(dc, s).width; };
    int y = client.top;
    for (std::string_view line : WrapText(text, client.width(), measure)) {
        // A last line that fits only in part is still drawn; an empty line draws nothing but takes
        // up its height.
        if (y >= client.bottom) break;
        if (!line.empty()) DrawMnemonicText(dc, LineX(type, client, measure(line)), y, line);
        y += lineHeight;
    }
}

void Paint(Wnd w) {
    PaintDC dc(w);
    std::uint32_t type = StaticType(w);
    Brush black = SolidBrush(GetSysColor(SysColor::WindowFrame));
    if (IsTextType(type)) {
        PaintText(w, dc, type);
    } else if (type == staticstyle::BlackRect) {
        dc.fillRect(GetClientRect(w), black);
    } else if (type == staticstyle::BlackFrame) {
        dc.frameRect(GetClientRect(w), black);
    } else if (type == staticstyle::Icon) {
        // The window text names the icon; its transparent pixels show the window background.
        dc.fillRect(GetClientRect(w), SolidBrush(GetSysColor(SysColor::WindowBackground)));
        dc.drawBitmap(0, 0, LoadIcon(GetWindowText(w)));
    }
}

LResult StaticProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    switch (id) {
    case msg::Create:
        // An icon static takes the icon's size, whatever size its template gave.
        if (StaticType(w) == staticstyle::Icon) {
            const Rect& placed = reinterpret_cast<const CreateParams*>(p2)->rect;
            MoveWindow(w, Rect::fromSize(placed.left, placed.top, IconSize, IconSize), false);
        }
        break;
    case msg::Paint:
        Paint(w);
        return 0;
    case msg::EraseBackground:
        return 1; // texts fill their own background; frames leave theirs alone
    case msg::GetDialogCode:
        return dlgcode::Static;
    case msg::Enable:
        InvalidateRect(w, nullptr, false);
        return 0;
    case msg::SetText:
    case msg::SetFont: {
        // The default procedure handles the new text or font first, so that the repaint finds it
        // in place. A font change repaints only when p2 asks for it.
        LResult result = DefaultWindowProc(w, id, p1, p2);
        if (id == msg::SetText || p2 != 0) InvalidateRect(w, nullptr, false);
        return result;
    }
    }
    return DefaultWindowProc(w, id, p1, p2);
}

} // namespace

WindowClass StaticClass() {
    WindowClass c;
    c.name = controlclass::Static;
    c.procedure = StaticProc;
    // With no class background, the inside of a black frame keeps what lies beneath.
    c.background = std::nullopt;
    return c;
}

} // namespace plat::controls

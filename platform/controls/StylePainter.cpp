#include "platform/controls/StylePainter.h"

#include "platform/controls/Mnemonic.h"

#include "platform/api/Window.h"

#include <algorithm>

namespace plat::controls {

namespace {

constexpr int PressedShift = 2; // how far the content moves right and down on a pressed face
constexpr int BevelDepth = 2;
constexpr int FocusGap = 1; // face left between the bevel and a push button's focus mark

void FillLine(DeviceContext& dc, const Rect& r, Color c) {
    if (!r.isEmpty()) dc.fillRect(r, SolidBrush(c));
}

// A one-pixel outline without its four corner pixels, so the button looks rounded.
void DrawRoundedOutline(DeviceContext& dc, const Rect& r, Color c) {
    FillLine(dc, {r.left + 1, r.top, r.right - 1, r.top + 1}, c);
    FillLine(dc, {r.left + 1, r.bottom - 1, r.right - 1, r.bottom}, c);
    FillLine(dc, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, c);
    FillLine(dc, {r.right - 1, r.top + 1, r.right, r.bottom - 1}, c);
}

} // namespace

void DrawBevel(DeviceContext& dc, const Rect& r, BevelKind kind, int depth) {
    Color light = GetSysColor(SysColor::ButtonHighlight);
    Color shadow = GetSysColor(SysColor::ButtonShadow);
    if (kind == BevelKind::Sunken) std::swap(light, shadow);
    for (int i = 0; i < depth; ++i) {
        Rect ring = r.inflated(-i, -i);
        if (ring.isEmpty()) return;
        FillLine(dc, {ring.left, ring.top, ring.right - 1, ring.top + 1}, light);
        FillLine(dc, {ring.left, ring.top, ring.left + 1, ring.bottom - 1}, light);
        FillLine(dc, {ring.left, ring.bottom - 1, ring.right, ring.bottom}, shadow);
        FillLine(dc, {ring.right - 1, ring.top, ring.right, ring.bottom}, shadow);
    }
}

void DrawFocusMark(DeviceContext& dc, const Rect& r) {
    DrawFocusMark(dc, r, GetSysColor(SysColor::WindowText));
}

void DrawFocusMark(DeviceContext& dc, const Rect& r, Color c) {
    if (r.isEmpty()) return;
    // Walk the outline once round so the dots stay evenly spaced at the corners.
    int step = 0;
    auto dot = [&](int x, int y) {
        if (step++ % 2 == 0) dc.setPixel(x, y, c);
    };
    for (int x = r.left; x < r.right - 1; ++x)
        dot(x, r.top);
    for (int y = r.top; y < r.bottom - 1; ++y)
        dot(r.right - 1, y);
    for (int x = r.right - 1; x > r.left; --x)
        dot(x, r.bottom - 1);
    for (int y = r.bottom - 1; y > r.top; --y)
        dot(r.left, y);
    if (r.width() == 1 || r.height() == 1) dot(r.right - 1, r.bottom - 1);
}

Rect DrawButtonFrame(DeviceContext& dc, const Rect& r, const ButtonLook& look) {
    Color frame = GetSysColor(SysColor::WindowFrame);
    DrawRoundedOutline(dc, r, frame);
    Rect inside = r.inflated(-1, -1);
    if (look.isDefault) {
        dc.frameRect(inside, SolidBrush(frame));
        inside = inside.inflated(-1, -1);
    }
    if (inside.isEmpty()) return inside;
    dc.fillRect(inside, SolidBrush(GetSysColor(SysColor::ButtonFace)));
    if (look.pressed) {
        Color shadow = GetSysColor(SysColor::ButtonShadow);
        FillLine(dc, {inside.left, inside.top, inside.right, inside.top + 1}, shadow);
        FillLine(dc, {inside.left, inside.top, inside.left + 1, inside.bottom}, shadow);
        return inside.offset(PressedShift, PressedShift);
    }
    DrawBevel(dc, inside, BevelKind::Raised, BevelDepth);
    return inside;
}

void DrawButtonLabel(DeviceContext& dc, const Rect& content, std::string_view text, const ButtonLook& look) {
    Size extent = MnemonicExtent(dc, text);
    int x = content.left + (content.width() - extent.width) / 2;
    int y = content.top + (content.height() - extent.height) / 2;
    if (!text.empty()) {
        dc.setBackgroundMode(BackgroundMode::Transparent);
        dc.setTextAlign(TextAlign::Left);
        dc.setTextColor(GetSysColor(look.disabled ? SysColor::GrayText : SysColor::ButtonText));
        DrawMnemonicText(dc, x, y, text);
    }
    if (look.focused) {
        // Around the text, but kept off the bevel by a line of the face on every side, so the mark never
        // lies on the 3-D edges of a low button; it moves with the content while pressed.
        Rect mark = Rect::fromSize(x, y, extent.width, extent.height).inflated(2, 1);
        Rect limit = content.inflated(-(BevelDepth + FocusGap), -(BevelDepth + FocusGap));
        DrawFocusMark(dc, mark.intersected(limit));
    }
}

int PushButtonTextRoom(const Rect& r) {
    constexpr int DefaultOutline = 2;
    return r.width() - 2 * (DefaultOutline + BevelDepth);
}

void DrawPushButton(DeviceContext& dc, const Rect& r, std::string_view text, const ButtonLook& look) {
    Rect content = DrawButtonFrame(dc, r, look);
    if (!content.isEmpty()) DrawButtonLabel(dc, content, text, look);
}

} // namespace plat::controls

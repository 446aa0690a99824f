// Check boxes and radio buttons: the mark (a square box with an X, or a round button with a dot) at the
// left, centred vertically, and the text at its right. A pressed mark shows a grey inside.
#include "platform/controls/ButtonKinds.h"

#include "platform/api/Dialog.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/Mnemonic.h"
#include "platform/controls/StylePainter.h"

#include <array>
#include <string_view>

namespace plat::controls {

namespace {

constexpr int BoxSize = 13;
constexpr int RadioSize = 12;
constexpr int TextGap = 5; // from the mark's right edge to the text

// The round button, one row a line: '#' outline, '.' inside, 'o' the dot of a checked button.
constexpr std::array<std::string_view, RadioSize> RadioPicture = {
    "    ####    ", //
    "  ##....##  ", //
    " #........# ", //
    " #........# ", //
    "#....oo....#", //
    "#...oooo...#", //
    "#...oooo...#", //
    "#....oo....#", //
    " #........# ", //
    " #........# ", //
    "  ##....##  ", //
    "    ####    ", //
};

Color InsideColour(const ButtonState& s) {
    return GetSysColor(s.pressed ? SysColor::ButtonFace : SysColor::WindowBackground);
}

void DrawCheckBoxMark(DeviceContext& dc, Point at, const ButtonState& s) {
    Rect box = Rect::fromSize(at.x, at.y, BoxSize, BoxSize);
    dc.fillRect(box, SolidBrush(InsideColour(s)));
    dc.frameRect(box, SolidBrush(GetSysColor(SysColor::WindowFrame)));
    if (!s.checked) return;
    Color ink = GetSysColor(SysColor::WindowText);
    for (int i = 1; i < BoxSize - 1; ++i) {
        dc.setPixel(at.x + i, at.y + i, ink);
        dc.setPixel(at.x + BoxSize - 1 - i, at.y + i, ink);
    }
}

void DrawRadioMark(DeviceContext& dc, Point at, const ButtonState& s) {
    Color outline = GetSysColor(SysColor::WindowFrame);
    Color inside = InsideColour(s);
    Color dot = s.checked ? GetSysColor(SysColor::WindowText) : inside;
    for (int y = 0; y < RadioSize; ++y) {
        for (int x = 0; x < RadioSize; ++x) {
            char c = RadioPicture[std::size_t(y)][std::size_t(x)];
            if (c == ' ') continue;
            dc.setPixel(at.x + x, at.y + y, c == '#' ? outline : c == '.' ? inside : dot);
        }
    }
}

void DrawText(Wnd w, DeviceContext& dc, int left, const Rect& client) {
    std::string text = GetWindowText(w);
    Size extent = MnemonicExtent(dc, text);
    int y = client.top + (client.height() - extent.height) / 2;
    if (!text.empty()) {
        dc.setBackgroundMode(BackgroundMode::Transparent);
        dc.setTextAlign(TextAlign::Left);
        dc.setTextColor(GetSysColor(IsWindowEnabled(w) ? SysColor::WindowText : SysColor::GrayText));
        DrawMnemonicText(dc, left, y, text);
    }
    if (GetFocus() == w) {
        Rect mark = Rect::fromSize(left, y, extent.width, extent.height).inflated(2, 1);
        DrawFocusMark(dc, mark.intersected(client));
    }
}

} // namespace

void PaintCheckButton(Wnd w, const ButtonState& s) {
    PaintDC dc(w);
    Rect client = GetClientRect(w);
    dc.fillRect(client, SolidBrush(GetSysColor(SysColor::WindowBackground)));
    dc.selectFont(GetWindowFont(w));
    bool radio = IsRadioButtonType(ButtonType(w));
    int size = radio ? RadioSize : BoxSize;
    Point at{client.left, client.top + (client.height() - size) / 2};
    if (radio) {
        DrawRadioMark(dc, at, s);
    } else {
        DrawCheckBoxMark(dc, at, s);
    }
    DrawText(w, dc, client.left + BoxSize + TextGap, client);
}

int CheckButtonTextRoom(Wnd w) {
    return GetClientRect(w).width() - (BoxSize + TextGap);
}

} // namespace plat::controls

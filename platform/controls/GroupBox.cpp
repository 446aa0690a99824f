// Group boxes: a one-pixel frame whose top line runs through the middle of the text, the text sitting in
// a gap of that line near the left. The inside is left alone: the controls of the group show there.
#include "platform/controls/ButtonKinds.h"

#include "platform/controls/Mnemonic.h"

namespace plat::controls {

namespace {

constexpr int TextIndent = 8; // from the frame's left edge to the text
constexpr int GapMargin = 2;  // the frame stops this far from the text on either side

} // namespace

void PaintGroupBox(Wnd w) {
    PaintDC dc(w);
    dc.selectFont(GetWindowFont(w));
    Rect client = GetClientRect(w);
    int lineHeight = dc.textMetrics().height;
    Rect frame{client.left, client.top + lineHeight / 2, client.right, client.bottom};
    dc.frameRect(frame, SolidBrush(GetSysColor(SysColor::WindowFrame)));

    std::string text = GetWindowText(w);
    if (text.empty()) return;
    Size extent = MnemonicExtent(dc, text);
    int left = client.left + TextIndent;
    Rect gap = Rect::fromSize(left - GapMargin, client.top, extent.width + 2 * GapMargin, lineHeight);
    dc.fillRect(gap.intersected(client), SolidBrush(GetSysColor(SysColor::WindowBackground)));
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextAlign(TextAlign::Left);
    dc.setTextColor(GetSysColor(IsWindowEnabled(w) ? SysColor::WindowText : SysColor::GrayText));
    DrawMnemonicText(dc, left, client.top, text);
}

int GroupBoxTextRoom(Wnd w) {
    return GetClientRect(w).width() - 2 * (TextIndent + GapMargin);
}

} // namespace plat::controls

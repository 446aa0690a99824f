// Frame geometry and drawing. A sizing frame is the sizing-frame width plus a border line thick, a
// dialog frame the dialog-frame width; the caption bar and the menu bar take their metric heights.
#include "platform/wm/Frame.h"

#include "platform/api/Dialog.h"
#include "platform/wm/MenuLayout.h"

namespace plat::wm {

namespace {

// The first style that matches decides, so a window with both ThickFrame and DialogFrame gets the
// sizing width. A child window looks at Border alone and is at most one pixel thick, whatever
// other styles it has.
int FrameThickness(const WindowObject& w) {
    if (w.isChild()) return (w.style & style::Border) ? 1 : 0;
    if (w.style & style::ThickFrame) return GetSystemMetric(Metric::FrameWidth) + 1;
    if ((w.style & style::DialogFrame) || (w.style & dialogstyle::ModalFrame)) {
        return GetSystemMetric(Metric::DialogFrameWidth);
    }
    if (w.style & (style::Border | style::Caption)) return 1;
    return 0;
}

// The whole Caption mask has to be set. A style with just some of its bits gets the one-pixel
// frame from FrameThickness but no caption bar.
bool HasCaption(const WindowObject& w) {
    return !w.isChild() && (w.style & style::Caption) == style::Caption;
}

// The white line runs inside the black frame, up the left side and along the top, and gives the
// box its raised look.
void DrawBoxButton(DeviceContext& dc, const Rect& r) {
    dc.fillRect(r, stock::LightGrayBrush);
    dc.frameRect(r, stock::BlackBrush);
    PenGuard white(dc, stock::WhitePen);
    dc.moveTo(r.left + 1, r.bottom - 2);
    dc.lineTo(r.left + 1, r.top + 1);
    dc.lineTo(r.right - 1, r.top + 1);
}

// A solid triangle `rows` rows tall whose point is at (cx, tipY), pointing up or down.
void DrawTriangleAt(DeviceContext& dc, int cx, int tipY, int rows, bool pointsUp) {
    PenGuard black(dc, stock::BlackPen);
    for (int i = 0; i < rows; ++i) {
        int y = pointsUp ? tipY + i : tipY - i;
        dc.moveTo(cx - i, y);
        dc.lineTo(cx + i + 1, y);
    }
}

// Both directions fill the same four rows, cy - 2 to cy + 1, so the glyph stays put when it flips.
// Pointing down, the tip is the lowest row and the rows are drawn upwards from it.
void DrawTriangle(DeviceContext& dc, const Rect& r, bool pointsUp) {
    int cx = (r.left + r.right) / 2;
    int cy = (r.top + r.bottom) / 2;
    DrawTriangleAt(dc, cx, pointsUp ? cy - 2 : cy + 1, 4, pointsUp);
}

// The restore box of a maximized window: two small triangles, one pointing up above one pointing down.
void DrawRestoreGlyph(DeviceContext& dc, const Rect& r) {
    // The upper triangle takes rows cy - 5 to cy - 2 and the lower one cy + 1 to cy + 4, which
    // leaves two rows free between them.
    int cx = (r.left + r.right) / 2;
    int cy = (r.top + r.bottom) / 2;
    DrawTriangleAt(dc, cx, cy - 5, 4, true);
    DrawTriangleAt(dc, cx, cy + 4, 4, false);
}

} // namespace

// Works from the top down, with `top` as the first row not yet taken. With a border of 1, a
// caption height of 20 and a width of 200, the caption is {1, 1, 199, 21}, the maximize box {180,
// 1, 199, 20} and the minimize box {161, 1, 180, 20}. Painting and hit testing both use this
// layout, so a change here moves them together.
FrameLayout LayoutFrame(const WindowObject& w) {
    FrameLayout f;
    int width = w.rect.width();
    int height = w.rect.height();
    f.border = FrameThickness(w);
    int top = f.border;
    if (HasCaption(w)) {
        int ch = GetSystemMetric(Metric::CaptionHeight);
        f.caption = {f.border, top, width - f.border, top + ch};
        // One less than the caption height, so that the boxes leave free the row where PaintFrame
        // draws the separator.
        int box = ch - 1;
        if (w.style & style::SysMenu) f.systemBox = {f.caption.left, top, f.caption.left + box, top + box};
        int right = f.caption.right;
        if (w.style & style::MaximizeBox) {
            f.maximizeBox = {right - box, top, right, top + box};
            right -= box;
        }
        if (w.style & style::MinimizeBox) f.minimizeBox = {right - box, top, right, top + box};
        top += ch;
    }
    if (w.hasMenu) {
        f.menuBar = {f.border, top, width - f.border, top + GetSystemMetric(Metric::MenuHeight)};
        top = f.menuBar.bottom;
    }
    // In a window smaller than its own frame the client area shrinks to nothing instead of turning
    // inside out: with top at 21 and a height of 10, bottom becomes 21.
    f.client = {f.border, top, std::max(f.border, width - f.border), std::max(top, height - f.border)};
    return f;
}

HitArea HitTestFrame(const WindowObject& w, Point p) {
    FrameLayout f = LayoutFrame(w);
    if (f.client.contains(p)) return HitArea::Client;
    // The boxes lie inside the caption, so they are tested before it. Border is what remains of
    // the window rectangle once the other parts have been ruled out.
    if (f.systemBox.contains(p)) return HitArea::SystemBox;
    if (f.minimizeBox.contains(p)) return HitArea::MinimizeBox;
    if (f.maximizeBox.contains(p)) return HitArea::MaximizeBox;
    if (f.caption.contains(p)) return HitArea::Caption;
    if (f.menuBar.contains(p)) return HitArea::MenuBar;
    if (Rect{0, 0, w.rect.width(), w.rect.height()}.contains(p)) return HitArea::Border;
    return HitArea::Nowhere;
}

void PaintFrame(DeviceContext& dc, const WindowObject& w, bool active) {
    FrameLayout f = LayoutFrame(w);
    Rect whole{0, 0, w.rect.width(), w.rect.height()};
    if (f.border > 0) {
        Color frameColor = (w.style & style::ThickFrame) ? colors::LightGray
                           : f.border > 1 ? (active ? GetSysColor(SysColor::ActiveCaption) : colors::White)
                                          : colors::Black;
        // One ring per pixel of thickness, from the outside in. A border of 4 has rings 0 and 3
        // black and rings 1 and 2 in frameColor; a border of 1 is outline only.
        for (int i = 0; i < f.border; ++i) {
            Rect ring = whole.inflated(-i, -i);
            bool outline = i == 0 || i == f.border - 1;
            dc.frameRect(ring, SolidBrush(outline ? colors::Black : frameColor));
        }
    }
    // Comes before the return below, so that a window without a caption still gets its menu bar.
    if (!f.menuBar.isEmpty()) PaintWindowMenuBar(dc, w, f.menuBar);
    if (f.caption.isEmpty()) return;
    Color back = GetSysColor(active ? SysColor::ActiveCaption : SysColor::InactiveCaption);
    Color fore = GetSysColor(active ? SysColor::CaptionText : SysColor::InactiveCaptionText);
    Rect bar = f.caption;
    bar.bottom -= 1; // the last row separates the caption from what lies below
    dc.fillRect(bar, SolidBrush(back));
    {
        PenGuard black(dc, stock::BlackPen);
        dc.moveTo(f.caption.left, f.caption.bottom - 1);
        dc.lineTo(f.caption.right, f.caption.bottom - 1);
    }
    if (!f.systemBox.isEmpty()) {
        dc.fillRect(f.systemBox, stock::LightGrayBrush);
        Rect bar2{f.systemBox.left + 4, f.systemBox.top + 8, f.systemBox.right - 4, f.systemBox.top + 11};
        dc.fillRect(bar2, stock::WhiteBrush);
        dc.frameRect(bar2, stock::BlackBrush);
        PenGuard black(dc, stock::BlackPen);
        // This line stands in the column just right of the box, which is why the title area starts
        // at systemBox.right + 1.
        dc.moveTo(f.systemBox.right, f.systemBox.top);
        dc.lineTo(f.systemBox.right, f.systemBox.bottom);
    }
    if (!f.minimizeBox.isEmpty()) {
        DrawBoxButton(dc, f.minimizeBox);
        DrawTriangle(dc, f.minimizeBox, false);
    }
    if (!f.maximizeBox.isEmpty()) {
        DrawBoxButton(dc, f.maximizeBox);
        if (w.maximized) {
            DrawRestoreGlyph(dc, f.maximizeBox);
        } else {
            DrawTriangle(dc, f.maximizeBox, true);
        }
    }
    // The title is centred between the boxes present, not across the whole window. The minimize
    // box is the leftmost on the right side, so it sets the limit when there is one.
    int textLeft = f.systemBox.isEmpty() ? bar.left : f.systemBox.right + 1;
    int textRight = f.minimizeBox.isEmpty() ? (f.maximizeBox.isEmpty() ? bar.right : f.maximizeBox.left)
                                            : f.minimizeBox.left;
    dc.setTextColor(fore);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextAlign(TextAlign::Center);
    dc.selectFont(StockFont::System);
    int textHeight = dc.textMetrics().height;
    dc.textOut((textLeft + textRight) / 2, bar.top + (bar.height() - textHeight) / 2, w.text);
    dc.setTextAlign(TextAlign::Left);
}

// Slots fill from the bottom left, and a full row continues in the one above. On a 640 by 480
// screen a row holds 8, so index 9 is row 1, column 1, with its corner at (76, 368).
Rect IconSlot(int index, Size screen) {
    constexpr int slotWidth = 76;
    constexpr int slotHeight = 56;
    // At least one per row, or a screen narrower than a slot would make the divisions below divide
    // by zero.
    int perRow = std::max(1, screen.width / slotWidth);
    int row = index / perRow;
    int col = index % perRow;
    int top = screen.height - (row + 1) * slotHeight;
    return Rect::fromSize(col * slotWidth, top, slotWidth, slotHeight);
}

} // namespace plat::wm

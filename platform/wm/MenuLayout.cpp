/*
 * Computes the rectangles of menu items and paints bars and popups from them. Both layouts give
 * one rectangle per item, separators included, so an index into the rectangles is also an index
 * into the menu's items; painting and hit testing rely on that. The painters run the layout again
 * on each call instead of keeping it, so changed items show at the next paint. Bar rectangles are
 * in the coordinates of the window's frame, popup rectangles in those of the popup's client area.
 */
#include "platform/wm/MenuLayout.h"

#include "platform/api/Window.h"
#include "platform/controls/Mnemonic.h"
#include "platform/controls/TextMeasure.h"
#include "platform/wm/Session.h"

#include <algorithm>
#include <string_view>

namespace plat::wm {

namespace {

constexpr int SeparatorHeight = 8;

struct ItemTexts {
    std::string_view label;       // before the tab, with its & marks
    std::string_view accelerator; // after it
};

// Both parts are views into text and must not outlive it. Only the first tab splits; a later one
// stays in the accelerator.
ItemTexts SplitAtTab(std::string_view text) {
    std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

int CharWidth(const controls::TextMeasure& measure) {
    return measure.metrics().aveCharWidth;
}

// The two extra pixels become one row above and one below the text once the painter centres it.
int PopupItemHeight(const controls::TextMeasure& measure) {
    return measure.metrics().height + 2;
}

Color ItemTextColor(const MenuItem& item, bool selected) {
    // Gray wins over the selection, so a disabled item still looks disabled while highlighted.
    if (item.grayed) return GetSysColor(SysColor::GrayText);
    return GetSysColor(selected ? SysColor::HighlightText : SysColor::WindowText);
}

void PrepareText(DeviceContext& dc) {
    dc.selectFont(StockFont::System);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextAlign(TextAlign::Left);
}

} // namespace

std::vector<Rect> LayoutMenuBar(const MenuObject& menu, const Rect& bar) {
    controls::TextMeasure measure(StockFont::System);
    int pad = CharWidth(measure);
    std::vector<Rect> out;
    int x = bar.left;
    for (const MenuItem& item : menu.items) {
        // With an average width of 8, a label 30 pixels wide takes 8 + 30 + 8 = 46, and the next
        // item starts 46 further right. A separator is just a gap of 8. Nothing stops at bar.right
        // here; PaintMenuBar deals with items that run past it.
        int width =
            item.selectable() ? measure.width(controls::ParseMnemonic(item.text).shown) + 2 * pad : pad;
        out.push_back({x, bar.top, x + width, bar.bottom - 1}); // the bar's last row is its bottom line
        x += width;
    }
    return out;
}

PopupLayout LayoutPopup(const MenuObject& menu) {
    controls::TextMeasure measure(StockFont::System);
    int pad = CharWidth(measure);
    int labels = 0;
    int accelerators = 0;
    for (const MenuItem& item : menu.items) {
        ItemTexts texts = SplitAtTab(item.text);
        labels = std::max(labels, measure.width(controls::ParseMnemonic(texts.label).shown));
        accelerators = std::max(accelerators, measure.width(texts.accelerator));
    }
    // The parts are a left margin, the widest label, a gap with the widest accelerator if there is
    // one, and a right margin. With pad 8, labels 60 and accelerators 40 that is 16 + 60 + 56 + 16
    // = 148; with no accelerators it is 92.
    int width = 2 * pad + labels + (accelerators > 0 ? 2 * pad + accelerators : 0) + 2 * pad;
    PopupLayout layout;
    int y = 0;
    for (const MenuItem& item : menu.items) {
        int height = item.selectable() ? PopupItemHeight(measure) : SeparatorHeight;
        layout.items.push_back({0, y, width, y + height});
        y += height;
    }
    // An empty menu still gets a height of one pixel.
    layout.size = {width, std::max(y, 1)};
    return layout;
}

int MnemonicKeyOf(const MenuItem& item) {
    // Only the label is searched, so an & after the tab does not make a mnemonic.
    return controls::ParseMnemonic(SplitAtTab(item.text).label).key();
}

int MenuItemAt(const MenuObject& menu, const std::vector<Rect>& items, Point p) {
    for (std::size_t i = 0; i < items.size() && i < menu.items.size(); ++i) {
        // A separator under the point ends the search with the same -1 as a point outside the
        // items.
        if (items[i].contains(p)) return menu.items[i].selectable() ? int(i) : -1;
    }
    return -1;
}

void PaintMenuBar(DeviceContext& dc, const MenuObject& menu, const Rect& bar, int selected) {
    dc.fillRect({bar.left, bar.top, bar.right, bar.bottom - 1},
                SolidBrush(GetSysColor(SysColor::WindowBackground)));
    {
        PenGuard line(dc, SolidPen(GetSysColor(SysColor::WindowFrame)));
        dc.moveTo(bar.left, bar.bottom - 1);
        dc.lineTo(bar.right, bar.bottom - 1);
    }
    // The system font must be selected before the metrics are read, or pad would differ from the
    // one LayoutMenuBar used and the text would sit off its rectangle.
    PrepareText(dc);
    int pad = dc.textMetrics().aveCharWidth;
    std::vector<Rect> rects = LayoutMenuBar(menu, bar);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (!item.selectable() || rects[i].left >= bar.right) continue;
        bool isSelected = int(i) == selected;
        // An item that straddles the bar's right edge has its highlight cut there; one that starts
        // beyond the edge was skipped above.
        Rect r = rects[i].intersected(bar);
        if (isSelected) dc.fillRect(r, SolidBrush(GetSysColor(SysColor::Highlight)));
        dc.setTextColor(ItemTextColor(item, isSelected));
        controls::DrawMnemonicText(dc, r.left + pad, r.top + (r.height() - dc.textMetrics().height) / 2,
                                   item.text);
    }
}

void PaintWindowMenuBar(DeviceContext& dc, const WindowObject& w, const Rect& bar) {
    const MenuTable& menus = Session::current().menus();
    const MenuObject* menu = menus.find(w.menu);
    if (!menu) return;
    // The session holds one selection for all windows, so the handle is compared to keep other
    // windows' bars from showing it.
    PaintMenuBar(dc, *menu, bar, menus.selectedWindow == w.handle ? menus.selectedBarItem : -1);
}

void PaintPopupMenu(DeviceContext& dc, const MenuObject& menu, int selected) {
    PopupLayout layout = LayoutPopup(menu);
    PrepareText(dc);
    int pad = dc.textMetrics().aveCharWidth;
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        const Rect& r = layout.items[i];
        if (!item.selectable()) {
            PenGuard line(dc, SolidPen(GetSysColor(SysColor::WindowFrame)));
            // A separator from 40 to 48 gets its line at 44.
            int y = (r.top + r.bottom) / 2;
            dc.moveTo(r.left, y);
            dc.lineTo(r.right, y);
            continue;
        }
        bool isSelected = int(i) == selected;
        dc.fillRect(r,
                    SolidBrush(GetSysColor(isSelected ? SysColor::Highlight : SysColor::WindowBackground)));
        dc.setTextColor(ItemTextColor(item, isSelected));
        int y = r.top + (r.height() - dc.textMetrics().height) / 2;
        ItemTexts texts = SplitAtTab(item.text);
        controls::DrawMnemonicText(dc, r.left + 2 * pad, y, texts.label);
        if (!texts.accelerator.empty()) {
            // Right alignment makes x the text's right edge, which lines the accelerators up. It
            // is set back at once because the next label is placed by its left edge.
            dc.setTextAlign(TextAlign::Right);
            dc.textOut(r.right - 2 * pad, y, texts.accelerator);
            dc.setTextAlign(TextAlign::Left);
        }
    }
}

} // namespace plat::wm

// The list box.
//
//   1. State and geometry: line height, lines in view, the box's own scroll bar
//   2. Changes: repainting unless held back, the scroll bar following the view
//   3. Selection and notifications
//   4. Keys and mouse
//   5. Painting
//   6. List messages and the window procedure
#include "platform/controls/ListBox.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/StylePainter.h"
#include "platform/gfx/Font.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace plat::controls {

namespace {

// ---- 1. State and geometry ----

constexpr int Margin = 2; // between the left edge and the text

struct ListState {
    std::vector<std::string> lines;
    int selected = -1;
    int top = 0; // the first line in view
    bool redraw = true;
    bool mouseDown = false;
    Wnd scrollBar; // the box's own, with style::VScroll
};

int Count(const ListState& s) {
    return int(s.lines.size());
}

bool IsLine(const ListState& s, std::intptr_t index) {
    return index >= 0 && index < Count(s);
}

int LineHeight(Wnd w) {
    return std::max(1, gfx::stockFont(GetWindowFont(w)).metrics().height);
}

// Lines that fit whole; a box lower than one line still counts one.
int LinesInView(Wnd w) {
    return std::max(1, GetClientRect(w).height() / LineHeight(w));
}

int LastTop(Wnd w, const ListState& s) {
    return std::max(0, Count(s) - LinesInView(w));
}

// The scroll bar stands at the right; inside a border it lays its outline over the border's.
Rect ScrollBarPlace(Wnd w) {
    Rect client = GetClientRect(w);
    int overlap = (GetWindowStyle(w) & style::Border) ? 1 : 0;
    int width = GetSystemMetric(Metric::VScrollWidth);
    return {client.right - width + overlap, -overlap, client.right + overlap, client.bottom + overlap};
}

bool ShowsScrollBar(const ListState& s) {
    return s.scrollBar && (GetWindowStyle(s.scrollBar) & style::Visible);
}

// Where the lines are drawn: the client area left of a shown scroll bar.
Rect TextArea(Wnd w, const ListState& s) {
    Rect area = GetClientRect(w);
    if (ShowsScrollBar(s)) area.right = std::max(area.left, ScrollBarPlace(w).left);
    return area;
}

Rect LineRect(Wnd w, const ListState& s, int index) {
    int height = LineHeight(w);
    int y = (index - s.top) * height;
    return {0, y, TextArea(w, s).right, y + height};
}

void CreateScrollBar(Wnd w, ListState& s) {
    CreateParams p;
    p.className = controlclass::ScrollBar;
    p.style = style::Child;
    p.rect = ScrollBarPlace(w);
    p.parent = w;
    s.scrollBar = CreateWindow(p);
}

// ---- 2. Changes ----

// Brings the top line and the scroll bar in line with the lines; held back while redraw is off.
void Relayout(Wnd w, ListState& s) {
    if (!s.redraw) return;
    s.top = std::clamp(s.top, 0, LastTop(w, s));
    if (!s.scrollBar) return;
    bool needed = Count(s) > LinesInView(w);
    SendMessage(s.scrollBar, scrollmsg::SetRange, PackScrollRange(0, LastTop(w, s)), 0);
    SendMessage(s.scrollBar, scrollmsg::SetPos, std::uintptr_t(s.top), 0);
    InvalidateRect(s.scrollBar, nullptr, false);
    if (needed != ShowsScrollBar(s)) ShowWindow(s.scrollBar, needed ? Show::Normal : Show::Hide);
}

void Repaint(Wnd w, const ListState& s) {
    if (s.redraw) InvalidateRect(w, nullptr, false);
}

void Changed(Wnd w, ListState& s) {
    Relayout(w, s);
    Repaint(w, s);
}

void ShowLine(Wnd w, ListState& s, int index) {
    int inView = LinesInView(w);
    if (index < s.top) s.top = index;
    if (index >= s.top + inView) s.top = index - inView + 1;
}

void SetTop(Wnd w, ListState& s, int top) {
    top = std::clamp(top, 0, LastTop(w, s));
    if (top == s.top) return;
    s.top = top;
    Changed(w, s);
}

// ---- 3. Selection and notifications ----

// Sends a notification when the box has liststyle::Notify; false when the box did not survive it.
bool NotifyIfAsked(Wnd w, int code) {
    if (GetWindowStyle(w) & liststyle::Notify) NotifyParent(w, code);
    return IsWindow(w);
}

// The user chose a line: select it, show it and tell the parent when the selection changed.
bool Choose(Wnd w, ListState& s, int index) {
    if (!IsLine(s, index)) return true;
    ShowLine(w, s, index);
    bool changed = index != s.selected;
    s.selected = index;
    Changed(w, s);
    return !changed || NotifyIfAsked(w, notify::SelChange);
}

// ---- 4. Keys and mouse ----

// The line a key moves the selection to; PageUp and PageDown go to the edge of the view first.
int KeyTarget(Wnd w, const ListState& s, std::uintptr_t keyCode) {
    int step = std::max(1, LinesInView(w) - 1);
    int current = s.selected;
    int lastInView = s.top + LinesInView(w) - 1;
    switch (keyCode) {
    case key::Up:
    case key::Left:
        return current < 0 ? 0 : current - 1;
    case key::Down:
    case key::Right:
        return current + 1;
    case key::Home:
        return 0;
    case key::End:
        return Count(s) - 1;
    case key::PageUp:
        if (current < 0) return 0;
        return current > s.top ? s.top : current - step;
    case key::PageDown:
        if (current < 0) return 0;
        return current < lastInView ? lastInView : current + step;
    }
    return -1;
}

bool IsNavigationKey(std::uintptr_t keyCode) {
    switch (keyCode) {
    case key::Up:
    case key::Down:
    case key::Left:
    case key::Right:
    case key::Home:
    case key::End:
    case key::PageUp:
    case key::PageDown:
        return true;
    }
    return false;
}

void KeyDown(Wnd w, ListState& s, std::uintptr_t keyCode) {
    if (s.lines.empty()) return;
    Choose(w, s, std::clamp(KeyTarget(w, s, keyCode), 0, Count(s) - 1));
}

// The line under a client point, or -1 below the last line.
int LineAt(Wnd w, const ListState& s, Point p) {
    if (p.y < 0) return -1;
    int index = s.top + p.y / LineHeight(w);
    return IsLine(s, index) ? index : -1;
}

void MouseDown(Wnd w, ListState& s, Point p, bool doubleClick) {
    if (GetFocus() != w) SetFocus(w);
    if (!TextArea(w, s).contains(p)) return;
    SetCapture(w);
    s.mouseDown = true;
    int line = LineAt(w, s, p);
    if (line < 0 || !Choose(w, s, line)) return;
    if (doubleClick) NotifyIfAsked(w, notify::DoubleClicked);
}

// Dragging with the button held selects the line under the mouse, within the lines in view.
void MouseMove(Wnd w, ListState& s, Point p) {
    if (!s.mouseDown) return;
    int inView = std::min(LinesInView(w), Count(s) - s.top);
    if (inView <= 0) return;
    int y = std::clamp(p.y, 0, inView * LineHeight(w) - 1);
    Choose(w, s, LineAt(w, s, {p.x, y}));
}

void MouseUp(Wnd w, ListState& s) {
    if (!s.mouseDown) return;
    s.mouseDown = false;
    if (GetCapture() == w) ReleaseCapture();
}

void Scrolled(Wnd w, ListState& s, int code, int position) {
    int page = std::max(1, LinesInView(w) - 1);
    switch (code) {
    case scroll::LineUp:
        SetTop(w, s, s.top - 1);
        break;
    case scroll::LineDown:
        SetTop(w, s, s.top + 1);
        break;
    case scroll::PageUp:
        SetTop(w, s, s.top - page);
        break;
    case scroll::PageDown:
        SetTop(w, s, s.top + page);
        break;
    case scroll::ThumbTrack:
    case scroll::ThumbPosition:
        SetTop(w, s, position);
        break;
    case scroll::Top:
        SetTop(w, s, 0);
        break;
    case scroll::Bottom:
        SetTop(w, s, LastTop(w, s));
        break;
    }
}

// ---- 5. Painting ----

// The longest beginning of text no wider than width.
std::string_view Fitting(const DeviceContext& dc, std::string_view text, int width) {
    std::size_t fits = 0;
    std::size_t tooLong = text.size() + 1;
    if (dc.textExtent(text).width <= width) return text;
    while (tooLong - fits > 1) {
        std::size_t middle = (fits + tooLong) / 2;
        if (dc.textExtent(text.substr(0, middle)).width <= width) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return text.substr(0, fits);
}

void PaintLine(DeviceContext& dc, const Rect& line, std::string_view text, bool selected, Color textColor) {
    if (selected) {
        dc.fillRect(line, SolidBrush(GetSysColor(SysColor::Highlight)));
        textColor = GetSysColor(SysColor::HighlightText);
    }
    dc.setTextColor(textColor);
    std::string_view shown = Fitting(dc, text, line.width() - Margin);
    if (!shown.empty()) dc.textOut(line.left + Margin, line.top, shown);
}

void Paint(Wnd w, const ListState& s) {
    PaintDC dc(w);
    if (!s.redraw) return; // SetRedraw 1 repaints everything
    Rect area = TextArea(w, s);
    dc.fillRect(area, SolidBrush(GetSysColor(SysColor::WindowBackground)));
    dc.selectFont(GetWindowFont(w));
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextAlign(TextAlign::Left);
    Color textColor = GetSysColor(IsWindowEnabled(w) ? SysColor::WindowText : SysColor::GrayText);
    for (int i = s.top; i < Count(s); ++i) {
        Rect line = LineRect(w, s, i);
        if (line.top >= area.bottom) break;
        PaintLine(dc, line, s.lines[std::size_t(i)], i == s.selected, textColor);
    }
    // The focus mark shows whenever the box has the focus: on the selected line, in the highlight's text
    // colour so that it stands out from the highlight, or on the first line while none is selected, even
    // in an empty box.
    int caret = s.selected >= 0 ? s.selected : 0;
    if (GetFocus() == w && caret >= s.top) {
        SysColor ink = caret == s.selected ? SysColor::HighlightText : SysColor::WindowText;
        DrawFocusMark(dc, LineRect(w, s, caret), GetSysColor(ink));
    }
}

// ---- 6. List messages and the window procedure ----

bool Before(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

int AddLine(Wnd w, ListState& s, std::intptr_t text) {
    std::string line = text ? reinterpret_cast<const char*>(text) : "";
    auto at = s.lines.end();
    if (GetWindowStyle(w) & liststyle::Sort)
        at = std::upper_bound(s.lines.begin(), s.lines.end(), line, Before);
    int index = int(at - s.lines.begin());
    s.lines.insert(at, std::move(line));
    if (s.selected >= index) ++s.selected;
    Changed(w, s);
    return index;
}

int InsertLine(Wnd w, ListState& s, std::intptr_t index, std::intptr_t text) {
    if (index == -1) index = Count(s);
    if (index < 0 || index > Count(s)) return -1;
    s.lines.insert(s.lines.begin() + index, text ? reinterpret_cast<const char*>(text) : "");
    if (s.selected >= index) ++s.selected;
    Changed(w, s);
    return int(index);
}

LResult DeleteLine(Wnd w, ListState& s, std::intptr_t index) {
    if (!IsLine(s, index)) return -1;
    s.lines.erase(s.lines.begin() + index);
    if (s.selected == index) s.selected = -1;
    if (s.selected > index) --s.selected;
    Changed(w, s);
    return Count(s);
}

int SetSelection(Wnd w, ListState& s, std::intptr_t index) {
    s.selected = IsLine(s, index) ? int(index) : -1;
    if (s.selected >= 0) ShowLine(w, s, s.selected);
    Changed(w, s);
    return s.selected;
}

LResult GetLineText(const ListState& s, std::uintptr_t index, std::intptr_t out) {
    if (!IsLine(s, std::intptr_t(index))) return -1;
    const std::string& line = s.lines[index];
    if (out) *reinterpret_cast<std::string*>(out) = line;
    return LResult(line.size());
}

LResult GetLineRect(Wnd w, const ListState& s, std::uintptr_t index, std::intptr_t out) {
    if (!IsLine(s, std::intptr_t(index))) return -1;
    if (out) *reinterpret_cast<Rect*>(out) = LineRect(w, s, int(index));
    return 0;
}

LResult HandleListMessage(Wnd w, ListState& s, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    switch (id) {
    case listmsg::ResetContent:
        s.lines.clear();
        s.selected = -1;
        s.top = 0;
        Changed(w, s);
        return 0;
    case listmsg::AddString:
        return AddLine(w, s, p2);
    case listmsg::GetCount:
        return Count(s);
    case listmsg::GetCurSel:
        return s.selected;
    case listmsg::SetCurSel:
        return SetSelection(w, s, std::intptr_t(p1));
    case listmsg::GetText:
        return GetLineText(s, p1, p2);
    case listmsg::GetTextLength:
        return GetLineText(s, p1, 0);
    case listmsg::GetTopIndex:
        return s.top;
    case listmsg::SetTopIndex:
        if (!IsLine(s, std::intptr_t(p1))) return -1;
        SetTop(w, s, int(p1));
        return 0;
    case listmsg::GetItemRect:
        return GetLineRect(w, s, p1, p2);
    case listmsg::InsertString:
        return InsertLine(w, s, std::intptr_t(p1), p2);
    case listmsg::DeleteString:
        return DeleteLine(w, s, std::intptr_t(p1));
    }
    return 0;
}

void SetRedraw(Wnd w, ListState& s, bool on) {
    s.redraw = on;
    if (!on) return;
    Relayout(w, s);
    InvalidateRect(w, nullptr, true);
}

LResult ListBoxProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (id == msg::Create) {
        ListState& s = AttachState<ListState>(w);
        if (GetWindowStyle(w) & style::VScroll) CreateScrollBar(w, s);
        return 0;
    }
    ListState* s = FindState<ListState>(w);
    if (!s) return DefaultWindowProc(w, id, p1, p2);
    switch (id) {
    case msg::Destroy:
        ReleaseState<ListState>(w);
        return 0;
    case msg::Paint:
        Paint(w, *s);
        return 0;
    case msg::EraseBackground:
        return 1; // painting fills the whole text area
    case msg::GetDialogCode:
        return dlgcode::WantArrows;
    case msg::KeyDown:
        if (!IsNavigationKey(p1)) break;
        KeyDown(w, *s, p1);
        return 0;
    case msg::LButtonDown:
    case msg::LButtonDblClk:
        MouseDown(w, *s, UnpackPoint(p2), id == msg::LButtonDblClk);
        return 0;
    case msg::MouseMove:
        MouseMove(w, *s, UnpackPoint(p2));
        return 0;
    case msg::LButtonUp:
    case msg::CancelMode:
        MouseUp(w, *s);
        return 0;
    case msg::VScroll:
        if (Wnd{std::uint32_t(p2)} == s->scrollBar) Scrolled(w, *s, int(LowWord(p1)), int(HighWord(p1)));
        return 0;
    case msg::SetRedraw:
        SetRedraw(w, *s, p1 != 0);
        return 0;
    case msg::SetFocus:
        Repaint(w, *s);
        return 0;
    case msg::KillFocus:
        MouseUp(w, *s);
        Repaint(w, *s);
        return 0;
    case msg::Enable:
        if (s->scrollBar) EnableWindow(s->scrollBar, p1 != 0);
        Repaint(w, *s);
        return 0;
    case msg::Size:
        if (s->scrollBar) MoveWindow(s->scrollBar, ScrollBarPlace(w), true);
        Changed(w, *s);
        return 0;
    case msg::SetFont: {
        LResult result = DefaultWindowProc(w, id, p1, p2);
        Relayout(w, *s);
        if (p2 != 0) Repaint(w, *s);
        return result;
    }
    }
    if (id >= listmsg::ResetContent && id <= listmsg::DeleteString)
        return HandleListMessage(w, *s, id, p1, p2);
    return DefaultWindowProc(w, id, p1, p2);
}

} // namespace

WindowClass ListBoxClass() {
    WindowClass c;
    c.name = controlclass::ListBox;
    c.style = classstyle::DoubleClicks;
    c.procedure = ListBoxProc;
    c.background = std::nullopt;
    return c;
}

} // namespace plat::controls

#include "platform/desktop/HelpViewer.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/TextMeasure.h"
#include "platform/desktop/PlatformWindow.h"

#include <algorithm>

namespace plat::desktop {

namespace {

constexpr std::uint32_t ViewerStyle = style::Overlapped;
constexpr int Margin = 8;
constexpr Color TitleColor = colors::Navy;

struct ViewerState {
    std::string fileName;
    std::shared_ptr<const HelpFile> file;
    HelpPage page;
    std::vector<HelpLine> lines;
    int top = 0;                      // the first line shown
    std::optional<int> chosenContext; // the index entry chosen with the keys
    Wnd scrollBar;                    // at the right of the text, shown while the page does not fit
};

ViewerState* State(Wnd w) {
    return controls::FindState<ViewerState>(w);
}

int ButtonHeight() {
    return DialogBaseUnits().height * 3 / 2;
}

int LineHeight() {
    TextMetrics m = controls::TextMeasure(StockFont::System).metrics();
    return m.height + m.externalLeading;
}

// The scroll bar stands inside the margin at the right, as high as the text beside it.
Rect ScrollBarPlace(Wnd w) {
    Rect client = GetClientRect(w);
    int top = ButtonHeight() + 2 * Margin;
    int right = std::max(Margin, client.right - Margin);
    int left = std::max(Margin, right - GetSystemMetric(Metric::VScrollWidth));
    return {left, top, right, std::max(top, client.bottom - Margin)};
}

Rect TextArea(Wnd w) {
    Rect bar = ScrollBarPlace(w);
    return {Margin, bar.top, bar.left, bar.bottom};
}

int VisibleLines(Wnd w) {
    return std::max(1, TextArea(w).height() / LineHeight());
}

// What Page Up and Page Down move: a page less the line that stays in view.
int PageLines(Wnd w) {
    return std::max(1, VisibleLines(w) - 1);
}

int LastTop(Wnd w, const ViewerState& s) {
    return std::max(0, int(s.lines.size()) - VisibleLines(w));
}

void CreateScrollBar(Wnd w, ViewerState& s) {
    CreateParams p;
    p.className = controlclass::ScrollBar;
    p.style = style::Child | scrollstyle::Vertical;
    p.rect = ScrollBarPlace(w);
    p.parent = w;
    p.id = HelpScrollBar;
    s.scrollBar = CreateWindow(p);
}

// Brings the bar's range and thumb in line with the view; like a list box's, it hides while all fits.
void UpdateScrollBar(Wnd w, const ViewerState& s) {
    if (!s.scrollBar) return;
    int lastTop = LastTop(w, s);
    SendMessage(s.scrollBar, scrollmsg::SetRange, PackScrollRange(0, lastTop), 0);
    SendMessage(s.scrollBar, scrollmsg::SetPos, std::uintptr_t(s.top), 1);
    bool needed = lastTop > 0;
    bool shown = (GetWindowStyle(s.scrollBar) & style::Visible) != 0;
    if (needed != shown) ShowWindow(s.scrollBar, needed ? Show::Normal : Show::Hide);
}

void ScrollTo(Wnd w, ViewerState& s, int top) {
    top = std::clamp(top, 0, LastTop(w, s));
    if (top == s.top) return;
    s.top = top;
    UpdateScrollBar(w, s);
    InvalidateRect(w, nullptr, true);
}

void LayOut(Wnd w, ViewerState& s) {
    controls::TextMeasure measure(StockFont::System);
    s.lines = LayOutHelpPage(s.file.get(), s.page, std::max(1, TextArea(w).width()),
                             [&measure](std::string_view t) { return measure.width(t); });
    s.top = std::clamp(s.top, 0, LastTop(w, s));
    UpdateScrollBar(w, s);
    InvalidateRect(w, nullptr, true);
}

void Open(Wnd w, ViewerState& s, HelpPage page) {
    s.page = std::move(page);
    s.top = 0;
    s.chosenContext.reset();
    if (s.page.kind == HelpPage::Kind::Index && s.file && !s.file->topics.empty())
        s.chosenContext = s.file->topics.front().context;
    EnableWindow(GetControl(w, HelpIndexButton), s.file != nullptr);
    LayOut(w, s);
}

int FirstLineOf(const ViewerState& s, int context) {
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        if (s.lines[i].kind == HelpLineKind::Entry && s.lines[i].context == context) return int(i);
    }
    return 0;
}

// Moves the chosen index entry by delta entries and scrolls it into view.
void Choose(Wnd w, ViewerState& s, int delta) {
    if (!s.chosenContext || !s.file) return;
    const auto& topics = s.file->topics;
    auto it = std::find_if(topics.begin(), topics.end(),
                           [&](const HelpTopic& t) { return t.context == *s.chosenContext; });
    int at = std::clamp(int(it - topics.begin()) + delta, 0, int(topics.size()) - 1);
    s.chosenContext = topics[std::size_t(at)].context;
    int line = FirstLineOf(s, *s.chosenContext);
    if (line < s.top) ScrollTo(w, s, line);
    if (line >= s.top + VisibleLines(w)) ScrollTo(w, s, line - VisibleLines(w) + 1);
    InvalidateRect(w, nullptr, true);
}

void Move(Wnd w, ViewerState& s, int delta) {
    if (s.page.kind == HelpPage::Kind::Index) {
        Choose(w, s, delta);
    } else {
        ScrollTo(w, s, s.top + delta);
    }
}

void KeyDown(Wnd w, ViewerState& s, int code) {
    int page = PageLines(w);
    switch (code) {
    case key::Up:
        return Move(w, s, -1);
    case key::Down:
        return Move(w, s, 1);
    case key::PageUp:
        return Move(w, s, -page);
    case key::PageDown:
        return Move(w, s, page);
    case key::Home:
        return Move(w, s, -int(s.lines.size()));
    case key::End:
        return Move(w, s, int(s.lines.size()));
    case key::Enter:
        if (s.page.kind == HelpPage::Kind::Index && s.chosenContext)
            Open(w, s, HelpPage{HelpPage::Kind::Topic, *s.chosenContext, {}});
        return;
    default:
        return;
    }
}

void Click(Wnd w, ViewerState& s, Point at) {
    SetFocus(w);
    Rect text = TextArea(w);
    if (!text.contains(at) || s.page.kind != HelpPage::Kind::Index) return;
    std::size_t line = std::size_t(s.top + (at.y - text.top) / LineHeight());
    if (line < s.lines.size() && s.lines[line].kind == HelpLineKind::Entry)
        Open(w, s, HelpPage{HelpPage::Kind::Topic, s.lines[line].context, {}});
}

void PaintLine(DeviceContext& dc, const HelpLine& line, const Rect& slot, bool chosen) {
    switch (line.kind) {
    case HelpLineKind::Rule:
        dc.selectPen(SolidPen(colors::DarkGray));
        dc.moveTo(slot.left, slot.top + slot.height() / 2);
        dc.lineTo(slot.right, slot.top + slot.height() / 2);
        return;
    case HelpLineKind::Blank:
        return;
    case HelpLineKind::Title:
    case HelpLineKind::Entry:
        dc.setTextColor(TitleColor);
        break;
    default:
        dc.setTextColor(GetSysColor(SysColor::WindowText));
        break;
    }
    if (chosen) {
        dc.fillRect(slot, SolidBrush(GetSysColor(SysColor::Highlight)));
        dc.setTextColor(GetSysColor(SysColor::HighlightText));
    }
    dc.textOut(slot.left, slot.top, line.text);
}

void Paint(Wnd w, const ViewerState& s) {
    PaintDC dc(w);
    Rect client = GetClientRect(w);
    dc.fillRect({0, 0, client.right, ButtonHeight() + Margin + Margin / 2},
                SolidBrush(GetSysColor(SysColor::ButtonFace)));
    dc.selectFont(StockFont::System);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    Rect text = TextArea(w);
    int height = LineHeight();
    int shown = VisibleLines(w);
    for (int i = s.top; i < int(s.lines.size()) && i < s.top + shown; ++i) {
        const HelpLine& line = s.lines[std::size_t(i)];
        Rect slot = Rect::fromSize(text.left, text.top + (i - s.top) * height, text.width(), height);
        bool chosen = line.kind == HelpLineKind::Entry && s.chosenContext == line.context;
        PaintLine(dc, line, slot, chosen);
    }
}

void CreateButtons(Wnd w) {
    Size base = DialogBaseUnits();
    const std::pair<int, const char*> buttons[] = {{HelpIndexButton, "&Index"}, {HelpCloseButton, "&Close"}};
    int x = Margin;
    for (const auto& [id, label] : buttons) {
        CreateParams p;
        p.className = controlclass::Button;
        p.text = label;
        p.style = style::Child | style::Visible | buttonstyle::PushButton;
        p.rect = Rect::fromSize(x, Margin, base.width * 8, ButtonHeight());
        p.parent = w;
        p.id = id;
        CreateWindow(p);
        x += base.width * 8 + Margin;
    }
}

void Scrolled(Wnd w, ViewerState& s, int code, int position) {
    switch (code) {
    case scroll::LineUp:
        return ScrollTo(w, s, s.top - 1);
    case scroll::LineDown:
        return ScrollTo(w, s, s.top + 1);
    case scroll::PageUp:
        return ScrollTo(w, s, s.top - PageLines(w));
    case scroll::PageDown:
        return ScrollTo(w, s, s.top + PageLines(w));
    case scroll::ThumbTrack:
    case scroll::ThumbPosition:
        return ScrollTo(w, s, position);
    case scroll::Top:
        return ScrollTo(w, s, 0);
    case scroll::Bottom:
        return ScrollTo(w, s, LastTop(w, s));
    default:
        return;
    }
}

LResult ViewerProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (id == msg::Create) {
        ViewerState& s = controls::AttachState<ViewerState>(w);
        CreateButtons(w);
        CreateScrollBar(w, s);
        return 0;
    }
    ViewerState* s = State(w);
    if (!s) return DefaultWindowProc(w, id, p1, p2);
    switch (id) {
    case msg::Destroy:
        controls::ReleaseState<ViewerState>(w);
        return 0;
    case msg::Paint:
        Paint(w, *s);
        return 0;
    case msg::Size:
        if (s->scrollBar) MoveWindow(s->scrollBar, ScrollBarPlace(w), true);
        LayOut(w, *s);
        return 0;
    case msg::Command:
        if (LowWord(p1) == HelpCloseButton) {
            DestroyWindow(w);
            return 0;
        }
        if (LowWord(p1) == HelpIndexButton && s->file) Open(w, *s, HelpPage{HelpPage::Kind::Index, 0, {}});
        SetFocus(w);
        return 0;
    case msg::KeyDown:
        KeyDown(w, *s, int(p1));
        return 0;
    case msg::LButtonDown:
        Click(w, *s, UnpackPoint(p2));
        return 0;
    case msg::VScroll:
        if (Wnd{std::uint32_t(p2)} == s->scrollBar)
            Scrolled(w, *s, int(LowWord(p1)), int(std::int16_t(HighWord(p1))));
        return 0;
    default:
        return DefaultWindowProc(w, id, p1, p2);
    }
}

// Beside the owner's window when the screen leaves room on its right, else at the screen's right edge.
Rect ViewerRect(Wnd owner) {
    Size screen{GetSystemMetric(Metric::ScreenWidth), GetSystemMetric(Metric::ScreenHeight)};
    int width = std::min(screen.width, std::max(300, screen.width / 2));
    int height = std::min(screen.height, std::max(240, screen.height * 3 / 4));
    int x = screen.width - width;
    if (Wnd top = GetTopLevel(owner)) {
        Rect r = GetWindowRect(top);
        if (r.right + width <= screen.width) x = r.right;
    }
    return Rect::fromSize(std::max(0, x), std::min(24, screen.height - height), width, height);
}

} // namespace

void RegisterHelpViewerClass() {
    WindowClass c;
    c.name = HelpViewerClass;
    c.procedure = ViewerProc;
    RegisterPlatformClass(c);
}

Wnd FindHelpViewer() {
    return FindPlatformWindow(HelpViewerClass);
}

Wnd ShowHelpPage(Wnd owner, std::string_view fileName, std::shared_ptr<const HelpFile> file, HelpPage page) {
    Wnd w = FindHelpViewer();
    if (!w) {
        CreateParams p;
        p.className = HelpViewerClass;
        p.text = HelpViewerTitle;
        p.style = ViewerStyle;
        p.rect = ViewerRect(owner);
        w = CreatePlatformWindow(p, Show::Hide);
        if (!w) return {};
    }
    ViewerState& s = *State(w);
    s.fileName = fileName;
    s.file = std::move(file);
    Open(w, s, std::move(page));
    ShowWindow(w, IsIconic(w) ? Show::Restore : Show::Normal);
    BringToTop(w);
    SetActiveWindow(w);
    return w;
}

std::string HelpViewerFileName(Wnd viewer) {
    ViewerState* s = State(viewer);
    return s ? s->fileName : std::string();
}

} // namespace plat::desktop

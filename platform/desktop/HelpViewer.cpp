#include "platform/desktop/HelpViewer.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/Mnemonic.h"
#include "platform/controls/TextMeasure.h"
#include "platform/desktop/PlatformWindow.h"
#include "platform/desktop/TextCase.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace plat::desktop {

namespace {

constexpr std::uint32_t ViewerStyle = style::Overlapped;
constexpr int Margin = 8;
constexpr Color TitleColor = colors::Navy;
constexpr Color LinkColor = Rgb(0, 128, 0);
constexpr std::size_t MaxHistory = 100; // the oldest pages are forgotten beyond it

// A page of a file as the viewer shows it.
struct HelpView {
    std::string fileName; // as the program asked for it
    std::shared_ptr<const HelpFile> file;
    HelpPage page;
    int top = 0;                    // the first line shown
    std::optional<int> focusedLink; // the link Enter follows
};

struct ViewerState {
    HelpView view;
    bool showing = false;          // view holds a page: the viewer has had a request
    std::vector<HelpView> history; // the pages left for another, the latest last
    std::vector<HelpLine> lines;
    Wnd scrollBar; // at the right of the text, shown while the page does not fit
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
    SendMessage(s.scrollBar, scrollmsg::SetPos, std::uintptr_t(s.view.top), 1);
    bool needed = lastTop > 0;
    bool shown = (GetWindowStyle(s.scrollBar) & style::Visible) != 0;
    if (needed != shown) ShowWindow(s.scrollBar, needed ? Show::Normal : Show::Hide);
}

void ScrollTo(Wnd w, ViewerState& s, int top) {
    top = std::clamp(top, 0, LastTop(w, s));
    if (top == s.view.top) return;
    s.view.top = top;
    UpdateScrollBar(w, s);
    InvalidateRect(w, nullptr, true);
}

void LayOut(Wnd w, ViewerState& s) {
    controls::TextMeasure measure(StockFont::System);
    s.lines = LayOutHelpPage(s.view.file.get(), s.view.page, std::max(1, TextArea(w).width()),
                             [&measure](std::string_view t) { return measure.width(t); });
    s.view.top = std::clamp(s.view.top, 0, LastTop(w, s));
    UpdateScrollBar(w, s);
    InvalidateRect(w, nullptr, true);
}

// ---- Pages and the history ----

void UpdateButtons(Wnd w, const ViewerState& s) {
    EnableWindow(GetControl(w, HelpIndexButton), s.view.file != nullptr);
    EnableWindow(GetControl(w, HelpBackButton), !s.history.empty());
}

void Show(Wnd w, ViewerState& s, HelpView view) {
    s.view = std::move(view);
    s.showing = true;
    LayOut(w, s);
    UpdateButtons(w, s);
}

bool SamePage(const HelpView& a, const HelpView& b) {
    return EqualIgnoringCase(a.fileName, b.fileName) && a.page == b.page;
}

// A page newly opened, from its top; the index starts with its first entry focused.
HelpView NewView(std::string fileName, std::shared_ptr<const HelpFile> file, HelpPage page) {
    HelpView view{std::move(fileName), std::move(file), std::move(page), 0, std::nullopt};
    if (view.page.kind == HelpPage::Kind::Index && view.file && !view.file->topics.empty())
        view.focusedLink = 0;
    return view;
}

// Shows another page, keeping the one it replaces for Back; the same page asked for again only starts
// afresh, so Back never seems to do nothing.
void Visit(Wnd w, ViewerState& s, HelpView next) {
    if (s.showing && !SamePage(s.view, next)) {
        s.history.push_back(std::move(s.view));
        if (s.history.size() > MaxHistory) s.history.erase(s.history.begin());
    }
    Show(w, s, std::move(next));
}

void GoBack(Wnd w, ViewerState& s) {
    if (s.history.empty()) return;
    HelpView previous = std::move(s.history.back());
    s.history.pop_back();
    Show(w, s, std::move(previous));
}

// ---- Links ----

// The first and last lines of a link: a long one is wrapped onto several.
std::pair<int, int> LinesOfLink(const ViewerState& s, int link) {
    int first = -1;
    int last = -1;
    for (int i = 0; i < int(s.lines.size()); ++i) {
        if (s.lines[std::size_t(i)].link != link) continue;
        if (first < 0) first = i;
        last = i;
    }
    return {std::max(first, 0), std::max(last, 0)};
}

void FocusLink(Wnd w, ViewerState& s, int link) {
    s.view.focusedLink = link;
    auto [first, last] = LinesOfLink(s, link);
    if (first < s.view.top) ScrollTo(w, s, first);
    if (last >= s.view.top + VisibleLines(w)) ScrollTo(w, s, std::min(first, last - VisibleLines(w) + 1));
    InvalidateRect(w, nullptr, true);
}

// Up and Down on the index: the focus moves by delta links and stops at the ends.
void MoveLinkFocus(Wnd w, ViewerState& s, int delta) {
    int count = CountHelpLinks(s.lines);
    if (count == 0 || !s.view.focusedLink) return;
    FocusLink(w, s, std::clamp(*s.view.focusedLink + delta, 0, count - 1));
}

// Tab and Shift+Tab: the next or previous link round the page, the first or last when none has the focus.
void TabToLink(Wnd w, ViewerState& s, bool backwards) {
    int count = CountHelpLinks(s.lines);
    if (count == 0) return;
    int next = backwards ? count - 1 : 0;
    if (s.view.focusedLink) next = (*s.view.focusedLink + (backwards ? count - 1 : 1)) % count;
    FocusLink(w, s, next);
}

void Follow(Wnd w, ViewerState& s, int link) {
    auto line =
        std::find_if(s.lines.begin(), s.lines.end(), [link](const HelpLine& l) { return l.link == link; });
    if (line == s.lines.end()) return;
    s.view.focusedLink = link; // Back returns to the link followed
    Visit(w, s, NewView(s.view.fileName, s.view.file, HelpPage{HelpPage::Kind::Topic, line->context, {}}));
}

// ---- Keys and mouse ----

// A letter chooses the button it is underlined in; true when one has it, enabled or not.
bool PressButtonOfLetter(Wnd w, int code) {
    for (Wnd button : GetChildren(w)) {
        bool isButton = GetClassName(button) == controlclass::Button;
        if (!isButton || controls::ParseMnemonic(GetWindowText(button)).key() != code) continue;
        if (IsWindowEnabled(button)) SendMessage(button, buttonmsg::Click);
        return true;
    }
    return false;
}

void Move(Wnd w, ViewerState& s, int delta) {
    if (s.view.page.kind == HelpPage::Kind::Index) {
        MoveLinkFocus(w, s, delta);
    } else {
        ScrollTo(w, s, s.view.top + delta);
    }
}

// The viewer may be gone when this returns: Escape and a button's letter can close it.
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
    case key::Tab:
        return TabToLink(w, s, IsKeyDown(key::Shift));
    case key::Enter:
        if (s.view.focusedLink) Follow(w, s, *s.view.focusedLink);
        return;
    case key::Escape:
        SendMessage(w, msg::SysCommand, syscmd::Close, 0);
        return;
    default:
        PressButtonOfLetter(w, code);
        return;
    }
}

void Click(Wnd w, ViewerState& s, Point at) {
    SetFocus(w);
    Rect text = TextArea(w);
    if (!text.contains(at)) return;
    std::size_t line = std::size_t(s.view.top + (at.y - text.top) / LineHeight());
    if (line < s.lines.size() && s.lines[line].link >= 0) Follow(w, s, s.lines[line].link);
}

// ---- Painting ----

Color LineColor(HelpLineKind kind) {
    switch (kind) {
    case HelpLineKind::Title:
    case HelpLineKind::Entry:
        return TitleColor;
    case HelpLineKind::Link:
        return LinkColor;
    default:
        return GetSysColor(SysColor::WindowText);
    }
}

void PaintLine(DeviceContext& dc, const HelpLine& line, const Rect& slot, bool focused) {
    if (line.kind == HelpLineKind::Blank) return;
    if (line.kind == HelpLineKind::Rule) {
        dc.selectPen(SolidPen(colors::DarkGray));
        dc.moveTo(slot.left, slot.top + slot.height() / 2);
        dc.lineTo(slot.right, slot.top + slot.height() / 2);
        return;
    }
    Color ink = LineColor(line.kind);
    if (focused) {
        dc.fillRect(slot, SolidBrush(GetSysColor(SysColor::Highlight)));
        ink = GetSysColor(SysColor::HighlightText);
    }
    dc.setTextColor(ink);
    dc.textOut(slot.left, slot.top, line.text);
    if (line.kind == HelpLineKind::Link) { // underlined, as links are
        int y = slot.top + dc.textMetrics().ascent + 1;
        dc.fillRect({slot.left, y, slot.left + dc.textExtent(line.text).width, y + 1}, SolidBrush(ink));
    }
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
    int top = s.view.top;
    for (int i = top; i < int(s.lines.size()) && i < top + shown; ++i) {
        const HelpLine& line = s.lines[std::size_t(i)];
        Rect slot = Rect::fromSize(text.left, text.top + (i - top) * height, text.width(), height);
        PaintLine(dc, line, slot, line.link >= 0 && s.view.focusedLink == line.link);
    }
}

void CreateButtons(Wnd w) {
    Size base = DialogBaseUnits();
    const std::pair<int, const char*> buttons[] = {
        {HelpIndexButton, "&Index"}, {HelpBackButton, "&Back"}, {HelpCloseButton, "&Close"}};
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
        return ScrollTo(w, s, s.view.top - 1);
    case scroll::LineDown:
        return ScrollTo(w, s, s.view.top + 1);
    case scroll::PageUp:
        return ScrollTo(w, s, s.view.top - PageLines(w));
    case scroll::PageDown:
        return ScrollTo(w, s, s.view.top + PageLines(w));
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

void Command(Wnd w, ViewerState& s, int id) {
    switch (id) {
    case HelpCloseButton:
        DestroyWindow(w);
        return;
    case HelpIndexButton:
        if (s.view.file)
            Visit(w, s, NewView(s.view.fileName, s.view.file, HelpPage{HelpPage::Kind::Index, 0, {}}));
        break;
    case HelpBackButton:
        GoBack(w, s);
        break;
    default:
        break;
    }
    SetFocus(w); // the keys stay with the viewer after a click on a button
}

LResult ViewerProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (id == msg::Create) {
        ViewerState& s = controls::AttachState<ViewerState>(w);
        CreateButtons(w);
        CreateScrollBar(w, s);
        UpdateButtons(w, s);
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
        Command(w, *s, int(LowWord(p1)));
        return 0;
    case msg::KeyDown:
        KeyDown(w, *s, int(p1));
        return 0;
    case msg::SysKeyDown: // Alt+letter presses a button; the other Alt keys (Alt+F4, Alt+Space) as usual
        if (PressButtonOfLetter(w, int(p1))) return 0;
        return DefaultWindowProc(w, id, p1, p2);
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
    Visit(w, s, NewView(std::string(fileName), std::move(file), std::move(page)));
    ShowWindow(w, IsIconic(w) ? Show::Restore : Show::Normal);
    BringToTop(w);
    SetActiveWindow(w);
    return w;
}

std::string HelpViewerFileName(Wnd viewer) {
    ViewerState* s = State(viewer);
    return s ? s->view.fileName : std::string();
}

} // namespace plat::desktop

// The scroll bar control.
//
//   1. State, geometry and notifications
//   2. Mouse: arrows and page areas with their repeat, dragging the thumb
//   3. Keys
//   4. Painting
//   5. Scroll bar messages and the window procedure
#include "platform/controls/ScrollBar.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ScrollBarGeometry.h"
#include "platform/controls/StylePainter.h"

#include <algorithm>
#include <limits>

namespace plat::controls {

namespace {

// ---- 1. State, geometry and notifications ----

constexpr int RepeatTimer = 1;

// Lives from Create to Destroy, one for each bar. held says whether a press is under way; mouse,
// grabOffset and trackPosition mean something only during one. SetRange and SetPosition keep
// position inside range.
struct ScrollBarState {
    ScrollRange range;
    int position = 0;
    ScrollPart held = ScrollPart::None; // the part the mouse pressed, until release
    bool repeating = false;             // the first delay is over
    Point mouse;                        // the last mouse position while held
    int grabOffset = 0;                 // where in the thumb the mouse took hold
    int trackPosition = 0;              // the position under the dragged thumb
};

bool IsHorizontal(Wnd w) {
    return (GetWindowStyle(w) & scrollstyle::Horizontal) != 0;
}

// The position the thumb shows: the dragged one during a drag.
int ShownPosition(const ScrollBarState& s) {
    return s.held == ScrollPart::Thumb ? s.trackPosition : s.position;
}

// Built afresh for each use, so a size, range or position the parent has just changed counts at
// once.
ScrollBarGeometry Geometry(Wnd w, const ScrollBarState& s) {
    Rect client = GetClientRect(w);
    return ScrollBarGeometry({client.width(), client.height()}, IsHorizontal(w), s.range, ShownPosition(s));
}

int CodeOf(ScrollPart part) {
    switch (part) {
    case ScrollPart::BackArrow:
        return scroll::LineUp;
    case ScrollPart::ForwardArrow:
        return scroll::LineDown;
    case ScrollPart::BackPage:
        return scroll::PageUp;
    case ScrollPart::ForwardPage:
        return scroll::PageDown;
    default:
        return scroll::EndScroll;
    }
}

// Tells the parent; false when the bar did not survive the parent's answer.
bool Notify(Wnd w, int code, int position) {
    MessageId id = IsHorizontal(w) ? msg::HScroll : msg::VScroll;
    SendMessage(GetParent(w), id, MakeWords(unsigned(code), unsigned(position)), std::intptr_t(w.value));
    // The parent may destroy the bar while it handles the message, and Destroy releases the state.
    // After false, a caller must not touch its ScrollBarState again.
    return IsWindow(w);
}

// ---- 2. Mouse ----

bool IsRepeatingPart(ScrollPart part) {
    return part != ScrollPart::None && part != ScrollPart::Thumb;
}

// An arrow or page area acts while the mouse is over it; a page area no longer once the thumb got there.
bool HeldPartUnderMouse(Wnd w, const ScrollBarState& s) {
    return Geometry(w, s).hit(s.mouse) == s.held;
}

void MouseDown(Wnd w, ScrollBarState& s, Point p) {
    if (s.held != ScrollPart::None) return;
    if ((GetWindowStyle(w) & style::TabStop) && GetFocus() != w) SetFocus(w);
    ScrollBarGeometry geometry = Geometry(w, s);
    ScrollPart part = geometry.hit(p);
    if (part == ScrollPart::None) return;
    // With the capture, moves and the release reach the bar even when the mouse has left it.
    SetCapture(w);
    s.held = part;
    s.mouse = p;
    s.repeating = false;
    InvalidateRect(w, nullptr, false);
    if (part == ScrollPart::Thumb) {
        // Remembering the offset keeps the thumb from jumping to the mouse: gripped at 47 with its
        // start at 40 the offset is 7, and a move to 60 asks for a start at 53.
        s.grabOffset = geometry.along(p) - geometry.thumbStartFor(s.position);
        // ShownPosition reads this as soon as the thumb is held, so it has to start from the real
        // position.
        s.trackPosition = s.position;
        return;
    }
    SetTimer(w, RepeatTimer, RepeatDelayMs);
    // Comes last, because the state may be gone when it returns.
    Notify(w, CodeOf(part), s.position);
}

void DragThumb(Wnd w, ScrollBarState& s) {
    ScrollBarGeometry geometry = Geometry(w, s);
    int position = geometry.positionForThumbStart(geometry.along(s.mouse) - s.grabOffset);
    // Several pixels can stand for one position, and moves among them tell the parent nothing.
    if (position == s.trackPosition) return;
    // position stays as it is: the thumb is drawn from trackPosition, so it follows the drag in
    // whole positions whether or not the parent answers.
    s.trackPosition = position;
    InvalidateRect(w, nullptr, false);
    Notify(w, scroll::ThumbTrack, position);
}

void MouseMove(Wnd w, ScrollBarState& s, Point p) {
    if (s.held == ScrollPart::None) return;
    s.mouse = p;
    if (s.held == ScrollPart::Thumb) {
        DragThumb(w, s);
    } else {
        InvalidateRect(w, nullptr, false); // the pressed look follows the mouse
    }
}

void Repeat(Wnd w, ScrollBarState& s) {
    if (!IsRepeatingPart(s.held)) {
        KillTimer(w, RepeatTimer);
        return;
    }
    if (!s.repeating) {
        s.repeating = true;
        SetTimer(w, RepeatTimer, RepeatIntervalMs);
    }
    // The timer runs on while the mouse is off the part, so the repeat resumes when it comes back.
    if (HeldPartUnderMouse(w, s)) Notify(w, CodeOf(s.held), s.position);
}

// Ends a press: released, or cancelled (then a dragged thumb reports no final position).
void EndPress(Wnd w, ScrollBarState& s, bool released) {
    if (s.held == ScrollPart::None) return;
    ScrollPart held = s.held;
    int dragged = s.trackPosition;
    // Cleared before the capture is released and the parent told, so a call that comes back in
    // here meanwhile returns at the check above instead of ending the press twice.
    s.held = ScrollPart::None;
    KillTimer(w, RepeatTimer);
    if (GetCapture() == w) ReleaseCapture();
    InvalidateRect(w, nullptr, false);
    if (held == ScrollPart::Thumb && released && !Notify(w, scroll::ThumbPosition, dragged)) return;
    // Read only now, so that it carries the position the parent may have set in answer to
    // ThumbPosition.
    Notify(w, scroll::EndScroll, s.position);
}

// ---- 3. Keys ----

int CodeOfKey(std::uintptr_t keyCode) {
    switch (keyCode) {
    case key::Up:
    case key::Left:
        return scroll::LineUp;
    case key::Down:
    case key::Right:
        return scroll::LineDown;
    case key::PageUp:
        return scroll::PageUp;
    case key::PageDown:
        return scroll::PageDown;
    case key::Home:
        return scroll::Top;
    case key::End:
        return scroll::Bottom;
    }
    return -1;
}

// ---- 4. Painting ----

enum class Pointing {
    Back,
    Forward
};

Color GlyphColor(Wnd w) {
    return GetSysColor(IsWindowEnabled(w) ? SysColor::ButtonText : SysColor::GrayText);
}

// A raised box with a black outline: the arrows and the thumb.
Rect DrawBox(DeviceContext& dc, const Rect& r, bool pressed) {
    dc.frameRect(r, SolidBrush(GetSysColor(SysColor::WindowFrame)));
    // A box less than 3 pixels wide or high has no face left inside its outline; for an arrow,
    // Paint then skips the glyph.
    Rect face = r.inflated(-1, -1);
    if (face.isEmpty()) return face;
    dc.fillRect(face, SolidBrush(GetSysColor(SysColor::ButtonFace)));
    if (pressed) {
        dc.frameRect(face, SolidBrush(GetSysColor(SysColor::ButtonShadow)));
        // The shifted face moves the arrow glyph one pixel down and right while pressed.
        return face.offset(1, 1);
    }
    DrawBevel(dc, face, BevelKind::Raised, 1);
    return face;
}

// A solid triangle centred in face, pointing along the bar.
void DrawArrowGlyph(DeviceContext& dc, const Rect& face, bool horizontal, Pointing pointing, Color c) {
    // A face of 14 by 14 gives a depth of 3, with rows 1, 3 and 5 pixels wide from tip to base.
    int depth = std::max(1, (std::min(face.width(), face.height()) + 1) / 4); // rows from tip to base
    int cx = face.left + face.width() / 2;
    int cy = face.top + face.height() / 2;
    Brush brush = SolidBrush(c);
    for (int i = 0; i < depth; ++i) {
        // The loop runs from low to high coordinates, so the tip comes first when pointing back
        // and last when pointing forward.
        int row = pointing == Pointing::Back ? i : depth - 1 - i; // 0 is the tip
        int offset = i - depth / 2;
        if (horizontal) {
            dc.fillRect({cx + offset, cy - row, cx + offset + 1, cy + row + 1}, brush);
        } else {
            dc.fillRect({cx - row, cy + offset, cx + row + 1, cy + offset + 1}, brush);
        }
    }
}

void DrawTrack(DeviceContext& dc, const ScrollBarGeometry& geometry, bool horizontal) {
    Rect track = geometry.track();
    if (track.isEmpty()) return;
    dc.fillRect(track, SolidBrush(GetSysColor(SysColor::ButtonFace)));
    Brush frame = SolidBrush(GetSysColor(SysColor::WindowFrame));
    // Only the long sides get a line; the arrows' own outlines close the ends.
    if (horizontal) {
        dc.fillRect({track.left, track.top, track.right, track.top + 1}, frame);
        dc.fillRect({track.left, track.bottom - 1, track.right, track.bottom}, frame);
    } else {
        dc.fillRect({track.left, track.top, track.left + 1, track.bottom}, frame);
        dc.fillRect({track.right - 1, track.top, track.right, track.bottom}, frame);
    }
}

void Paint(Wnd w, const ScrollBarState& s) {
    PaintDC dc(w);
    bool horizontal = IsHorizontal(w);
    bool enabled = IsWindowEnabled(w);
    ScrollBarGeometry geometry = Geometry(w, s);
    ScrollPart pressed = s.held != ScrollPart::None && HeldPartUnderMouse(w, s) ? s.held : ScrollPart::None;
    DrawTrack(dc, geometry, horizontal);
    for (ScrollPart page : {ScrollPart::BackPage, ScrollPart::ForwardPage}) {
        if (pressed == page) {
            // Narrowed by one pixel on each long side so the shade leaves the track's frame lines
            // alone.
            Rect area = geometry.part(page).intersected(
                geometry.track().inflated(horizontal ? 0 : -1, horizontal ? -1 : 0));
            dc.fillRect(area, SolidBrush(GetSysColor(SysColor::ButtonShadow)));
        }
    }
    for (ScrollPart arrow : {ScrollPart::BackArrow, ScrollPart::ForwardArrow}) {
        Rect box = geometry.part(arrow);
        if (box.isEmpty()) continue;
        Rect face = DrawBox(dc, box, pressed == arrow);
        Pointing pointing = arrow == ScrollPart::BackArrow ? Pointing::Back : Pointing::Forward;
        if (!face.isEmpty()) DrawArrowGlyph(dc, face, horizontal, pointing, GlyphColor(w));
    }
    // A disabled bar shows no thumb. The thumb comes last because at either end of its travel it
    // shares one pixel of outline with an arrow.
    if (enabled && geometry.hasThumb()) {
        Rect face = DrawBox(dc, geometry.part(ScrollPart::Thumb), false);
        if (GetFocus() == w) DrawFocusMark(dc, face.inflated(-2, -2));
    }
}

// ---- 5. Scroll bar messages and the window procedure ----

int ClampToShort(std::intptr_t v) {
    // Too large a value stops at the limit: 70000 becomes 32767, where cutting it to 16 bits would
    // give 4464.
    return int(std::clamp<std::intptr_t>(v, std::numeric_limits<std::int16_t>::min(),
                                         std::numeric_limits<std::int16_t>::max()));
}

void SetRange(Wnd w, ScrollBarState& s, ScrollRange range, bool redraw) {
    // A range given backwards shrinks to one position, 10 to 3 becoming 10 to 10, which also gives
    // the clamp below the ordered bounds it needs.
    s.range = {range.min, std::max(range.min, range.max)};
    s.position = std::clamp(s.position, s.range.min, s.range.max);
    if (redraw) InvalidateRect(w, nullptr, false);
}

int SetPosition(Wnd w, ScrollBarState& s, int position, bool redraw) {
    int old = s.position;
    // During a drag this does not move the thumb, which shows trackPosition until release.
    s.position = std::clamp(position, s.range.min, s.range.max);
    if (redraw) InvalidateRect(w, nullptr, false);
    return old;
}

LResult HandleScrollMessage(Wnd w, ScrollBarState& s, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    switch (id) {
    case scrollmsg::SetRange:
        SetRange(w, s, UnpackScrollRange(p1), p2 != 0);
        return 0;
    case scrollmsg::GetRange:
        return LResult(PackScrollRange(s.range.min, s.range.max));
    case scrollmsg::SetPos:
        return SetPosition(w, s, ClampToShort(std::intptr_t(p1)), p2 != 0);
    case scrollmsg::GetPos:
        return s.position;
    }
    return 0;
}

LResult ScrollBarProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (id == msg::Create) {
        AttachState<ScrollBarState>(w);
        return 0;
    }
    ScrollBarState* s = FindState<ScrollBarState>(w);
    // Covers messages that come before Create has attached the state or after Destroy has released
    // it.
    if (!s) return DefaultWindowProc(w, id, p1, p2);
    switch (id) {
    case msg::Destroy:
        KillTimer(w, RepeatTimer);
        ReleaseState<ScrollBarState>(w);
        return 0;
    case msg::Paint:
        Paint(w, *s);
        return 0;
    case msg::EraseBackground:
        return 1; // the parts cover the whole bar
    case msg::GetDialogCode:
        // Keeps a dialog from taking the arrow keys for moving between its controls.
        return dlgcode::WantArrows;
    case msg::LButtonDown:
    // The second press of a quick pair arrives as a double click and has to count as a press too.
    case msg::LButtonDblClk:
        MouseDown(w, *s, UnpackPoint(p2));
        return 0;
    case msg::MouseMove:
        MouseMove(w, *s, UnpackPoint(p2));
        return 0;
    case msg::LButtonUp:
        EndPress(w, *s, true);
        return 0;
    case msg::CancelMode:
        EndPress(w, *s, false);
        return 0;
    case msg::Timer:
        if (p1 == RepeatTimer) Repeat(w, *s);
        return 0;
    case msg::KeyDown: {
        int code = CodeOfKey(p1);
        if (code < 0) break;
        // The second message goes out only if the bar survived the first, and takes the position
        // afresh since the parent may have changed it.
        if (Notify(w, code, s->position)) Notify(w, scroll::EndScroll, s->position);
        return 0;
    }
    case msg::SetFocus:
    case msg::KillFocus:
    case msg::Enable:
    case msg::Size:
        InvalidateRect(w, nullptr, false);
        return 0;
    }
    // Relies on SetRange having the lowest and GetPos the highest id of the scroll bar messages.
    if (id >= scrollmsg::SetRange && id <= scrollmsg::GetPos) return HandleScrollMessage(w, *s, id, p1, p2);
    return DefaultWindowProc(w, id, p1, p2);
}

} // namespace

WindowClass ScrollBarClass() {
    WindowClass c;
    c.name = controlclass::ScrollBar;
    c.procedure = ScrollBarProc;
    c.background = std::nullopt;
    return c;
}

} // namespace plat::controls

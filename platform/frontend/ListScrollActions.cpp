/*
 * Turns script actions on list boxes and scroll bars into mouse input at computed screen points.
 * Each action first checks the control's class and the number or direction asked for, and returns
 * a reason before any input is sent if they do not fit. List lines are located by asking the list
 * for the line's rectangle; scroll bar parts come from a ScrollBarGeometry built from the bar's
 * size, range and position. Checking a line's text sends no input.
 */
#include "platform/frontend/ListScrollActions.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/ListBox.h"
#include "platform/controls/ScrollBarGeometry.h"

#include <algorithm>

namespace plat::frontend {

namespace {

using controls::ScrollBarGeometry;
using controls::ScrollPart;

std::string Name(const char* what, int id) {
    return std::string(what) + " " + std::to_string(id);
}

Point CentreOf(const Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A double click is two press and release pairs at the same point with nothing between them, so
// they can pair up.
void Click(InputSink& sink, Point screen, bool twice) {
    sink.mouseMove(screen);
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        sink.mouseButton(screen, true);
        sink.mouseButton(screen, false);
    }
}

bool IsClass(Wnd w, const char* name) {
    return GetClassName(w) == name;
}

// Where to click on a line; the line scrolls into view first when it is not wholly in view.
Point LinePoint(Wnd list, int index) {
    Rect client = GetClientRect(list);
    Rect line;
    SendMessage(list, listmsg::GetItemRect, std::uintptr_t(index), reinterpret_cast<std::intptr_t>(&line));
    // The rectangle is in client coordinates, so a negative top or a bottom below the client area
    // means the line is cut off. Scrolling moves the line, so its rectangle has to be asked for
    // again.
    if (line.top < 0 || line.bottom > client.bottom) {
        SendMessage(list, listmsg::SetTopIndex, std::uintptr_t(index));
        SendMessage(list, listmsg::GetItemRect, std::uintptr_t(index),
                    reinterpret_cast<std::intptr_t>(&line));
    }
    // Clipping to the client area keeps the point on a visible part even if the line is taller or
    // wider than the list.
    Point p = CentreOf(line.intersected(client));
    return ClientToScreen(list, p);
}

// The class is checked first, since the list messages mean nothing to other controls. Lines count
// from 1, so a list of 3 accepts 1 to 3 and an empty list refuses every number.
std::string CheckLineNumber(Wnd list, int id, int line) {
    if (!IsClass(list, controlclass::ListBox)) return Name("control", id) + " is not a list box";
    auto count = int(SendMessage(list, listmsg::GetCount));
    if (line < 1 || line > count) {
        return Name("list box", id) + " has " + std::to_string(count) + " lines, no line " +
               std::to_string(line);
    }
    return {};
}

// The scroll bar a script means: the control itself, or the one a list box shows.
Wnd ScrollBarOf(Wnd control) {
    if (IsClass(control, controlclass::ScrollBar)) return control;
    if (!IsClass(control, controlclass::ListBox)) return {};
    // A list box shows its bar as a child window; a hidden one is passed over, so a list whose bar
    // is not visible counts as having none.
    for (Wnd child : GetChildren(control)) {
        if (IsClass(child, controlclass::ScrollBar) && IsWindowVisible(child)) return child;
    }
    return {};
}

// Up and left both mean the back arrow, down and right the forward one; CheckDirection has already
// refused the pair that does not fit the bar.
ScrollPart PartFor(script::ScrollMove move) {
    using script::ScrollMove;
    switch (move) {
    case ScrollMove::LineUp:
    case ScrollMove::LineLeft:
        return ScrollPart::BackArrow;
    case ScrollMove::LineDown:
    case ScrollMove::LineRight:
        return ScrollPart::ForwardArrow;
    case ScrollMove::PageUp:
        return ScrollPart::BackPage;
    case ScrollMove::PageDown:
        return ScrollPart::ForwardPage;
    case ScrollMove::Thumb:
        return ScrollPart::Thumb;
    }
    return ScrollPart::None;
}

// Page and thumb moves fit either kind of bar, so only the four line moves are checked against its
// direction.
std::string CheckDirection(script::ScrollMove move, bool horizontal, const std::string& name) {
    using script::ScrollMove;
    bool vertical = move == ScrollMove::LineUp || move == ScrollMove::LineDown;
    bool sideways = move == ScrollMove::LineLeft || move == ScrollMove::LineRight;
    if (horizontal && vertical) return name + " is horizontal: use lineleft or lineright";
    if (!horizontal && sideways) return name + " is vertical: use lineup or linedown";
    return {};
}

// Drags the thumb from its present place to the one that stands for the wanted position, after
// checking that the bar can reach it.
std::string DragThumb(InputSink& sink, Wnd bar, const ScrollBarGeometry& geometry, int position, int wanted,
                      const std::string& name) {
    auto range = UnpackScrollRange(std::uintptr_t(SendMessage(bar, scrollmsg::GetRange)));
    if (wanted < range.min || wanted > range.max) {
        return name + " scrolls from " + std::to_string(range.min) + " to " + std::to_string(range.max) +
               ", not to " + std::to_string(wanted);
    }
    int start = geometry.thumbStartFor(wanted);
    // On a short track several positions can share one thumb place. Converting the place back
    // shows whether releasing there gives exactly the wanted position; if not, the drag is
    // refused.
    if (geometry.positionForThumbStart(start) != wanted)
        return name + " is too short for its thumb to stop at " + std::to_string(wanted);
    Point grab = CentreOf(geometry.part(ScrollPart::Thumb));
    // The mouse moves by the distance between the two thumb starts, so the grip inside the thumb
    // stays the same. With the thumb starting at 20 and wanted at 50, a grab at 25 is dropped at
    // 55.
    int shift = start - geometry.thumbStartFor(position);
    bool horizontal = (GetWindowStyle(bar) & scrollstyle::Horizontal) != 0;
    Point drop = horizontal ? Point{grab.x + shift, grab.y} : Point{grab.x, grab.y + shift};
    sink.mouseMove(ClientToScreen(bar, grab));
    sink.mouseButton(ClientToScreen(bar, grab), true);
    sink.mouseMove(ClientToScreen(bar, drop));
    sink.mouseButton(ClientToScreen(bar, drop), false);
    return {};
}

} // namespace

std::string ClickListLine(InputSink& sink, Wnd list, int id, int line, bool twice) {
    if (std::string why = CheckLineNumber(list, id, line); !why.empty()) return why;
    // Scripts count lines from 1, the list box from 0.
    Click(sink, LinePoint(list, line - 1), twice);
    return {};
}

std::string UseScrollBar(InputSink& sink, Wnd control, int id, const script::Scroll& action) {
    Wnd bar = ScrollBarOf(control);
    if (!bar && IsClass(control, controlclass::ListBox)) return Name("list box", id) + " shows no scroll bar";
    if (!bar) return Name("control", id) + " is neither a scroll bar nor a list box";
    std::string name = Name("scroll bar", id);
    bool horizontal = (GetWindowStyle(bar) & scrollstyle::Horizontal) != 0;
    if (std::string why = CheckDirection(action.move, horizontal, name); !why.empty()) return why;

    // The geometry works from the bar's own corner, so its points are client coordinates of the
    // bar and pass through ClientToScreen before they are used.
    Rect client = GetClientRect(bar);
    auto range = UnpackScrollRange(std::uintptr_t(SendMessage(bar, scrollmsg::GetRange)));
    auto position = int(SendMessage(bar, scrollmsg::GetPos));
    ScrollBarGeometry geometry({client.width(), client.height()}, horizontal, range, position);
    ScrollPart part = PartFor(action.move);
    Rect area = geometry.part(part);
    if (part == ScrollPart::Thumb) {
        if (area.isEmpty()) return name + " shows no thumb";
        return DragThumb(sink, bar, geometry, position, action.thumb, name);
    }
    // The page area on one side is empty when the thumb stands at that end, which leaves nothing
    // to press.
    if (area.isEmpty()) {
        bool back = part == ScrollPart::BackPage;
        return name + " has no page area " + (back ? "before" : "after") + " its thumb";
    }
    Click(sink, ClientToScreen(bar, CentreOf(area)), false);
    return {};
}

// The line number is checked before the text is read, so a missing line is reported as such and
// not as a wrong text. The text is read through the parent window and the control's id.
std::string CheckListLine(Wnd list, const script::ExpectLine& expected) {
    if (!list) return Name("control", expected.id) + " does not exist";
    if (std::string why = CheckLineNumber(list, expected.id, expected.line); !why.empty()) return why;
    std::string shown = ListGetText(GetParent(list), expected.id, expected.line - 1);
    if (shown == expected.text) return {};
    return "line " + std::to_string(expected.line) + " of list box " + std::to_string(expected.id) +
           " is \"" + shown + "\"";
}

} // namespace plat::frontend

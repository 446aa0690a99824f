/*
 * Runs a modal message loop that shifts an outline by mouse or arrow keys and moves the real
 * window at most once, at the end. Both entry points build a short-lived loop object whose handler
 * either consumes a message or leaves it to be dispatched. Offsets are measured from the window's
 * starting rectangle and clamped so that the caption stays reachable. The screen composer draws
 * the outline over the finished picture, so dragging repaints no window.
 */
#include "platform/wm/MoveLoop.h"

#include "platform/api/Keys.h"
#include "platform/system/SessionEnd.h"
#include "platform/wm/Frame.h"
#include "platform/wm/Session.h"

#include <algorithm>

namespace plat::wm {

namespace {

// Each arrow press moves the outline this many pixels: a step small enough to place a window with care
// and large enough to cross the screen in a few dozen presses.
constexpr int KeyboardStep = 8;

// The window is kept by handle and looked up again at each use, because a message dispatched from
// the loop may destroy it. start_ stays fixed while outline_ holds the clamped place reached so
// far.
class MoveLoop {
public:
    MoveLoop(Session& s, WindowObject& w, bool byMouse, Point grab)
        : s_(s), window_(w.handle), byMouse_(byMouse), grab_(grab), start_(w.rect), outline_(w.rect) {}
    MoveLoop(const MoveLoop&) = delete;
    MoveLoop& operator=(const MoveLoop&) = delete;
    // Cleans up for each way out of run(): placed, cancelled, quit, session end or window gone.
    // The capture is released only if this window still holds it, so that another window's later
    // capture survives.
    ~MoveLoop() {
        s_.showMoveOutline(std::nullopt);
        if (s_.capture() == window_) s_.setCapture({});
    }

    void run();

private:
    bool handle(const Message& m);
    void onKey(int code);
    void follow(Point offset);
    void place();

    Session& s_;
    Wnd window_;
    bool byMouse_;
    Point grab_;
    Rect start_;
    Rect outline_;
    bool moved_ = false;
    bool done_ = false;
};

void MoveLoop::run() {
    s_.setCapture(window_);
    if (!byMouse_) s_.showMoveOutline(outline_); // the mouse's outline shows once it moves
    while (!done_ && s_.find(window_)) {
        if (sys::EndRequested()) return; // the session ends: the window stays where it was
        Message m;
        if (!s_.getMessage(m)) {
            // getMessage has already taken the quit off the queue, so it is posted again with its
            // exit code.
            s_.postQuit(int(m.p1)); // the program's own loop must see the quit too
            return;
        }
        if (!handle(m)) s_.dispatch(m);
    }
}

// True means the move consumed the message. Key releases, characters and further button presses
// are swallowed too, or the program would react to input meant for the outline.
bool MoveLoop::handle(const Message& m) {
    switch (m.id) {
    case msg::KeyDown:
    case msg::SysKeyDown:
        onKey(int(m.p1));
        return true;
    case msg::KeyUp:
    case msg::Char:
    case msg::LButtonDown:
    case msg::LButtonDblClk:
    case msg::NcLButtonDown:
    case msg::NcLButtonDblClk:
        return true;
    case msg::MouseMove:
        // The offset is the whole distance from the grab point, not from the last move: grabbed at
        // (100,50) with the cursor now at (130,45), it is (30,-5). Clamping at an edge therefore
        // leaves no lasting error.
        if (byMouse_) follow({m.cursor.x - grab_.x, m.cursor.y - grab_.y});
        return true;
    case msg::LButtonUp:
        if (byMouse_) {
            // The release may lie beyond the last move message, so its position is followed first.
            // A plain click on the caption leaves moved_ false and places nothing.
            follow({m.cursor.x - grab_.x, m.cursor.y - grab_.y});
            if (moved_) place();
            done_ = true;
        }
        return true;
    default:
        return false;
    }
}

void MoveLoop::onKey(int code) {
    switch (code) {
    case key::Escape:
        done_ = true;
        return;
    case key::Enter:
        if (!byMouse_) {
            place();
            done_ = true;
        }
        return;
    case key::Left:
    case key::Right:
    case key::Up:
    case key::Down:
        if (byMouse_) return;
        // The offset is rebuilt from the clamped outline, so presses against an edge do not pile
        // up and the first press back moves it at once. With the outline 16 pixels right of the
        // start, Left gives 16 - 8 = 8.
        follow({outline_.left - start_.left + (code == key::Left ? -KeyboardStep : 0) +
                    (code == key::Right ? KeyboardStep : 0),
                outline_.top - start_.top + (code == key::Up ? -KeyboardStep : 0) +
                    (code == key::Down ? KeyboardStep : 0)});
        return;
    default:
        return;
    }
}

void MoveLoop::follow(Point offset) {
    WindowObject* w = s_.find(window_);
    if (!w) return;
    // Once set, moved_ stays set, so a drag that returns to the grab point still brings the
    // outline back there.
    if (offset.x != 0 || offset.y != 0) moved_ = true;
    if (!moved_) return;
    outline_ = KeepCaptionOnScreen(*w, start_.offset(offset.x, offset.y), s_.screenSize());
    s_.showMoveOutline(outline_);
}

void MoveLoop::place() {
    WindowObject* w = s_.find(window_);
    s_.showMoveOutline(std::nullopt);
    if (!w || outline_ == w->rect) return;
    s_.moveWindow(*w, outline_, true);
    if (s_.observer) s_.observer->windowMoved(window_);
}

} // namespace

bool CanMove(const WindowObject& w) {
    return !w.isChild() && (w.style & style::Caption) == style::Caption && !w.maximized && !w.minimized;
}

// The caption rectangle is relative to the window, hence the shifted limits. With a caption from
// (4,4) to (204,24) on a 640 by 480 screen, left may run from 32 - 204 = -172 to 640 - 32 - 4 =
// 604, and top from -4 to 456. The size is unchanged.
Rect KeepCaptionOnScreen(const WindowObject& w, Rect wanted, Size screen) {
    Rect caption = LayoutFrame(w).caption;
    int keep = std::min(MinCaptionOnScreen, caption.width());
    int left = std::clamp(wanted.left, keep - caption.right, screen.width - keep - caption.left);
    int top = std::clamp(wanted.top, -caption.top, screen.height - caption.bottom);
    return wanted.offset(left - wanted.left, top - wanted.top);
}

void TrackMoveFromMouse(Session& s, WindowObject& w, Point grab) {
    if (!CanMove(w)) {
        // No loop object is made here, so no destructor would release the capture taken by the
        // button press.
        if (s.capture() == w.handle) s.setCapture({});
        return;
    }
    MoveLoop(s, w, true, grab).run();
}

void TrackMoveFromKeyboard(Session& s, WindowObject& w) {
    if (!CanMove(w) || !s.isVisible(w)) return;
    MoveLoop(s, w, false, {}).run();
}

// A dotted frame that darkens light pixels and lightens dark ones, every other pixel: it reads as a
// gray outline over whatever lies below, as the classic desktop's inverted frame did.
void DrawMoveOutline(gfx::Image& band, const Rect& frame) {
    Rect inner = frame.inflated(-MoveOutlineThickness, -MoveOutlineThickness);
    Rect visible = frame.intersected(Rect{0, 0, band.width(), band.height()});
    for (int y = visible.top; y < visible.bottom; ++y) {
        std::uint32_t* row = band.row(y);
        bool fullRow = y < inner.top || y >= inner.bottom;
        for (int x = visible.left; x < visible.right; ++x) {
            if (!fullRow && x >= inner.left && x < inner.right) {
                // Jumps over the hollow middle: the loop's own increment then lands on
                // inner.right, the first pixel of the right edge.
                x = inner.right - 1;
                continue;
            }
            if (((x + y) & 1) != 0) continue;
            std::uint32_t p = row[x];
            // Weighs red, green and blue 3:6:1. Pure green gives 255 * 6 / 10 = 153 and turns
            // black; pure red gives 76 and turns white.
            int luminance = (int((p >> 16) & 0xFF) * 3 + int((p >> 8) & 0xFF) * 6 + int(p & 0xFF)) / 10;
            row[x] = luminance >= 128 ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
}

} // namespace plat::wm

// The repaint check of UI scripts: the screen drawn again from scratch by every window's own paint, to
// be compared with the live screen, which is what the windows' paints and their drawing between paints
// left. Nothing of it stays: the live images, every window's invalid area and frame, and the observer
// (so the transcript hears no texts) are given back as they were.
#include "platform/wm/MenuPopup.h"
#include "platform/wm/MoveLoop.h"
#include "platform/wm/Session.h"

#include <utility>

namespace plat::wm {

namespace {

// Paints run in the message loop's order until nothing is invalid; a paint may invalidate more (a
// dialog asking its controls to draw again over it), but not for ever.
constexpr int MostPaints = 10000;

struct PaintState {
    Wnd window;
    Rect invalid;
    bool eraseNeeded = false;
    bool frameDirty = false;
};

} // namespace

gfx::Image Session::repaintedScreen() {
    std::vector<PaintState> kept;
    for (std::size_t i = 0; i < windows_.slotCount(); ++i) {
        if (const WindowObject* w = windows_.at(i))
            kept.push_back({w->handle, w->invalid, w->eraseNeeded, w->frameDirty});
    }
    std::map<std::uint32_t, Backing> live;
    live.swap(backings_); // nodes keep their place: the live devices stay bound to their images
    SessionObserver* watching = std::exchange(observer, nullptr);
    const std::vector<std::pair<Wnd, Rect>> drawnOnce = drawnOnce_;

    paintEverythingAgain();
    gfx::Image screen = compose();

    drawnOnce_ = drawnOnce;
    observer = watching;
    backings_.swap(live);
    for (const PaintState& k : kept) {
        if (WindowObject* w = find(k.window)) {
            w->invalid = k.invalid;
            w->eraseNeeded = k.eraseNeeded;
            w->frameDirty = k.frameDirty;
        }
    }
    return screen;
}

void Session::paintEverythingAgain() {
    for (WindowObject* top : zOrder_) {
        top->frameDirty = true;
        invalidate(*top, nullptr, true);
    }
    for (int paints = 0; paints < MostPaints; ++paints) {
        WindowObject* w = nextToPaint();
        if (!w) break;
        Message paint;
        paint.window = w->handle;
        paint.id = msg::Paint;
        paint.time = current_.time; // the clock is not read: reading it moves it on
        dispatch(paint);
    }
}

std::vector<Rect> Session::intendedDifferences() const {
    std::vector<Rect> areas;
    // An open menu gives back the picture it covers when it closes: what lies below was not drawn again.
    for (const WindowObject* top : zOrder_) {
        if (top->visible() && IsMenuPopup(*top)) areas.push_back(top->rect);
    }
    if (moveOutline_) {
        const Rect& o = *moveOutline_;
        const int t = MoveOutlineThickness;
        areas.push_back({o.left, o.top, o.right, o.top + t});
        areas.push_back({o.left, o.bottom - t, o.right, o.bottom});
        areas.push_back({o.left, o.top, o.left + t, o.bottom});
        areas.push_back({o.right - t, o.top, o.right, o.bottom});
    }
    for (const auto& [window, area] : drawnOnce_) {
        if (const WindowObject* w = find(window)) {
            const Point origin = clientOriginOnScreen(*w);
            areas.push_back(area.offset(origin.x, origin.y));
        }
    }
    return areas;
}

void Session::markDrawnOnce(WindowObject& w, const Rect& clientArea) {
    drawnOnce_.emplace_back(w.handle, clientArea);
}

void Session::paintingOver(const WindowObject& w, const Rect& clientArea) {
    std::erase_if(drawnOnce_, [&](const std::pair<Wnd, Rect>& once) {
        return once.first == w.handle && !once.second.intersected(clientArea).isEmpty();
    });
}

} // namespace plat::wm

// Invalid regions, device contexts on windows, window placement and composing the screen.
//
// Each top-level window draws into a backing image of its own; a child draws into its top-level's
// image, clipped to its own client area and its parents'. A parent's device context is not clipped by
// its children, so invalidating a parent invalidates the children it covers, which paint after it.
//
// A window's image is only as current as its last paint: what another window covered may have changed
// meanwhile. So when a top-level window is hidden, destroyed, minimized, moved or resized, the area it
// uncovers is invalidated in every window below, which repaints it (and its frame) as usual.
#include "platform/api/Resources.h"
#include "platform/gfx/Device.h"
#include "platform/wm/Frame.h"
#include "platform/wm/MenuPopup.h"
#include "platform/wm/MoveLoop.h"
#include "platform/wm/Session.h"

#include <algorithm>

namespace plat::wm {

Rect Session::clientRectInWindow(const WindowObject& w) const {
    return LayoutFrame(w).client;
}

// Finds where the client area starts in the top-level's image by adding up the offsets through the
// parents. A child's rect is in its parent's client coordinates: with the parent's client at
// (4,24), a child at (10,20) with a border of 1 starts at (15,45).
Point Session::dcOrigin(WindowObject& w) const {
    Point client = clientRectInWindow(w).topLeft();
    if (!w.parent) return client;
    Point parent = dcOrigin(*w.parent);
    return {parent.x + w.rect.left + client.x, parent.y + w.rect.top + client.y};
}

// The result is in the coordinates of the top-level's image. Without clipToClient it starts from
// the whole window rectangle, border included; either way each ancestor's client area then cuts it
// down.
Rect Session::dcClip(WindowObject& w, bool clipToClient) const {
    Point origin = dcOrigin(w);
    Rect client = clientRectInWindow(w);
    Rect clip = clipToClient
                    ? Rect::fromSize(origin.x, origin.y, client.width(), client.height())
                    : Rect{origin.x - client.left, origin.y - client.top,
                           origin.x - client.left + w.rect.width(), origin.y - client.top + w.rect.height()};
    for (WindowObject* p = w.parent; p; p = p->parent) {
        Point po = dcOrigin(*p);
        Rect pc = clientRectInWindow(*p);
        clip = clip.intersected(Rect::fromSize(po.x, po.y, pc.width(), pc.height()));
    }
    return clip;
}

Point Session::clientOriginOnScreen(const WindowObject& w) const {
    auto& self = const_cast<WindowObject&>(w);
    Point o = dcOrigin(self);
    const WindowObject& top = topLevelOf(self);
    return {top.rect.left + o.x, top.rect.top + o.y};
}

// A top-level's rect is already in screen coordinates; a child's has to be shifted by its parent's
// client origin.
Rect Session::windowRectOnScreen(const WindowObject& w) const {
    if (!w.parent) return w.rect;
    Point po = clientOriginOnScreen(*w.parent);
    return w.rect.offset(po.x, po.y);
}

// Made on first use and made anew when the window's size changes, which loses the old picture, so
// a resize must also invalidate the window and its frame. The device is rebuilt along with the
// image it draws into.
Backing& Session::backing(WindowObject& top) {
    Backing& b = backings_[top.handle.value];
    if (b.image.width() != top.rect.width() || b.image.height() != top.rect.height() || !b.device) {
        b.image = gfx::Image(std::max(0, top.rect.width()), std::max(0, top.rect.height()),
                             GetSysColor(SysColor::WindowBackground).pixel());
        b.device = std::make_unique<gfx::ImageDevice>(b.image);
    }
    return b;
}

void Session::configureDC(DeviceContext& dc, WindowObject& w) {
    dc.selectFont(w.font);
    Wnd top = topLevelOf(w).handle;
    // The callback keeps the top-level's handle rather than a pointer to its object, and looks at
    // observer at the time of drawing, so an observer set later is still told.
    dc.setTextObserver([this, top](Point p, std::string_view text, Color fg, std::optional<Color> bg) {
        if (observer) observer->textDrawn(top, text, p, fg, bg);
    });
}

// A null rect means the whole client area. Requests grow into one enclosing rectangle: (0,0,10,10)
// and then (90,90,100,100) leave (0,0,100,100). A request to erase stays in force until the window
// is validated, even if later calls ask for none.
void Session::invalidate(WindowObject& w, const Rect* rect, bool erase) {
    Rect client = GetClientRect(w.handle);
    Rect area = rect ? rect->normalized().intersected(client) : client;
    if (area.isEmpty()) return;
    w.invalid = w.invalid.united(area);
    w.eraseNeeded = w.eraseNeeded || erase;
    // The invalid area is one rectangle, so the parent's paint may cover more than `area`: every child
    // under the whole of it repaints, or the parent's erase would be left over its pixels.
    for (WindowObject* c : w.children) {
        // Two shifts lead from the parent's client area to the child's window corner and then past
        // the child's border. A child outside the area ends up with an empty intersection and is
        // left alone by the recursive call.
        Rect inChild = w.invalid.offset(-c->rect.left, -c->rect.top);
        Rect childClient = clientRectInWindow(*c);
        inChild = inChild.offset(-childClient.left, -childClient.top);
        if (c->visible()) invalidate(*c, &inChild, erase);
    }
}

void Session::validate(WindowObject& w, const Rect* rect) {
    if (!rect) {
        w.invalid = {};
        w.eraseNeeded = false;
        return;
    }
    // The invalid area is kept as one rectangle: validating part of it keeps it unless it is all covered.
    Rect r = rect->normalized();
    // With (0,0,100,100) invalid, validating (0,0,100,50) changes nothing, and the whole rectangle
    // is painted later.
    if (r.intersected(w.invalid) == w.invalid) {
        w.invalid = {};
        w.eraseNeeded = false;
    }
}

// The parent is painted before its children because they share one image and its paint may run
// over theirs.
void Session::updateWindow(WindowObject& w) {
    drawFrames();
    if (!w.invalid.isEmpty() && isVisible(w)) send(w.handle, msg::Paint, 0, 0);
    for (WindowObject* c : w.children)
        updateWindow(*c);
}

void Session::invalidateScreenArea(const Rect& area) {
    for (WindowObject* top : zOrder_) {
        if (!top->visible() || top->minimized) continue;
        Point o = clientOriginOnScreen(*top);
        Rect local = area.offset(-o.x, -o.y);
        invalidate(*top, &local, true);
    }
}

// zOrder_ runs from the topmost window down, so the walk starts just after w. The window must
// still be in the list when this is called, or nothing is exposed.
void Session::exposeBelow(const WindowObject& w, const Rect& area) {
    // A menu's popup gives back the picture it covered: what lay below cannot change while it is open.
    if (w.parent || IsMenuPopup(w) || area.isEmpty()) return;
    auto it = std::find(zOrder_.begin(), zOrder_.end(), &w);
    if (it == zOrder_.end()) return;
    for (++it; it != zOrder_.end(); ++it) {
        WindowObject& below = **it;
        if (!below.visible() || below.minimized) continue;
        Rect bare = area.intersected(below.rect);
        if (bare.isEmpty()) continue;
        Rect client = LayoutFrame(below).client.offset(below.rect.left, below.rect.top);
        // An area that reaches outside the client part touches the frame, which invalidate() does
        // not cover, so the frame is marked for drawFrames().
        if (bare.intersected(client) != bare) below.frameDirty = true;
        Point origin = clientOriginOnScreen(below);
        Rect local = bare.offset(-origin.x, -origin.y);
        invalidate(below, &local, true);
    }
}

// The client area's left offset serves as the border's thickness. The context starts at the
// window's corner and is clipped to the whole window, since the usual client clip would cut the
// border away; one nested rectangle is drawn per pixel of thickness.
void Session::paintChildBorder(WindowObject& w) {
    int border = clientRectInWindow(w).left;
    if (border <= 0) return;
    Backing& b = backing(topLevelOf(w));
    Point origin = dcOrigin(w);
    Point corner{origin.x - border, origin.y - border};
    DeviceContext dc(*b.device, corner, dcClip(w, false));
    for (int i = 0; i < border; ++i) {
        dc.frameRect(Rect{i, i, w.rect.width() - i, w.rect.height() - i}, stock::BlackBrush);
    }
}

// Hidden and minimized windows keep their dirty mark, so their frames are drawn once they are
// shown again.
void Session::drawFrames() {
    for (WindowObject* top : zOrder_) {
        if (!top->frameDirty || !top->visible() || top->minimized) continue;
        top->frameDirty = false;
        Backing& b = backing(*top);
        DeviceContext dc(*b.device, {0, 0}, b.image.bounds());
        configureDC(dc, *top);
        PaintFrame(dc, *top, active_ == top->handle);
    }
}

namespace {

// The parts of `a` outside `b`: at most four bands, above, below, left and right of it.
std::vector<Rect> Subtract(const Rect& a, const Rect& b) {
    Rect common = a.intersected(b);
    if (common.isEmpty()) return {a};
    // A window moved from (0,0,100,100) to (30,20,130,120) uncovers (0,0,100,20) above and
    // (0,20,30,100) at the left; the other two bands are empty and are dropped.
    std::vector<Rect> parts{Rect{a.left, a.top, a.right, common.top},
                            Rect{a.left, common.bottom, a.right, a.bottom},
                            Rect{a.left, common.top, common.left, common.bottom},
                            Rect{common.right, common.top, a.right, common.bottom}};
    std::erase_if(parts, [](const Rect& r) { return r.isEmpty(); });
    return parts;
}

// A minimized window: its class's icon, or a white square, above its caption.
void DrawIcon(DeviceContext& dc, const WindowObject& w, const Rect& slot) {
    Rect icon = Rect::fromSize(slot.left + (slot.width() - IconSize) / 2, slot.top + 2, IconSize, IconSize);
    Bitmap classIcon = w.windowClass ? LoadIcon(w.windowClass->definition.iconName) : Bitmap{};
    if (classIcon.isNull()) {
        dc.selectBrush(stock::WhiteBrush);
        dc.rectangle(icon.left, icon.top, icon.right, icon.bottom);
    } else {
        dc.drawBitmap(icon.left, icon.top, classIcon);
    }
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColor(colors::White);
    dc.setTextAlign(TextAlign::Center);
    dc.textOut((slot.left + slot.right) / 2, icon.bottom + 2, w.text);
}

} // namespace

gfx::Image Session::compose() {
    gfx::Image screen(screenSize_.width, screenSize_.height);
    composeBand(0, screen);
    return screen;
}

// Composes the screen rows from firstRow on, as many as the band holds, cut off at the screen's
// bottom. Screen rows are shifted up by firstRow: in a band starting at row 100, a window at row
// 130 lands on row 30.
void Session::composeBand(int firstRow, gfx::Image& band) {
    drawFrames();
    const Rect rows{0, firstRow, screenSize_.width, std::min(firstRow + band.height(), screenSize_.height)};
    const Point toBand{0, -firstRow};
    gfx::ImageDevice device(band);
    const Rect clip = rows.offset(toBand.x, toBand.y);
    device.fillRect(clip, GetSysColor(SysColor::AppWorkspace), clip);
    std::vector<WindowObject*> minimized;
    // Goes from the bottom window to the top one, so that higher windows overwrite lower ones.
    // Minimized windows are set aside and drawn afterwards, over the others.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        WindowObject* top = *it;
        if (!top->visible()) continue;
        if (top->minimized) {
            minimized.push_back(top);
            continue;
        }
        Backing& b = backing(*top);
        device.blit(Point{top->rect.left, top->rect.top + toBand.y}, b.image, b.image.bounds(), clip, false);
    }
    for (std::size_t i = 0; i < minimized.size(); ++i) {
        Rect slot = IconSlot(int(i), screenSize_);
        // The slot number counts skipped icons too, so an icon keeps its place in whichever band
        // it is drawn.
        if (slot.intersected(rows).isEmpty()) continue;
        DeviceContext dc(device, toBand, clip);
        DrawIcon(dc, *minimized[i], slot);
    }
    if (moveOutline_) DrawMoveOutline(band, moveOutline_->offset(toBand.x, toBand.y));
}

// --- Placement -------------------------------------------------------------------------------------------

bool Session::isVisible(const WindowObject& w) const {
    for (const WindowObject* p = &w; p; p = p->parent) {
        if (!p->visible()) return false;
        if (!p->parent && p->minimized) return false;
    }
    return true;
}

// Hiding and minimizing return early; the other cases share the tail, which marks the window
// visible, repaints it and activates it if it is an enabled top-level. ShowWindow is sent only
// when visibility really changes, except that minimizing sends none.
void Session::show(WindowObject& w, Show how) {
    bool wasVisible = w.visible();
    switch (how) {
    case Show::Hide:
        if (!wasVisible) return;
        w.style &= ~style::Visible;
        if (w.parent) {
            Rect area = w.rect;
            invalidate(*w.parent, &area, true);
        } else if (!w.minimized) {
            exposeBelow(w, w.rect);
        }
        // Hiding a top-level window also takes the focus from a control inside it; for a child,
        // only its own focus is checked here.
        if (focus_ && (focus_ == w.handle || (find(focus_) && &topLevelOf(get(focus_)) == &w))) {
            focus_ = {};
        }
        if (!w.parent && active_ == w.handle) activate(nullptr);
        send(w.handle, msg::ShowWindow, 0, 0);
        return;
    case Show::Minimized:
        if (wasVisible && !w.minimized && !w.parent) exposeBelow(w, w.rect);
        w.style |= style::Visible;
        w.minimized = true;
        if (active_ == w.handle) activate(nullptr);
        return;
    case Show::Maximized:
        // Maximizing a second time must not store the full-screen rectangle, or Restore would have
        // no earlier size to return to.
        if (!w.maximized && !w.minimized) w.restoreRect = w.rect;
        w.minimized = false;
        w.maximized = true;
        moveWindow(w, Rect{0, 0, screenSize_.width, screenSize_.height}, true);
        break;
    case Show::Restore:
        if (w.maximized) {
            w.maximized = false;
            moveWindow(w, w.restoreRect, true);
        }
        // Cleared after the move on purpose of order: moveWindow() exposes nothing for a window
        // still marked minimized, which as an icon covered none of the area below.
        w.minimized = false;
        break;
    case Show::Normal:
        w.minimized = false;
        break;
    }
    w.style |= style::Visible;
    w.frameDirty = true;
    invalidate(w, nullptr, true);
    if (!wasVisible) send(w.handle, msg::ShowWindow, 1, 0);
    if (!w.parent && w.enabled()) activate(&w);
}

// A top-level that only moves keeps its picture, and just the strips it uncovers are repainted
// below. A child draws into a shared image, so moving it repaints its old place in the parent and
// the child itself, and it gets a Size message even at an unchanged size.
void Session::moveWindow(WindowObject& w, const Rect& rect, bool repaint) {
    Rect old = w.rect;
    w.rect = rect;
    if (w.parent) {
        if (repaint && w.visible()) invalidate(*w.parent, &old, true);
    } else {
        w.frameDirty = true;
        if (w.visible() && !w.minimized) {
            for (const Rect& bare : Subtract(old, rect))
                exposeBelow(w, bare);
        }
    }
    if (old.width() != rect.width() || old.height() != rect.height() || w.parent) {
        // A top-level's new size means a new, blank backing image, so it is repainted even when
        // the caller asked for no repaint.
        if (repaint || !w.parent) invalidate(w, nullptr, true);
        Rect client = GetClientRect(w.handle);
        send(w.handle, msg::Size, 0, PackPoint({client.width(), client.height()}));
    }
}

// Removing before inserting keeps the window from being listed twice and also accepts one not yet
// in the list. Children have no place in this order.
void Session::bringToTop(WindowObject& w) {
    if (w.parent) return;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &w), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), &w);
}

void Session::enable(WindowObject& w, bool on) {
    if (w.enabled() == on) return;
    if (on) {
        w.style &= ~style::Disabled;
    } else {
        w.style |= style::Disabled;
        if (focus_ == w.handle) setFocus({});
    }
    send(w.handle, msg::Enable, on ? 1 : 0, 0);
    if (w.parent) invalidate(w, nullptr, true);
}

} // namespace plat::wm

namespace plat {

namespace {
wm::WindowObject& Obj(Wnd w) {
    return wm::Session::current().get(w);
}
gfx::Device& DeviceOf(Wnd w) {
    auto& s = wm::Session::current();
    return *s.backing(s.topLevelOf(Obj(w))).device;
}
Point OriginOf(Wnd w) {
    return wm::Session::current().dcOrigin(Obj(w));
}
// The invalid area is in client coordinates and is shifted into the image's, so a paint cannot
// touch pixels outside what was invalid.
Rect PaintClipOf(Wnd w) {
    auto& s = wm::Session::current();
    wm::WindowObject& o = Obj(w);
    Point origin = s.dcOrigin(o);
    return s.dcClip(o, true).intersected(o.invalid.offset(origin.x, origin.y));
}
} // namespace

// The base class takes its clip from the invalid area before the body runs, so validating further
// down does not empty it. drawFrames() handles top-level windows alone, which is why a child's
// border is drawn here.
PaintDC::PaintDC(Wnd w) : DeviceContext(DeviceOf(w), OriginOf(w), PaintClipOf(w)), window_(w) {
    auto& s = wm::Session::current();
    wm::WindowObject& o = s.get(w);
    if (o.isChild()) s.paintChildBorder(o);
    s.configureDC(*this, o);
    paintRect_ = o.invalid;
    erase_ = o.eraseNeeded;
    s.paintingOver(o, o.invalid);
    // Validated before the erase message goes out, so an area invalidated while that message is
    // handled stays for the next paint.
    s.validate(o, nullptr);
    if (erase_)
        s.send(w, msg::EraseBackground, reinterpret_cast<std::uintptr_t>(static_cast<DeviceContext*>(this)),
               0);
}

PaintDC::~PaintDC() = default;

// Clipped to the whole client area rather than the invalid part. It neither validates nor erases,
// so a pending paint stays pending.
ClientDC::ClientDC(Wnd w)
    : DeviceContext(DeviceOf(w), OriginOf(w), wm::Session::current().dcClip(Obj(w), true)) {
    wm::Session::current().configureDC(*this, Obj(w));
}

ClientDC::~ClientDC() = default;

} // namespace plat

// Input from the front end: the mouse goes to the window under it (or the one that captured it), keys
// go to the focus window. Windows of a disabled top-level window (the owner of a modal dialog) get none.
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/wm/Dialogs.h"
#include "platform/wm/Frame.h"
#include "platform/wm/MoveLoop.h"
#include "platform/wm/Session.h"

#include <cstdlib>

namespace plat::wm {

namespace {
// Static controls and group boxes take no mouse input: a click on one belongs to the window below it.
bool TransparentToMouse(const WindowObject& w) {
    if (!w.windowClass) return false;
    const std::string& name = w.windowClass->definition.name;
    if (name == controlclass::Button) return (w.style & buttonstyle::TypeMask) == buttonstyle::GroupBox;
    // An icon is the exception among static controls and does take the mouse.
    return name == controlclass::Static && (w.style & staticstyle::TypeMask) != staticstyle::Icon;
}

// Children are walked from last to first, so the later of two overlapping siblings wins. Gives w
// itself when no child is hit. A child that is hidden or transparent to the mouse is passed over
// together with everything inside it.
WindowObject* DeepestChildAt(Session& s, WindowObject& w, Point screen) {
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
        WindowObject* c = *it;
        if (!c->visible() || TransparentToMouse(*c)) continue;
        if (!s.windowRectOnScreen(*c).contains(screen)) continue;
        if (!c->enabled()) return nullptr; // a disabled control swallows the click
        WindowObject* deeper = DeepestChildAt(s, *c, screen);
        return deeper ? deeper : c;
    }
    return &w;
}
} // namespace

// The keys as they are now, for stamping input as it is queued. keyDownAtMessage reads the flags
// of the current message instead.
unsigned Session::modifierFlags() const {
    unsigned f = 0;
    if (keys_[key::Shift]) f |= keyflag::Shift;
    if (keys_[key::Control]) f |= keyflag::Control;
    if (keys_[key::LButton]) f |= keyflag::LButton;
    if (keys_[key::Alt]) f |= keyflag::Alt;
    return f;
}

bool Session::keyDown(int code) const {
    return code >= 0 && code < 256 && keys_[code];
}

// Input waits in the queue, so the live keys may have changed by the time a message is handled.
// The four keys with a flag are answered from the current message; the others have none and fall
// back to the live state.
bool Session::keyDownAtMessage(int code) const {
    switch (code) {
    case key::Shift:
        return current_.modifiers & keyflag::Shift;
    case key::Control:
        return current_.modifiers & keyflag::Control;
    case key::LButton:
        return current_.modifiers & keyflag::LButton;
    case key::Alt:
        return current_.modifiers & keyflag::Alt;
    default:
        return keyDown(code);
    }
}

void Session::queueInput(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    post(w, id, p1, p2);
}

// zOrder_ runs from the top down, so the first hit is the window in front. A disabled window is
// returned too and hides what is below it; the callers check enabled() themselves.
WindowObject* Session::windowAt(Point screen, bool& inClient) const {
    inClient = false;
    for (WindowObject* top : zOrder_) {
        if (!top->visible() || top->minimized || !top->rect.contains(screen)) continue;
        Point local{screen.x - top->rect.left, screen.y - top->rect.top};
        inClient = HitTestFrame(*top, local) == HitArea::Client;
        return top;
    }
    return nullptr;
}

void Session::mouseMove(Point screen) {
    mouse_ = screen;
    // A capturing window gets the move wherever the pointer is, without the hit test or the
    // enabled check.
    Wnd target = capture_;
    if (!target) {
        bool inClient = false;
        WindowObject* top = windowAt(screen, inClient);
        if (!top || !inClient || !top->enabled()) return;
        WindowObject* w = DeepestChildAt(*this, *top, screen);
        if (!w) return;
        target = w->handle;
    }
    Point client = ScreenToClient(target, screen);
    // At most one move per window waits in the queue, so a slow program sees the latest position
    // and not a backlog. Button messages carry their own point and are not affected.
    std::erase_if(queue_, [&](const Message& m) { return m.id == msg::MouseMove && m.window == target; });
    queueInput(target, msg::MouseMove, modifierFlags(), PackPoint(client));
}

void Session::mouseButton(Point screen, bool down) {
    mouse_ = screen;
    // Set before the flags are read, so a press carries the LButton flag and a release does not.
    keys_[key::LButton] = down;
    // A captured press neither activates a window nor counts towards a double click.
    if (capture_) {
        Point client = ScreenToClient(capture_, screen);
        queueInput(capture_, down ? msg::LButtonDown : msg::LButtonUp, modifierFlags(), PackPoint(client));
        return;
    }
    bool inClient = false;
    WindowObject* top = windowAt(screen, inClient);
    if (!top) {
        if (down) restoreIconAt(screen);
        return;
    }
    // This is the case of an owner under its modal dialog: the press beeps and the window is not
    // brought forward.
    if (!top->enabled()) {
        if (down) beep();
        return;
    }
    if (down && active_ != top->handle) activate(top);
    bool isDouble = false;
    if (down) {
        std::uint32_t now = tickCount();
        // A double click ends its pair, so four quick presses in one place count as single,
        // double, single, double. The unsigned difference stays right when the tick count wraps:
        // from 0xFFFFFFFB to 5 is 10.
        isDouble = !lastClickWasDouble_ &&
                   now - lastClickTime_ <= std::uint32_t(GetSystemMetric(Metric::DoubleClickTime)) &&
                   std::abs(screen.x - lastClickPoint_.x) <= 4 && std::abs(screen.y - lastClickPoint_.y) <= 4;
        lastClickTime_ = now;
        lastClickPoint_ = screen;
    }
    // Only presses act on the frame. A release there is dropped, unless a capture took it above.
    if (!inClient) {
        if (down) {
            lastClickWasDouble_ = isDouble;
            lastClickWindow_ = top->handle;
            nonClientMouse(*top, screen, isDouble);
        }
        return;
    }
    WindowObject* w = DeepestChildAt(*this, *top, screen);
    if (!w) return;
    MessageId id = down ? msg::LButtonDown : msg::LButtonUp;
    if (down) {
        // Two quick presses on neighbouring controls are two single clicks. A class without
        // DoubleClicks gets a second plain LButtonDown, yet the pair still counts as complete for
        // the next press.
        bool sameWindow = lastClickWindow_ == w->handle;
        isDouble = isDouble && sameWindow;
        if (isDouble && (w->windowClass->definition.style & classstyle::DoubleClicks))
            id = msg::LButtonDblClk;
        lastClickWasDouble_ = isDouble;
        lastClickWindow_ = w->handle;
    }
    queueInput(w->handle, id, modifierFlags(), PackPoint(ScreenToClient(w->handle, screen)));
}

// Posts its commands instead of carrying them out, so they run when the program takes them from
// its queue. NcLButtonDown carries the hit area in p1 and the point in screen coordinates in p2,
// not client ones.
void Session::nonClientMouse(WindowObject& w, Point screen, bool doubleClick) {
    Point local{screen.x - w.rect.left, screen.y - w.rect.top};
    switch (HitTestFrame(w, local)) {
    case HitArea::SystemBox:
        if (doubleClick) {
            post(w.handle, msg::SysCommand, syscmd::Close, 0);
        } else {
            post(w.handle, msg::NcLButtonDown, std::uintptr_t(HitArea::SystemBox), PackPoint(screen));
        }
        break;
    case HitArea::MinimizeBox:
        post(w.handle, msg::SysCommand, syscmd::Minimize, 0);
        break;
    case HitArea::MaximizeBox:
        post(w.handle, msg::SysCommand, w.maximized ? syscmd::Restore : syscmd::Maximize, 0);
        break;
    case HitArea::MenuBar:
        post(w.handle, msg::NcLButtonDown, std::uintptr_t(HitArea::MenuBar), PackPoint(screen));
        break;
    case HitArea::Caption:
        // The window holds the mouse from the press on, so that the moves and the release reach the
        // move that the press starts even when they come before it runs (a script's drag, a fast hand).
        if (!CanMove(w)) break;
        capture_ = w.handle;
        post(w.handle, msg::NcLButtonDown, std::uintptr_t(HitArea::Caption), PackPoint(screen));
        break;
    default:
        break;
    }
}

// Slots are counted from the back of the z-order over visible minimized windows alone, so a hidden
// one leaves no gap. The first press just records time and window; a second on the same icon
// within the double-click time restores it.
void Session::restoreIconAt(Point screen) {
    int index = 0;
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        WindowObject* top = *it;
        if (!top->visible() || !top->minimized) continue;
        if (IconSlot(index++, screenSize()).contains(screen)) {
            std::uint32_t now = tickCount();
            bool isDouble = now - lastClickTime_ <= std::uint32_t(GetSystemMetric(Metric::DoubleClickTime)) &&
                            lastClickWindow_ == top->handle;
            lastClickTime_ = now;
            lastClickWindow_ = top->handle;
            if (isDouble) post(top->handle, msg::SysCommand, syscmd::Restore, 0);
            return;
        }
    }
}

void Session::key(int keyCode, bool down) {
    if (keyCode < 0 || keyCode >= 256) return;
    // Recorded before the returns below, so the key state stays current even when no window can
    // take the message. The modifiers themselves send no message and show up only as flags or in
    // the choice of SysKeyDown.
    keys_[keyCode] = down;
    if (keyCode == key::Shift || keyCode == key::Control || keyCode == key::Alt) return;
    // Without a focus window the active window gets the keys.
    Wnd target = focus_ ? focus_ : active_;
    WindowObject* w = find(target);
    if (!w || !topLevelOf(*w).enabled()) return;
    // F10 is a system key too: it selects the menu bar.
    bool system = keys_[key::Alt] || keyCode == key::F1 + 9;
    // A release is KeyUp even for a system key; only presses are told apart.
    MessageId id = down ? (system ? msg::SysKeyDown : msg::KeyDown) : msg::KeyUp;
    queueInput(target, id, std::uintptr_t(keyCode), 0);
}

void Session::character(unsigned char ch) {
    // With Alt or Control held, the program sees the key message from key() and no character.
    if (keys_[key::Alt] || keys_[key::Control]) return;
    Wnd target = focus_ ? focus_ : active_;
    WindowObject* w = find(target);
    if (!w || !topLevelOf(*w).enabled()) return;
    queueInput(target, msg::Char, ch, 0);
}

void Session::hostClose() {
    Wnd main = mainWindow();
    WindowObject* w = find(main);
    // While a modal dialog or a print job holds the main window disabled, the host's close is ignored.
    if (!w || !w->enabled()) return;
    post(main, msg::SysCommand, syscmd::Close, 0);
}

// --- Focus and activation --------------------------------------------------------------------------------

Wnd Session::setFocus(Wnd w) {
    Wnd old = focus_;
    if (w == old) return old;
    WindowObject* target = find(w);
    // A handle that names no window changes nothing, while a null handle is allowed and clears the
    // focus.
    if (w && !target) return old;
    if (target) {
        WindowObject& top = topLevelOf(*target);
        // activate may call back into setFocus, but it sets active_ first, so the inner call does
        // not activate again. lastFocus is written afterwards because that inner call may have
        // stored another window there.
        if (active_ != top.handle) activate(&top);
        top.lastFocus = w;
    }
    // Changed before the messages go out, so their handlers already see the new focus. A handler
    // may move the focus again; the checks of focus_ below then skip the remaining steps, which
    // the inner call has done for its own window.
    focus_ = w;
    if (find(old)) send(old, msg::KillFocus, w.value, 0);
    if (focus_ == w && target) send(w, msg::SetFocus, old.value, 0);
    if (focus_ == w && target) {
        WindowObject& top = topLevelOf(*target);
        if (top.dialog) UpdateDefaultButton(top, w);
    }
    return old;
}

// A null w means that the active window is giving way and a successor has to be found. Otherwise w
// becomes active, comes to the top and gets the focus back where it was last.
void Session::activate(WindowObject* w) {
    if (w && active_ == w->handle) return;
    WindowObject* old = find(active_);
    if (old) {
        // Remembers the focus only if it lies inside the window being left, so that a later
        // activation can return to the same control.
        if (find(focus_) && &topLevelOf(get(focus_)) == old) old->lastFocus = focus_;
        old->frameDirty = true;
    }
    if (!w) {
        // The next window down that can take it: the owner first, else the topmost enabled one.
        WindowObject* next = old ? find(old->owner) : nullptr;
        if (!next || !next->visible() || next->minimized || !next->enabled()) {
            next = nullptr;
            for (WindowObject* top : zOrder_) {
                if (top != old && top->visible() && !top->minimized && top->enabled() && !top->destroying) {
                    next = top;
                    break;
                }
            }
        }
        w = next;
    }
    active_ = w ? w->handle : Wnd{};
    if (old && find(old->handle)) send(old->handle, msg::Activate, 0, 0);
    if (!w) {
        focus_ = {};
        return;
    }
    bringToTop(*w);
    w->frameDirty = true;
    send(w->handle, msg::Activate, 1, 0);
    // The Activate handler may have activated another window, and that inner call has then settled
    // the focus.
    if (active_ != w->handle) return;
    WindowObject* focusObject = find(focus_);
    // Focus already inside w is left alone. Otherwise it returns to lastFocus if that window still
    // exists and still belongs to w, else to w itself.
    if (!focusObject || &topLevelOf(*focusObject) != w) {
        WindowObject* last = find(w->lastFocus);
        setFocus(last && &topLevelOf(*last) == w ? last->handle : w->handle);
    }
}

} // namespace plat::wm

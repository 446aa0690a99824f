// The message queue: posted messages first, then the quit message, then paints, then timers; when
// there is nothing at all the program is idle and the front end shows the screen and waits for input,
// unless the host asked the session to end: then the idle turn takes the ending's next step instead.
#include "platform/api/Keys.h"
#include "platform/system/SessionEnd.h"
#include "platform/wm/Frame.h"
#include "platform/wm/MenuLoop.h"
#include "platform/wm/MoveLoop.h"
#include "platform/wm/ProgramExit.h"
#include "platform/wm/Session.h"
#include "platform/wm/Ticks.h"

#include <algorithm>
#include <cstdint>

namespace plat::wm {

namespace {
bool IsMouseInput(MessageId id) {
    return id == msg::LButtonDown || id == msg::LButtonUp || id == msg::LButtonDblClk ||
           id == msg::MouseMove || id == msg::NcLButtonDown || id == msg::NcLButtonDblClk;
}
} // namespace

// Mouse input is aimed when it comes in, but a press queued behind another may find its window's
// top-level window disabled by then (the first press's click opened a modal dialog): like input that
// comes in while it is disabled, it goes nowhere, so a double click on a button that opens a dialog
// opens one.
bool Session::aimedAtDisabledWindow(const Message& m) const {
    if (!IsMouseInput(m.id)) return false;
    WindowObject* w = find(m.window);
    return w && !topLevelOf(*w).enabled();
}

bool Session::peekMessage(Message& m, bool remove) {
    while (!queue_.empty() && aimedAtDisabledWindow(queue_.front()))
        queue_.pop_front();
    if (!queue_.empty()) {
        m = queue_.front();
        if (remove) {
            queue_.pop_front();
            current_ = m; // key states asked about from now on are those of this message
        }
        return true;
    }
    if (quitCode_) {
        m = Message{};
        m.id = msg::Quit;
        m.p1 = std::uintptr_t(*quitCode_);
        if (remove) quitCode_.reset();
        return true;
    }
    if (nextPaint(m)) return true;
    if (nextTimer(m)) {
        if (!remove) return true;
        for (Timer& t : timers_) {
            if (t.window == m.window && t.id == int(m.p1))
                t.due = m.time + std::uint32_t(std::max(1, t.intervalMs));
        }
        return true;
    }
    return false;
}

bool Session::getMessage(Message& m) {
    for (;;) {
        if (peekMessage(m, true)) return m.id != msg::Quit;
        if (sys::EndRequested()) {
            if (!ending_.step(*this)) throw ProgramExit{0};
            // An empty message hands control back to the loop that asked, so that a modal loop sees
            // its dialog ended before the next step looks for the topmost dialog.
            m = Message{};
            return true;
        }
        std::optional<std::uint32_t> timeout;
        if (!timers_.empty()) {
            std::uint32_t now = tickCount();
            std::uint32_t wait = UINT32_MAX;
            for (const Timer& t : timers_)
                wait = std::min(wait, TicksUntil(now, t.due));
            timeout = wait;
        }
        frontend_.present(*this);
        frontend_.waitForInput(*this, timeout);
    }
}

bool Session::needsPaint() const {
    for (std::size_t i = 0; i < windows_.slotCount(); ++i) {
        const WindowObject* w = windows_.at(i);
        if (w && isVisible(*w) && (!w->invalid.isEmpty() || (!w->isChild() && w->frameDirty))) return true;
    }
    return false;
}

namespace {
WindowObject* FirstInvalid(Session& s, WindowObject& w) {
    if (!s.isVisible(w)) return nullptr;
    if (!w.invalid.isEmpty()) return &w;
    for (WindowObject* c : w.children) {
        if (WindowObject* found = FirstInvalid(s, *c)) return found;
    }
    return nullptr;
}
} // namespace

WindowObject* Session::nextToPaint() {
    drawFrames();
    // Windows lower in the z-order first, and a parent before its children.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        if (WindowObject* w = FirstInvalid(*this, **it)) return w;
    }
    return nullptr;
}

bool Session::nextPaint(Message& m) {
    WindowObject* w = nextToPaint();
    if (!w) return false;
    m = Message{};
    m.window = w->handle;
    m.id = msg::Paint;
    m.time = tickCount();
    return true;
}

bool Session::nextTimer(Message& m) {
    if (timers_.empty()) return false;
    std::uint32_t now = tickCount();
    for (const Timer& t : timers_) {
        if (TickReached(now, t.due)) {
            m = Message{};
            m.window = t.window;
            m.id = msg::Timer;
            m.p1 = std::uintptr_t(t.id);
            m.time = now;
            m.modifiers = modifierFlags();
            return true;
        }
    }
    return false;
}

LResult Session::defaultProc(Wnd handle, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    WindowObject* w = find(handle);
    if (!w) return 0;
    switch (id) {
    case msg::Close:
        destroy(handle);
        return 0;
    case msg::Paint: {
        PaintDC dc(handle);
        return 0;
    }
    case msg::EraseBackground: {
        auto* dc = reinterpret_cast<DeviceContext*>(p1);
        const auto& background = w->windowClass->definition.background;
        if (!dc || !background) return 0;
        dc->fillRect(GetClientRect(handle), *background);
        return 1;
    }
    case msg::SysKeyDown:
        if (int(p1) == key::F4 && !w->isChild()) {
            send(topLevelOf(*w).handle, msg::SysCommand, syscmd::Close, 0);
        } else if (w->isChild()) {
            return send(w->parent->handle, id, p1, p2);
        } else {
            TrackMenuFromKey(*this, *w, int(p1));
        }
        return 0;
    case msg::NcLButtonDown:
        if (HitArea(p1) == HitArea::Caption) {
            TrackMoveFromMouse(*this, *w, UnpackPoint(p2));
        } else {
            TrackMenuFromMouse(*this, *w, HitArea(p1), UnpackPoint(p2));
        }
        return 0;
    case msg::SysCommand:
        switch (int(p1)) {
        case syscmd::Close:
            send(handle, msg::Close, 0, 0);
            break;
        case syscmd::Minimize:
            show(*w, Show::Minimized);
            break;
        case syscmd::Maximize:
            show(*w, Show::Maximized);
            break;
        case syscmd::Restore:
            show(*w, Show::Restore);
            break;
        case syscmd::Move:
            TrackMoveFromKeyboard(*this, *w);
            break;
        default:
            break;
        }
        return 0;
    case msg::SetText:
        w->text = p2 ? reinterpret_cast<const char*>(p2) : "";
        if (w->isChild()) {
            invalidate(*w, nullptr, true);
        } else {
            w->frameDirty = true;
        }
        return 1;
    case msg::SetFont:
        w->font = StockFont(p1);
        if (p2) invalidate(*w, nullptr, true);
        return 0;
    case msg::GetFont:
        return LResult(w->font);
    default:
        return 0;
    }
}

} // namespace plat::wm

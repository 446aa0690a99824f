// The session's window table, window creation and destruction, and message sending.
#include "platform/wm/Session.h"

#include "platform/controls/StandardControls.h"
#include "platform/desktop/Desktop.h"
#include "platform/wm/Dialogs.h"
#include "platform/wm/Frame.h"
#include "platform/wm/MenuPopup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace plat::wm {

namespace {
Session* g_current = nullptr;
} // namespace

// Defined here, where Dialogs.h is included, because deleting the dialog member needs DialogState
// as a complete type and WindowObject.h only declares it.
WindowObject::~WindowObject() = default;

Session::Session(Size screenSize, frontend::Frontend& frontend)
    : frontend_(frontend), screenSize_(screenSize) {
    // Set before the registrations and the desktop start, so that current() already answers while
    // they run.
    g_current = this;
    RegisterDialogClass();
    RegisterMenuPopupClass();
    controls::RegisterStandardControls();
    desktop::StartDesktop();
}

Session::~Session() {
    // Windows go first, parents after their children, so that no procedure sees a half-gone session.
    for (auto it = zOrder_.begin(); !zOrder_.empty(); it = zOrder_.begin())
        destroy((*it)->handle);
    if (g_current == this) g_current = nullptr;
}

Session& Session::current() {
    if (!g_current) {
        std::fprintf(stderr, "platform: no session is running\n");
        std::abort();
    }
    return *g_current;
}

bool Session::exists() {
    return g_current != nullptr;
}

WindowObject* Session::find(Wnd w) const {
    return windows_.find(w.value);
}

WindowObject& Session::get(Wnd w) const {
    WindowObject* o = find(w);
    if (!o) {
        std::fprintf(stderr, "platform: stale or null window handle %u\n", w.value);
        std::abort();
    }
    return *o;
}

bool Session::registerClass(const WindowClass& c) {
    if (c.name.empty() || findClass(c.name)) return false;
    // Each definition is held by pointer, so its address survives growth of classes_; windows keep
    // that address in windowClass.
    auto info = std::make_unique<WindowClassInfo>();
    info->definition = c;
    classes_.push_back(std::move(info));
    return true;
}

// Refuses while a window of the class remains, because its windowClass would be left pointing at
// freed memory.
bool Session::unregisterClass(const std::string& name) {
    auto it = std::find_if(classes_.begin(), classes_.end(),
                           [&](const auto& c) { return c->definition.name == name; });
    if (it == classes_.end()) return false;
    for (std::size_t i = 0; i < windows_.slotCount(); ++i) {
        if (windows_.at(i) && windows_.at(i)->windowClass == it->get()) return false; // still in use
    }
    classes_.erase(it);
    return true;
}

// Names match without regard to case, so "Button" and "BUTTON" are one class and registerClass
// refuses the second. Sizes are compared first because std::equal does not check the stored name's
// length.
const WindowClassInfo* Session::findClass(const std::string& name) const {
    for (const auto& c : classes_) {
        if (c->definition.name.size() != name.size()) continue;
        bool same = std::equal(name.begin(), name.end(), c->definition.name.begin(),
                               [](char a, char b) { return std::tolower(a) == std::tolower(b); });
        if (same) return c.get();
    }
    return nullptr;
}

// Returns an empty handle when the class or a child's parent is unknown, the table is full, the
// procedure answers Create with -1, or the window is destroyed during Create.
Wnd Session::create(const CreateParams& params) {
    const WindowClassInfo* cls = findClass(params.className);
    if (!cls) return {};
    bool child = (params.style & style::Child) != 0;
    WindowObject* parent = child ? find(params.parent) : nullptr;
    if (child && !parent) return {};

    auto object = std::make_unique<WindowObject>();
    WindowObject& w = *object;
    Wnd handle{windows_.add(std::move(object))};
    if (!handle) return {}; // every handle is taken
    w.handle = handle;
    w.windowClass = cls;
    w.text = params.text;
    // Visible is held back so that the procedure handles Create while the window is still hidden;
    // show runs only after that succeeds.
    w.style = params.style & ~style::Visible;
    w.rect = params.rect;
    w.id = params.id;
    w.parent = parent;
    if (!child) w.owner = params.parent;
    if (parent) {
        parent->children.push_back(&w);
    } else {
        zOrder_.insert(zOrder_.begin(), &w);
    }

    if (send(handle, msg::Create, 0, reinterpret_cast<std::intptr_t>(&params)) == -1) {
        destroy(handle);
        return {};
    }
    // The procedure may have destroyed the window while handling Create, and w would then dangle.
    if (!find(handle)) return {};
    if (params.style & style::Visible) show(w, Show::Normal);
    return handle;
}

void Session::removeFromParent(WindowObject& w) {
    if (w.parent) {
        auto& siblings = w.parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &w), siblings.end());
    } else {
        zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &w), zOrder_.end());
        backings_.erase(w.handle.value);
    }
}

// Takes owned windows first, then hides the window, then tears it down with its children. A null
// or stale handle, or a window already being destroyed, is left alone.
void Session::destroy(Wnd handle) {
    WindowObject* w = find(handle);
    if (!w || w->destroying) return;
    // Owned top-level windows go with their owner.
    for (std::size_t i = 0; i < windows_.slotCount(); ++i) {
        WindowObject* other = windows_.at(i);
        if (other && !other->isChild() && other->owner == handle) destroy(other->handle);
    }
    // Looked up again because procedures ran for the owned windows and may have destroyed this
    // one.
    w = find(handle);
    if (!w) return;
    if (isVisible(*w)) show(*w, Show::Hide);
    destroyRecursive(*w);
}

// The window gets Destroy before its children do, and its handle still resolves while it handles
// it. Setting destroying first turns a destroy of the same window from inside that handler into a
// no-op.
void Session::destroyRecursive(WindowObject& w) {
    w.destroying = true;
    Wnd handle = w.handle;
    if (focus_ == handle) focus_ = {};
    if (capture_ == handle) capture_ = {};
    if (active_ == handle) active_ = {};
    send(handle, msg::Destroy, 0, 0);
    while (!w.children.empty())
        destroyRecursive(*w.children.back());
    // Timers and queued messages are dropped after Destroy was sent, so that those the procedure
    // added while handling it go too.
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.window == handle; }),
        timers_.end());
    std::erase_if(queue_, [&](const Message& m) { return m.window == handle; });
    if (observer && !w.isChild() && !IsMenuPopup(w)) observer->windowClosed(handle);
    removeFromParent(w);
    windows_.remove(handle.value);
}

WindowObject& Session::topLevelOf(WindowObject& w) const {
    WindowObject* p = &w;
    while (p->parent)
        p = p->parent;
    return *p;
}

Wnd Session::mainWindow() const {
    // The oldest ownerless top-level window: the program's main window.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        if (!(*it)->owner && !(*it)->dialog && !(*it)->platformOwned) return (*it)->handle;
    }
    return {};
}

std::string Session::title() const {
    WindowObject* main = find(mainWindow());
    return main ? main->text : std::string();
}

LResult Session::send(Wnd handle, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    WindowObject* w = find(handle);
    if (!w || !w->windowClass) return 0;
    const WindowProc& proc = w->windowClass->definition.procedure;
    if (!proc) return defaultProc(handle, id, p1, p2);
    return proc(handle, id, p1, p2);
}

// A null window is accepted and its message queued, though dispatch answers such a message with 0.
// Time, cursor and modifiers are those of the moment of posting, not of delivery.
bool Session::post(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (w && !find(w)) return false;
    Message m;
    m.window = w;
    m.id = id;
    m.p1 = p1;
    m.p2 = p2;
    m.time = tickCount();
    m.cursor = mouse_;
    m.modifiers = modifierFlags();
    queue_.push_back(m);
    return true;
}

void Session::postQuit(int code) {
    quitCode_ = code;
}

LResult Session::dispatch(const Message& m) {
    if (!m.window) return 0;
    // A procedure may dispatch further messages, as a modal loop does; saving and restoring keeps
    // currentMessage right for the outer one.
    Message saved = current_;
    current_ = m;
    LResult r = send(m.window, m.id, m.p1, m.p2);
    current_ = saved;
    return r;
}

void Session::beep() {
    if (observer) observer->beeped();
}

FilterId Session::installFilter(MessageFilter f) {
    FilterId id = nextFilterId_++;
    filters_.insert(filters_.begin(), {id, std::move(f)});
    return id;
}

void Session::removeFilter(FilterId id) {
    std::erase_if(filters_, [&](const auto& entry) { return entry.first == id; });
}

// Runs at most one filter: the newest when after is 0, otherwise the one installed just before
// after. With filters 1, 2 and 3 installed, after = 3 runs 2, while after = 1 runs none and gives
// false.
bool Session::callFilters(int code, Message& m, FilterId after) {
    auto it = filters_.begin();
    if (after != 0) {
        it = std::find_if(filters_.begin(), filters_.end(), [&](const auto& e) { return e.first == after; });
        if (it == filters_.end()) return false;
        ++it;
    }
    if (it == filters_.end()) return false;
    MessageFilter filter = it->second; // the filter may remove itself
    return filter(code, m);
}

// Replaces a timer with the same window and id. The first due time is at least 1 ms ahead: an
// interval of 0 set at tick 1000 is due at 1001.
void Session::setTimer(Wnd w, int id, int intervalMs) {
    killTimer(w, id);
    timers_.push_back({w, id, intervalMs, tickCount() + std::uint32_t(std::max(1, intervalMs))});
}

void Session::killTimer(Wnd w, int id) {
    std::erase_if(timers_, [&](const Timer& t) { return t.window == w && t.id == id; });
}

} // namespace plat::wm

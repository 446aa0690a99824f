// The window API of platform/api/Window.h, each call handed to the session.
#include "platform/api/Window.h"

#include "platform/wm/Session.h"

#include <stdexcept>

namespace plat {

using wm::Session;
using wm::WindowObject;

namespace {
// The session is asked for anew on each call, so nothing in this file holds on to one.
Session& S() {
    return Session::current();
}
// Gives null for a handle that names no window. Callers test for that and then do nothing or
// return an empty value, so a stale handle is harmless in the calls that go through here.
WindowObject* Find(Wnd w) {
    return S().find(w);
}
} // namespace

bool RegisterWindowClass(const WindowClass& windowClass) {
    // The fault check is optional. When one is set and answers true, registration fails before the
    // session sees the class.
    if (S().faultCheck && S().faultCheck("registerclass")) return false;
    return S().registerClass(windowClass);
}
bool UnregisterWindowClass(const std::string& name) {
    return S().unregisterClass(name);
}

Wnd CreateWindow(const CreateParams& params) {
    return S().create(params);
}
void DestroyWindow(Wnd w) {
    S().destroy(w);
}
bool IsWindow(Wnd w) {
    return Find(w) != nullptr;
}

void ShowWindow(Wnd w, Show how) {
    if (WindowObject* o = Find(w)) S().show(*o, how);
}
bool IsWindowVisible(Wnd w) {
    WindowObject* o = Find(w);
    return o && S().isVisible(*o);
}
bool IsIconic(Wnd w) {
    WindowObject* o = Find(w);
    return o && o->minimized;
}
bool EnableWindow(Wnd w, bool enable) {
    WindowObject* o = Find(w);
    if (!o) return false;
    // Read before the change, because the result tells the previous state and not success:
    // enabling a disabled window gives true, enabling an enabled one false. An unknown handle also
    // gives false.
    bool wasDisabled = !o->enabled();
    S().enable(*o, enable);
    return wasDisabled;
}
bool IsWindowEnabled(Wnd w) {
    WindowObject* o = Find(w);
    return o && o->enabled();
}

void MoveWindow(Wnd w, const Rect& rect, bool repaint) {
    if (WindowObject* o = Find(w)) S().moveWindow(*o, rect, repaint);
}
void BringToTop(Wnd w) {
    if (WindowObject* o = Find(w)) S().bringToTop(*o);
}
Rect GetWindowRect(Wnd w) {
    WindowObject* o = Find(w);
    return o ? S().windowRectOnScreen(*o) : Rect{};
}
Rect GetClientRect(Wnd w) {
    WindowObject* o = Find(w);
    if (!o) return {};
    Rect c = S().clientRectInWindow(*o);
    // Moved to its own origin: a client area from (4, 24) to (204, 124) within the window is
    // returned as {0, 0, 200, 100}.
    return {0, 0, c.width(), c.height()};
}
Point ClientToScreen(Wnd w, Point p) {
    WindowObject* o = Find(w);
    if (!o) return p;
    // With the client origin at (100, 50) on the screen, the client point (10, 5) becomes (110,
    // 55); ScreenToClient subtracts the same origin. For an unknown handle both return the point
    // unchanged.
    Point origin = S().clientOriginOnScreen(*o);
    return {p.x + origin.x, p.y + origin.y};
}
Point ScreenToClient(Wnd w, Point p) {
    WindowObject* o = Find(w);
    if (!o) return p;
    Point origin = S().clientOriginOnScreen(*o);
    return {p.x - origin.x, p.y - origin.y};
}

void SetWindowText(Wnd w, std::string_view text) {
    // A string_view need not end in a zero byte, but the message carries a plain character
    // pointer, so a terminated copy is made. It lives only until send returns: a window procedure
    // that wants the text later must copy it, and the message could not be posted instead.
    std::string copy(text);
    S().send(w, msg::SetText, 0, reinterpret_cast<std::intptr_t>(copy.c_str()));
}
std::string GetWindowText(Wnd w) {
    WindowObject* o = Find(w);
    return o ? o->text : std::string();
}
std::uint32_t GetWindowStyle(Wnd w) {
    WindowObject* o = Find(w);
    return o ? o->style : 0;
}
void SetWindowStyle(Wnd w, std::uint32_t newStyle) {
    // Only the stored bits are replaced; this call sends no message and invalidates nothing, so a
    // caller that needs a repaint must ask for it.
    if (WindowObject* o = Find(w)) o->style = newStyle;
}
std::string GetClassName(Wnd w) {
    WindowObject* o = Find(w);
    return o ? o->windowClass->definition.name : std::string();
}
Wnd GetParent(Wnd w) {
    WindowObject* o = Find(w);
    if (!o) return {};
    // A window without a parent answers with its owner, which may be the null handle.
    return o->parent ? o->parent->handle : o->owner;
}
int GetControlId(Wnd w) {
    WindowObject* o = Find(w);
    return o ? o->id : 0;
}
Wnd GetControl(Wnd parent, int id) {
    WindowObject* o = Find(parent);
    if (!o) return {};
    // Looks at direct children only, and the first in list order wins when an id occurs twice.
    for (WindowObject* c : o->children) {
        if (c->id == id) return c->handle;
    }
    return {};
}
Wnd GetTopLevel(Wnd w) {
    WindowObject* o = Find(w);
    return o ? S().topLevelOf(*o).handle : Wnd{};
}
std::vector<Wnd> GetChildren(Wnd parent) {
    // The handles are copied out, so the caller may create or destroy windows while walking the
    // result; a handle in it can then have gone stale.
    std::vector<Wnd> out;
    if (WindowObject* o = Find(parent)) {
        for (WindowObject* c : o->children)
            out.push_back(c->handle);
    }
    return out;
}
std::vector<Wnd> GetTopLevelWindows() {
    std::vector<Wnd> out;
    for (WindowObject* t : S().topLevels())
        out.push_back(t->handle);
    return out;
}
Wnd ChildFromPoint(Wnd parent, Point client) {
    WindowObject* o = Find(parent);
    if (!o) return {};
    // Walks from the last child to the first, so where two overlap the later one is returned.
    // Hidden children are passed over but disabled ones are not. If no child is hit the result is
    // the null handle, not the parent.
    for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) {
        if ((*it)->visible() && (*it)->rect.contains(client)) return (*it)->handle;
    }
    return {};
}
void SetWindowData(Wnd w, std::intptr_t value) {
    // This slot belongs to the program. Window classes keep their own data through SetClassState,
    // so writing here does not disturb a control.
    if (WindowObject* o = Find(w)) o->userData = value;
}
std::intptr_t GetWindowData(Wnd w) {
    WindowObject* o = Find(w);
    return o ? o->userData : 0;
}
void SetWindowFont(Wnd w, StockFont font, bool redraw) {
    // Goes out as a message, so the window's procedure takes part in the change, while
    // GetWindowFont reads the window object directly.
    S().send(w, msg::SetFont, std::uintptr_t(font), redraw ? 1 : 0);
}
StockFont GetWindowFont(Wnd w) {
    WindowObject* o = Find(w);
    return o ? o->font : StockFont::System;
}

LResult SendMessage(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    return S().send(w, id, p1, p2);
}
bool PostMessage(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    return S().post(w, id, p1, p2);
}
void PostQuitMessage(int exitCode) {
    S().postQuit(exitCode);
}
// False means quit, with the exit code in m.p1. A nested loop has to post the quit again, as
// RunModalDialog does, or the outer loop would not end.
bool GetMessage(Message& m) {
    return S().getMessage(m);
}
bool PeekMessage(Message& m, Peek how) {
    // The front end is polled first, so that input waiting there can reach the session before the
    // queue is examined.
    S().frontend().pollInput(S());
    return S().peekMessage(m, how == Peek::Remove);
}
void TranslateMessage(const Message&) {
    // Front ends deliver typed characters themselves (already in Windows-1252), so nothing to translate.
}
LResult DispatchMessage(const Message& m) {
    return S().dispatch(m);
}
LResult DefaultWindowProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    return S().defaultProc(w, id, p1, p2);
}
const Message& CurrentMessage() {
    return S().currentMessage();
}

void InvalidateRect(Wnd w, const Rect* rect, bool erase) {
    if (WindowObject* o = Find(w)) S().invalidate(*o, rect, erase);
}
void ValidateRect(Wnd w, const Rect* rect) {
    if (WindowObject* o = Find(w)) S().validate(*o, rect);
}
void UpdateWindow(Wnd w) {
    if (WindowObject* o = Find(w)) S().updateWindow(*o);
}
void MarkDrawnOnce(Wnd w, const Rect& clientArea) {
    if (WindowObject* o = Find(w)) S().markDrawnOnce(*o, clientArea);
}

Wnd SetFocus(Wnd w) {
    return S().setFocus(w);
}
Wnd GetFocus() {
    return S().focus();
}
Wnd GetActiveWindow() {
    return S().active();
}
void SetActiveWindow(Wnd w) {
    // Any window inside the top-level one will do, since its top-level window is what gets
    // activated.
    if (WindowObject* o = Find(w)) S().activate(&S().topLevelOf(*o));
}
void SetCapture(Wnd w) {
    S().setCapture(w);
}
void ReleaseCapture() {
    S().setCapture({});
}
Wnd GetCapture() {
    return S().capture();
}

bool IsKeyDown(int keyCode) {
    // Answers without polling the front end, unlike IsKeyDownNow, which polls first and then reads
    // the session's current key state.
    return S().keyDownAtMessage(keyCode);
}
bool IsKeyDownNow(int keyCode) {
    S().frontend().pollInput(S());
    return S().keyDown(keyCode);
}

void SetTimer(Wnd w, int id, int intervalMs) {
    S().setTimer(w, id, intervalMs);
}
void KillTimer(Wnd w, int id) {
    S().killTimer(w, id);
}
std::uint32_t GetTickCount() {
    return S().tickCount();
}

void SetCursor(CursorShape shape) {
    S().cursor = shape;
}
CursorShape GetCursor() {
    return S().cursor;
}
int ShowCursor(bool show) {
    // A running count, returned after the change, so calls must be balanced: from 0, two hides
    // give -2 and one show only brings it back to -1.
    return show ? ++S().cursorCount : --S().cursorCount;
}

void Beep() {
    S().beep();
}

FilterId InstallMessageFilter(MessageFilter filter) {
    return S().installFilter(std::move(filter));
}
void RemoveMessageFilter(FilterId id) {
    S().removeFilter(id);
}
bool CallNextFilter(FilterId self, int code, Message& m) {
    // Passing self tells the session which filter is handing the message on; CallMessageFilters
    // names none.
    return S().callFilters(code, m, self);
}
bool CallMessageFilters(int code, Message& m) {
    // True means a filter has taken the message. RunModalDialog, which calls the session in the
    // same way, then skips its own handling and dispatch.
    return S().callFilters(code, m);
}

} // namespace plat

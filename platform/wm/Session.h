// The platform session: the one virtual screen with its windows, the message queue, input state and the
// front end. One exists per process while a program runs (tests make their own); the API functions of
// platform/api act on it.
#pragma once

#include "platform/api/MessageBox.h"
#include "platform/api/Window.h"
#include "platform/frontend/Frontend.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Image.h"
#include "platform/wm/Ending.h"
#include "platform/wm/HandleSlots.h"
#include "platform/wm/MenuTable.h"
#include "platform/wm/WindowObject.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat::wm {

// A dialog template item that could not be made, so the dialog did not open.
struct DialogFailure {
    std::string templateName;
    std::string caption;
    int item = 0; // its index in the template
    int id = 0;
    std::string className;
    std::string reason;
};

// Observes what the screen shows, for the transcript and the script runner.
class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    virtual void textDrawn(Wnd, std::string_view, Point, Color, std::optional<Color>) {}
    virtual void beeped() {}
    virtual void dialogShown(Wnd) {}
    virtual void dialogFailed(const DialogFailure&) {}
    virtual void windowClosed(Wnd) {}
    // The user moved a top-level window (by its caption or the system menu's Move).
    virtual void windowMoved(Wnd) {}
    virtual void messageBox(std::string_view, std::string_view, BoxIcon, BoxButtons, int) {}
    // A program asked the help engine for a topic of a file (empty: its index).
    virtual void helpRequested(std::string_view /*file*/, std::optional<int> /*topic*/) {}
};

// What a top-level window draws into: its whole window, frame included. The screen is composed from
// these in z-order, so a window's pixels survive being covered by another one.
struct Backing {
    gfx::Image image;
    std::unique_ptr<gfx::ImageDevice> device;
};

struct Timer {
    Wnd window;
    int id = 0;
    int intervalMs = 0;
    std::uint32_t due = 0;
};

class Session final : public frontend::InputSink, public frontend::ScreenSource {
public:
    Session(Size screenSize, frontend::Frontend& frontend);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static Session& current();
    static bool exists();

    // Window table.
    WindowObject* find(Wnd w) const;
    WindowObject& get(Wnd w) const; // fails loudly on a stale handle
    Wnd create(const CreateParams& params);
    void destroy(Wnd w);
    bool registerClass(const WindowClass& c);
    bool unregisterClass(const std::string& name);
    const WindowClassInfo* findClass(const std::string& name) const;
    const std::vector<WindowObject*>& topLevels() const { return zOrder_; } // top first

    // Geometry.
    Rect clientRectInWindow(const WindowObject& w) const; // client area relative to the window's top-left
    Point clientOriginOnScreen(const WindowObject& w) const;
    Rect windowRectOnScreen(const WindowObject& w) const;
    WindowObject& topLevelOf(WindowObject& w) const;
    void moveWindow(WindowObject& w, const Rect& rect, bool repaint);
    void bringToTop(WindowObject& w);
    void show(WindowObject& w, Show how);
    bool isVisible(const WindowObject& w) const;
    void enable(WindowObject& w, bool enable);
    WindowObject* windowAt(Point screen, bool& inClient) const;

    // Messages.
    LResult send(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2);
    bool post(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2);
    void postQuit(int code);
    bool getMessage(Message& m);
    bool peekMessage(Message& m, bool remove);
    bool aimedAtDisabledWindow(const Message& m) const;
    LResult dispatch(const Message& m);
    LResult defaultProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2);
    const Message& currentMessage() const { return current_; }

    // Painting.
    void invalidate(WindowObject& w, const Rect* rect, bool erase);
    void validate(WindowObject& w, const Rect* rect);
    void updateWindow(WindowObject& w);
    void invalidateScreenArea(const Rect& screenArea);
    Backing& backing(WindowObject& topLevel);
    void configureDC(DeviceContext& dc, WindowObject& w);
    Rect dcClip(WindowObject& w, bool clipToClient) const;
    Point dcOrigin(WindowObject& w) const;
    gfx::Image compose(); // the whole screen as it is now
    void composeBand(int top, gfx::Image& band) override;
    void paintChildBorder(WindowObject& w);
    bool needsPaint() const;
    // The outline a window being moved shows over the screen; none when empty.
    void showMoveOutline(std::optional<Rect> outline) { moveOutline_ = outline; }

    // The repaint check of UI scripts (RepaintCheck.cpp). The screen as every window's own paint draws it
    // from scratch, into images of its own; the live screen, the windows' states and the transcript stay
    // as they were.
    gfx::Image repaintedScreen();
    // Where the live screen may differ from a full repaint on purpose (screen coordinates).
    std::vector<Rect> intendedDifferences() const;
    // A picture of a window's client area that only this paint draws; left out of the check until the
    // window paints over it again.
    void markDrawnOnce(WindowObject& w, const Rect& clientArea);
    void paintingOver(const WindowObject& w, const Rect& clientArea);

    // Focus and activation.
    Wnd setFocus(Wnd w);
    Wnd focus() const { return focus_; }
    Wnd active() const { return active_; }
    void activate(WindowObject* w);
    void setCapture(Wnd w) { capture_ = w; }
    Wnd capture() const { return capture_; }

    // Input state and time.
    bool keyDown(int code) const;
    bool keyDownAtMessage(int code) const;
    std::uint32_t tickCount() { return frontend_.tickCount(); }
    void setTimer(Wnd w, int id, int intervalMs);
    void killTimer(Wnd w, int id);

    // Cursor.
    CursorShape cursor = CursorShape::Arrow;
    int cursorCount = 0;

    MenuTable& menus() { return menus_; }

    // Filters.
    FilterId installFilter(MessageFilter f);
    void removeFilter(FilterId id);
    bool callFilters(int code, Message& m, FilterId after = 0);

    SessionObserver* observer = nullptr;
    // Answers whether a named platform call is to fail on purpose (the fault settings); none in tests.
    std::function<bool(std::string_view call)> faultCheck;
    void beep();
    Size screenSize() const override { return screenSize_; }
    std::string title() const override;

    // InputSink.
    void mouseMove(Point screen) override;
    void mouseButton(Point screen, bool down) override;
    void key(int keyCode, bool down) override;
    void character(unsigned char ch) override;
    void hostClose() override;
    [[noreturn]] void hostLost() override;

    Wnd mainWindow() const;
    // Set while a program's modal loop or print job makes the main window refuse the host's close.
    frontend::Frontend& frontend() { return frontend_; }

private:
    friend class Dialogs;
    void queueInput(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2);
    WindowObject* nextToPaint(); // after drawing the frames that wait
    void paintEverythingAgain(); // every window and frame, in the message loop's order
    bool nextPaint(Message& m);
    bool nextTimer(Message& m);
    void paintFrame(WindowObject& w);
    void drawFrames();
    void removeFromParent(WindowObject& w);
    void exposeBelow(const WindowObject& w, const Rect& screenArea);
    void destroyRecursive(WindowObject& w);
    void nonClientMouse(WindowObject& w, Point screen, bool doubleClick);
    void restoreIconAt(Point screen);
    void deliverMouse(Point screen, MessageId downOrUp);
    unsigned modifierFlags() const;

    frontend::Frontend& frontend_;
    Size screenSize_;
    std::map<std::uint32_t, Backing> backings_; // by handle value of top-level windows
    HandleSlots<WindowObject> windows_;
    std::vector<std::unique_ptr<WindowClassInfo>> classes_;
    std::vector<WindowObject*> zOrder_;
    MenuTable menus_;
    std::deque<Message> queue_;
    std::optional<int> quitCode_;
    Ending ending_;
    Message current_;
    Wnd focus_, active_, capture_;
    std::vector<Timer> timers_;
    std::vector<std::pair<FilterId, MessageFilter>> filters_; // newest first
    FilterId nextFilterId_ = 1;
    bool keys_[256] = {};
    Point mouse_;
    // Double click detection.
    Wnd lastClickWindow_;
    std::uint32_t lastClickTime_ = 0;
    Point lastClickPoint_;
    bool lastClickWasDouble_ = false;
    bool nonClientButtonDown_ = false;
    std::optional<Rect> moveOutline_;
    std::vector<std::pair<Wnd, Rect>> drawnOnce_; // in client coordinates of the window
};

} // namespace plat::wm

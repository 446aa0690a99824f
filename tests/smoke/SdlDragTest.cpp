// A window dragged by its caption through the real window's front end, on SDL's dummy video driver: the
// host's mouse events, as SDL delivers them, move a window of the session.
#include "platform/api/Window.h"
#include "platform/frontend/SdlFrontend.h"
#include "platform/gfx/Font.h"
#include "platform/wm/Frame.h"
#include "platform/wm/Session.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace plat::frontend {
namespace {

// Above 1, so that host and session coordinates differ: a drag of 60 session pixels arrives as 120
// host pixels and must be divided back.
constexpr int Scale = 2;

SDL_Event Motion(Point screen) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = screen.x * Scale;
    e.motion.y = screen.y * Scale;
    return e;
}

SDL_Event Button(Point screen, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = screen.x * Scale;
    e.button.y = screen.y * Scale;
    return e;
}

Wnd MakeWindow(const std::string& caption, Rect rect) {
    CreateParams p;
    p.className = "SdlDragTarget";
    p.text = caption;
    p.style = style::Overlapped | style::Visible;
    p.rect = rect;
    return CreateWindow(p);
}

TEST(SdlDragTest, TheHostsMouseDragsAWindowByItsCaption) {
    // Both variables are set before the front end is made: SDL picks its video driver when video
    // starts, and an exit after the first frame would close the session before the drag.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("TJR_EXIT_AFTER_FIRST_FRAME");
    std::string error;
    ASSERT_TRUE(gfx::loadStockFonts(error)) << error;
    auto frontend = MakeSdlFrontend({640, 480}, Scale, "Test", error);
    ASSERT_TRUE(frontend) << error;
    wm::Session session({640, 480}, *frontend);
    WindowClass c;
    c.name = "SdlDragTarget";
    // The default procedure gets every message, so the drag is wholly the platform's own work.
    c.procedure = [](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
        return DefaultWindowProc(w, id, p1, p2);
    };
    c.background = stock::LightGrayBrush;
    ASSERT_TRUE(RegisterWindowClass(c));
    Wnd main = MakeWindow("Main", Rect::fromSize(0, 0, 640, 440));
    // Box lies wholly within Main's rectangle, so the press must find Box and not the window
    // beneath it.
    Wnd box = MakeWindow("Box", Rect::fromSize(100, 100, 200, 120));

    const wm::WindowObject& o = session.get(box);
    const wm::FrameLayout f = wm::LayoutFrame(o);
    // Midway between the system box and the minimize box, at half the caption's height, so that
    // the press hits neither button. The layout counts from the window's corner, hence the added
    // origin.
    const Point grab{o.rect.left + (f.systemBox.right + f.minimizeBox.left) / 2,
                     o.rect.top + (f.caption.top + f.caption.bottom) / 2};
    const Point to{grab.x + 60, grab.y + 40};
    SDL_Event quit{};
    quit.type = SDL_QUIT; // the host's close ends the run once the drag is done
    for (SDL_Event e : {Motion(grab), Button(grab, true), Motion({grab.x + 30, grab.y + 20}), Motion(to),
                        Button(to, false), quit})
        SDL_PushEvent(&e);
    Message m;
    // Main is tested before each GetMessage, which could otherwise wait for input after the last
    // event.
    while (IsWindow(main) && GetMessage(m))
        DispatchMessage(m);
    // The corner moves by the pointer's whole path, (100 + 60, 100 + 40), and the size stays.
    EXPECT_EQ(GetWindowRect(box), Rect::fromSize(160, 140, 200, 120));
}

} // namespace
} // namespace plat::frontend

// The real window's front end on SDL's dummy video driver: no display needed, yet the window surface,
// the event queue and the scale are SDL's own. Input is pushed as SDL events and read back from a sink.
#include "platform/frontend/SdlFrontend.h"
#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/api/Window.h"
#include "platform/frontend/HostText.h"
#include "platform/gfx/Font.h"
#include "platform/system/SessionEnd.h"
#include "platform/system/Transcript.h"
#include "platform/wm/Session.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace plat::frontend {
namespace {

struct Recorded {
    std::string what;
    int a = 0;
    int b = 0;
    int c = 0;
    friend bool operator==(const Recorded&, const Recorded&) = default;
};

void PrintTo(const Recorded& r, std::ostream* os) {
    *os << r.what << "(" << r.a << "," << r.b << "," << r.c << ")";
}

class RecordingSink final : public InputSink {
public:
    std::vector<Recorded> events;
    void mouseMove(Point p) override { events.push_back({"move", p.x, p.y}); }
    void mouseButton(Point p, bool down) override { events.push_back({"button", p.x, p.y, down}); }
    void key(int code, bool down) override { events.push_back({"key", code, down}); }
    void character(unsigned char ch) override { events.push_back({"char", ch}); }
    void hostClose() override { events.push_back({"close"}); }
    void hostLost() override { events.push_back({"lost"}); }
};

// The one host window SDL has open (window ids are SDL's own business, so it is looked up).
SDL_Window* HostWindow() {
    for (Uint32 id = 1; id < 1000; ++id) {
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    }
    return nullptr;
}

class SdlFrontendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("TJR_EXIT_AFTER_FIRST_FRAME");
    }
    void TearDown() override { unsetenv("TJR_EXIT_AFTER_FIRST_FRAME"); }

    std::unique_ptr<SdlFrontend> open(Size screen, int scale) {
        std::string error;
        auto frontend = MakeSdlFrontend(screen, scale, "Test", error);
        EXPECT_TRUE(frontend) << error;
        return frontend;
    }

    // Pushes events and lets the front end take them, as the window manager does when idle.
    std::vector<Recorded> feed(Frontend& frontend, std::vector<SDL_Event> events) {
        for (SDL_Event& e : events)
            SDL_PushEvent(&e);
        RecordingSink sink;
        frontend.waitForInput(sink, 0);
        return sink.events;
    }
};

SDL_Event KeyEvent(SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = std::uint8_t(id);
    return e;
}

TEST(ChooseScale, LargestWholeScaleWithinHalfTheDisplay) {
    struct Case {
        Size screen, display;
        int scale;
    };
    for (const Case& c : std::vector<Case>{{{640, 480}, {1280, 1024}, 1},
                                           {{640, 480}, {2560, 1440}, 1}, // the height decides
                                           {{640, 480}, {3840, 2160}, 2},
                                           {{640, 480}, {5120, 2880}, 3},
                                           {{320, 240}, {1920, 1080}, 2},
                                           {{640, 480}, {800, 600}, 1}, // never below 1
                                           {{640, 480}, {0, 0}, 1}}) {
        EXPECT_EQ(ChooseScale(c.screen, c.display), c.scale)
            << c.screen.width << "x" << c.screen.height << " on " << c.display.width << "x"
            << c.display.height;
    }
}

TEST_F(SdlFrontendTest, NoVideoDeviceGivesOneLineReason) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    auto frontend = MakeSdlFrontend({640, 480}, 0, "Test", error);
    EXPECT_FALSE(frontend);
    EXPECT_EQ(error.rfind("cannot open a window: ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(SdlFrontendTest, HostWindowIsScreenTimesScaleAndTakesTitle) {
    // The dummy display is 1024 x 768: a 200 x 150 screen fits twice within half of it.
    auto automatic = open({200, 150}, 0);
    ASSERT_TRUE(automatic);
    EXPECT_EQ(automatic->scale(), 2);
    int w = 0, h = 0;
    SDL_GetWindowSize(HostWindow(), &w, &h);
    EXPECT_EQ((Size{w, h}), (Size{400, 300}));
    automatic->setTitle("Caf\xE9");
    EXPECT_STREQ(SDL_GetWindowTitle(HostWindow()), "Caf\xC3\xA9");
    automatic.reset();

    auto overridden = open({640, 480}, 3);
    ASSERT_TRUE(overridden);
    EXPECT_EQ(overridden->scale(), 3);
    SDL_GetWindowSize(HostWindow(), &w, &h);
    EXPECT_EQ((Size{w, h}), (Size{1920, 1440}));
}

// Whether the host window shows the screen, each pixel a square of scale x scale host pixels.
void ExpectHostShows(const gfx::Image& screen, int scale, const char* when) {
    SDL_Surface* surface = SDL_GetWindowSurface(HostWindow());
    ASSERT_TRUE(surface);
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    for (int y = 0; y < screen.height() * scale; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                           y * surface->pitch);
        for (int x = 0; x < screen.width() * scale; ++x) {
            ASSERT_EQ(row[x] & 0xFFFFFFu, screen.at(x / scale, y / scale) & 0xFFFFFFu)
                << when << " at host pixel " << x << "," << y;
        }
    }
}

// A small screen scaled up, and one taller than the rows the front end composes at a time; the second
// frame changes a pixel in the last row and one in an earlier row.
TEST_F(SdlFrontendTest, PresentScalesEachPixelToASquareAndFollowsChanges) {
    struct Case {
        Size size;
        int scale;
    };
    for (Case c : {Case{{4, 3}, 2}, Case{{6, 50}, 1}}) {
        auto frontend = open(c.size, c.scale);
        ASSERT_TRUE(frontend);
        gfx::Image screen(c.size.width, c.size.height);
        for (int y = 0; y < c.size.height; ++y) {
            for (int x = 0; x < c.size.width; ++x)
                screen.set(x, y, 0xFF000000u | std::uint32_t(y * c.size.width + x + 1) * 0x010203u);
        }
        frontend::ImageScreen source(screen);
        frontend->present(source);
        ExpectHostShows(screen, c.scale, "first frame");
        screen.set(c.size.width - 1, c.size.height - 1, 0xFFFF0000u);
        screen.set(0, 1, 0xFF00FF00u);
        frontend->present(source);
        ExpectHostShows(screen, c.scale, "second frame");
    }
}

// A screen whose main window has a caption, or none yet (empty).
class CaptionedScreen final : public ScreenSource {
public:
    std::string caption;
    Size screenSize() const override { return {4, 3}; }
    std::string title() const override { return caption; }
    void composeBand(int, gfx::Image&) override {}
};

TEST_F(SdlFrontendTest, HostWindowTakesTheMainWindowsCaption) {
    auto frontend = open({4, 3}, 1);
    ASSERT_TRUE(frontend);
    const std::string programName = SDL_GetWindowTitle(HostWindow());
    CaptionedScreen screen;
    frontend->present(screen);
    EXPECT_EQ(SDL_GetWindowTitle(HostWindow()), programName) << "no main window yet";
    screen.caption = "Caf\xE9";
    frontend->present(screen);
    EXPECT_STREQ(SDL_GetWindowTitle(HostWindow()), "Caf\xC3\xA9");
    screen.caption.clear();
    frontend->present(screen);
    EXPECT_STREQ(SDL_GetWindowTitle(HostWindow()), "Caf\xC3\xA9") << "a closed main window leaves the title";
}

TEST_F(SdlFrontendTest, MouseMapsBackByTheScaleAndOnlyTheLeftButtonCounts) {
    auto frontend = open({320, 240}, 2);
    ASSERT_TRUE(frontend);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 101;
    move.motion.y = 51;
    SDL_Event outside = move; // captured while the button is down: left of and above the window
    outside.motion.x = -1;
    outside.motion.y = -3;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 21;
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    SDL_Event right = press;
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_EQ(feed(*frontend, {move, outside, press, right, release}),
              (std::vector<Recorded>{
                  {"move", 50, 25}, {"move", -1, -2}, {"button", 5, 10, 1}, {"button", 5, 10, 0}}));
}

TEST_F(SdlFrontendTest, KeysMapToPlatformCodesAndModifiersAreKeys) {
    auto frontend = open({320, 240}, 1);
    ASSERT_TRUE(frontend);
    struct Case {
        SDL_Keycode sym;
        int code;
    };
    for (const Case& c : std::vector<Case>{{SDLK_a, 'A'},
                                           {SDLK_z, 'Z'},
                                           {SDLK_0, '0'},
                                           {SDLK_9, '9'},
                                           {SDLK_F1, key::F1},
                                           {SDLK_F4, key::F4},
                                           {SDLK_F12, key::F12},
                                           {SDLK_RETURN, key::Enter},
                                           {SDLK_KP_ENTER, key::Enter},
                                           {SDLK_ESCAPE, key::Escape},
                                           {SDLK_TAB, key::Tab},
                                           {SDLK_BACKSPACE, key::Backspace},
                                           {SDLK_DELETE, key::Delete},
                                           {SDLK_SPACE, key::Space},
                                           {SDLK_HOME, key::Home},
                                           {SDLK_END, key::End},
                                           {SDLK_PAGEUP, key::PageUp},
                                           {SDLK_PAGEDOWN, key::PageDown},
                                           {SDLK_LEFT, key::Left},
                                           {SDLK_RIGHT, key::Right},
                                           {SDLK_UP, key::Up},
                                           {SDLK_DOWN, key::Down},
                                           {SDLK_LSHIFT, key::Shift},
                                           {SDLK_RSHIFT, key::Shift},
                                           {SDLK_LCTRL, key::Control},
                                           {SDLK_RCTRL, key::Control},
                                           {SDLK_LALT, key::Alt},
                                           {SDLK_RALT, key::Alt}}) {
        EXPECT_EQ(feed(*frontend, {KeyEvent(c.sym, true), KeyEvent(c.sym, false)}),
                  (std::vector<Recorded>{{"key", c.code, 1}, {"key", c.code, 0}}))
            << SDL_GetKeyName(c.sym);
    }
    EXPECT_TRUE(feed(*frontend, {KeyEvent(SDLK_CAPSLOCK, true), KeyEvent(SDLK_MENU, true)}).empty());
}

TEST_F(SdlFrontendTest, TypedTextArrivesInWindows1252WithoutCharactersItLacks) {
    auto frontend = open({320, 240}, 1);
    ASSERT_TRUE(frontend);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // a, e acute, euro sign, Cyrillic Zhe (not in Windows-1252), a right single quote, Z
    std::strcpy(text.text.text, "a\xC3\xA9\xE2\x82\xAC\xD0\x96\xE2\x80\x99Z");
    EXPECT_EQ(feed(*frontend, {text}),
              (std::vector<Recorded>{
                  {"char", 'a'}, {"char", 0xE9}, {"char", 0x80}, {"char", 0x92}, {"char", 'Z'}}));
}

TEST(Utf8ToCp1252Replacing, KeepsWhatWindows1252HasAndMarksTheRest) {
    const struct {
        std::string utf8;
        std::string cp1252;
    } cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},
        {"a\xE2\x86\x92z", "a?z"},   // an arrow: one '?' for its three bytes
        {"\xF0\x9F\x98\x80!", "?!"}, // beyond the BMP
        {"x\xFFy", "x?y"},           // a stray byte
        {"cut\xE2\x82", "cut?"},     // a sequence cut short at the end
        {"\xE2\x86"
         "A",
         "?A"},                           // a broken sequence does not swallow the next character
        {"line\r\nnext", "line\r\nnext"}, // line breaks are the caller's to judge
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToCp1252Replacing(c.utf8), c.cp1252) << c.utf8;
}

// The clipboard is the host's: what another program put there in UTF-8 is read in Windows-1252, a
// character that set lacks (the arrow) as '?', and what the program copies goes out in UTF-8.
TEST_F(SdlFrontendTest, ClipboardIsTheHostsInWindows1252) {
    auto frontend = open({320, 240}, 1);
    ASSERT_TRUE(frontend);
    ASSERT_EQ(SDL_SetClipboardText("caf\xC3\xA9 \xE2\x86\x92 \xE2\x82\xAC"
                                   "5"),
              0)
        << SDL_GetError();
    EXPECT_EQ(frontend->clipboardText(), "caf\xE9 ? \x80"
                                         "5");
    frontend->setClipboardText("\x93ok\x94 \x80"
                               "5");
    std::unique_ptr<char, decltype(&SDL_free)> host(SDL_GetClipboardText(), SDL_free);
    ASSERT_TRUE(host);
    EXPECT_STREQ(host.get(), "\xE2\x80\x9Cok\xE2\x80\x9D \xE2\x82\xAC"
                             "5");
}

// Ctrl+V in an edit field of a session on the real window pastes the host's clipboard text.
TEST_F(SdlFrontendTest, CtrlVPastesTheHostsClipboardIntoAnEditField) {
    auto frontend = open({320, 240}, 1);
    ASSERT_TRUE(frontend);
    std::string error;
    ASSERT_TRUE(gfx::loadStockFonts(error)) << error;
    wm::Session session({320, 240}, *frontend);
    CreateParams p;
    p.className = controlclass::Edit;
    p.style = style::Overlapped | style::Visible | editstyle::AutoHScroll;
    p.rect = Rect::fromSize(10, 10, 200, 40);
    Wnd edit = CreateWindow(p);
    ASSERT_TRUE(edit);
    SetFocus(edit);
    ASSERT_EQ(SDL_SetClipboardText("1 \xE2\x86\x92 2\nnext line"), 0) << SDL_GetError();
    for (SDL_Event e : {KeyEvent(SDLK_LCTRL, true), KeyEvent(SDLK_v, true), KeyEvent(SDLK_v, false),
                        KeyEvent(SDLK_LCTRL, false)}) {
        SDL_PushEvent(&e);
    }
    frontend->pollInput(session);
    Message m;
    while (session.peekMessage(m, true))
        DispatchMessage(m);
    EXPECT_EQ(GetWindowText(edit), "1 ? 2");
}

TEST_F(SdlFrontendTest, CloseButtonAndQuitReachTheSinkAsHostClose) {
    auto frontend = open({320, 240}, 1);
    ASSERT_TRUE(frontend);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(feed(*frontend, {WindowEvent(SDL_WINDOWEVENT_CLOSE)}), (std::vector<Recorded>{{"close"}}));
    EXPECT_EQ(feed(*frontend, {quit}), (std::vector<Recorded>{{"close"}}));
}

TEST_F(SdlFrontendTest, LosingFocusReleasesModifiersHeldDown) {
    auto frontend = open({320, 240}, 1);
    ASSERT_TRUE(frontend);
    EXPECT_EQ(
        feed(*frontend, {KeyEvent(SDLK_LALT, true), KeyEvent(SDLK_LSHIFT, true), KeyEvent(SDLK_LSHIFT, false),
                         WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}),
        (std::vector<Recorded>{
            {"key", key::Alt, 1}, {"key", key::Shift, 1}, {"key", key::Shift, 0}, {"key", key::Alt, 0}}));
    EXPECT_TRUE(feed(*frontend, {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}).empty());
}

TEST_F(SdlFrontendTest, WaitEndsWhenTheTimerIsDue) {
    auto frontend = open({320, 240}, 1);
    ASSERT_TRUE(frontend);
    feed(*frontend, {}); // the window's own events of showing itself
    RecordingSink sink;
    std::uint32_t before = frontend->tickCount();
    frontend->waitForInput(sink, 30);
    EXPECT_GE(frontend->tickCount() - before, 30u);
    EXPECT_TRUE(sink.events.empty());
}

// A driver of the real window photographs it when the transcript says the program waits: one idle
// event for each wait, written before the wait begins.
TEST_F(SdlFrontendTest, EachWaitForInputWritesOneIdleEvent) {
    auto frontend = open({320, 240}, 1);
    ASSERT_TRUE(frontend);
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(out);
    sys::Transcript transcript(out);
    frontend->reportIdleTo(&transcript);
    feed(*frontend, {});
    feed(*frontend, {WindowEvent(SDL_WINDOWEVENT_CLOSE)});
    frontend->reportIdleTo(nullptr);
    feed(*frontend, {});
    std::rewind(out);
    std::string written(256, '\0');
    written.resize(std::fread(written.data(), 1, written.size(), out));
    std::fclose(out);
    EXPECT_EQ(written, "{\"event\":\"idle\"}\n{\"event\":\"idle\"}\n");
}

// A signal that ends the session wakes a wait without a timeout, so that the message loop sees the
// request; SDL's own wait would sleep through it.
TEST_F(SdlFrontendTest, SignalEndingTheSessionWakesTheWait) {
    sys::CatchEndSignals(); // first: the front end watches what the handlers write
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        auto frontend = open({320, 240}, 1);
        ASSERT_TRUE(frontend);
        feed(*frontend, {});
        std::raise(signal);
        RecordingSink sink;
        frontend->waitForInput(sink, std::nullopt);
        EXPECT_TRUE(sys::EndRequested());
        EXPECT_TRUE(sink.events.empty());
        sys::ForgetEndRequest();
    }
}

TEST_F(SdlFrontendTest, ExitAfterFirstFrameClosesOnceTheFrameIsShown) {
    setenv("TJR_EXIT_AFTER_FIRST_FRAME", "1", 1);
    auto frontend = open({320, 240}, 1);
    ASSERT_TRUE(frontend);
    EXPECT_TRUE(feed(*frontend, {}).empty()) << "nothing shown yet";
    gfx::Image black(320, 240);
    frontend::ImageScreen screen(black);
    frontend->present(screen);
    EXPECT_EQ(feed(*frontend, {}), (std::vector<Recorded>{{"close"}}));
    frontend->present(screen);
    EXPECT_TRUE(feed(*frontend, {}).empty()) << "the close is asked for once";
}

// A display lost while the first frame is drawn, before any wait, has no session to tell yet: the next
// wait or poll tells it, instead of returning at once for ever (the program spun without ending).
TEST_F(SdlFrontendTest, DisplayLostBeforeAnyWaitIsToldAtTheNextWaitOrPoll) {
    auto frontend = open({320, 240}, 1);
    ASSERT_TRUE(frontend);
    frontend->displayLost();
    RecordingSink waiting;
    frontend->waitForInput(waiting, std::nullopt);
    EXPECT_EQ(waiting.events, (std::vector<Recorded>{{"lost"}}));
    RecordingSink polling;
    frontend->pollInput(polling);
    EXPECT_EQ(polling.events, (std::vector<Recorded>{{"lost"}}));
}

TEST_F(SdlFrontendTest, DisplayLostAfterAWaitIsToldAtOnceAndOnce) {
    auto frontend = open({320, 240}, 1);
    ASSERT_TRUE(frontend);
    RecordingSink sink;
    frontend->pollInput(sink);
    sink.events.clear();
    frontend->displayLost();
    frontend->displayLost();
    EXPECT_EQ(sink.events, (std::vector<Recorded>{{"lost"}}));
}

} // namespace
} // namespace plat::frontend

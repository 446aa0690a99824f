#include "platform/frontend/SdlFrontend.h"

#include "platform/api/Keys.h"
#include "platform/frontend/HostDoubleClick.h"
#include "platform/frontend/HostText.h"
#include "platform/frontend/SdlClipboard.h"
#include "platform/frontend/SdlEndWaker.h"
#include "platform/frontend/X11DisplayLoss.h"
#include "platform/system/Cp1252.h"
#include "platform/system/SessionEnd.h"
#include "platform/system/Settings.h"
#include "platform/system/Transcript.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

namespace plat::frontend {

int ChooseScale(Size screen, Size display) {
    if (screen.width <= 0 || screen.height <= 0) return 1;
    int fit = std::min(display.width / 2 / screen.width, display.height / 2 / screen.height);
    return std::max(1, fit);
}

namespace {

// SDL's video subsystem, started for as long as the front end lives.
class SdlVideo {
public:
    SdlVideo() = default;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo() {
        if (started_) SDL_Quit();
    }

    bool start(std::string& error) {
        // Without this hint SDL opens an OpenGL context on X11 even for a window surface: about 185 ms
        // of start-up and 80 MB of memory for nothing, since the platform draws in software.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SIGINT and SIGTERM are the platform's own (they end the program in order, see SessionEnd.h),
        // and closing the window reports one close, not a second one for the last window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        started_ = true;
        return true;
    }

private:
    bool started_ = false;
};

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::optional<int> KeyFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return key::F1 + (k - SDLK_F1);
    switch (k) {
    case SDLK_BACKSPACE:
        return key::Backspace;
    case SDLK_TAB:
        return key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return key::Enter;
    case SDLK_ESCAPE:
        return key::Escape;
    case SDLK_SPACE:
        return key::Space;
    case SDLK_PAGEUP:
        return key::PageUp;
    case SDLK_PAGEDOWN:
        return key::PageDown;
    case SDLK_END:
        return key::End;
    case SDLK_HOME:
        return key::Home;
    case SDLK_LEFT:
        return key::Left;
    case SDLK_UP:
        return key::Up;
    case SDLK_RIGHT:
        return key::Right;
    case SDLK_DOWN:
        return key::Down;
    case SDLK_INSERT:
        return key::Insert;
    case SDLK_DELETE:
        return key::Delete;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return key::Control;
    case SDLK_LALT:
    case SDLK_RALT:
        return key::Alt;
    default:
        return std::nullopt;
    }
}

// Typed text arrives as UTF-8; characters Windows-1252 lacks cannot be typed into the program.
void DeliverText(std::string_view utf8, InputSink& sink) {
    while (!utf8.empty()) {
        std::size_t length =
            std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8.front())), utf8.size());
        sys::Result<std::string> converted = sys::Utf8ToCp1252(utf8.substr(0, length));
        if (converted) {
            for (char c : *converted)
                sink.character(static_cast<unsigned char>(c));
        }
        utf8.remove_prefix(length);
    }
}

// Rows [top, bottom) of the screen that a present changed.
struct RowSpan {
    int top = 0;
    int bottom = 0;
    void add(int row) {
        if (top == bottom) top = row;
        bottom = row + 1;
    }
    bool empty() const { return top == bottom; }
};

bool IsXrgb32(const SDL_Surface& s) {
    return s.format->format == SDL_PIXELFORMAT_RGB888 || s.format->format == SDL_PIXELFORMAT_ARGB8888;
}

// Whether a host row already shows a screen row, each pixel repeated scale times.
bool RowShows(const std::uint32_t* host, const std::uint32_t* screen, int width, int scale) {
    if (scale == 1) return std::memcmp(host, screen, std::size_t(width) * sizeof(std::uint32_t)) == 0;
    for (int x = 0; x < width; ++x) {
        for (int k = 0; k < scale; ++k) {
            if (host[x * scale + k] != screen[x]) return false;
        }
    }
    return true;
}

void WidenRow(std::uint32_t* host, const std::uint32_t* screen, int width, int scale) {
    if (scale == 1) {
        std::memcpy(host, screen, std::size_t(width) * sizeof(std::uint32_t));
        return;
    }
    for (int x = 0; x < width; ++x)
        std::fill_n(host + x * scale, scale, screen[x]);
}

// Copies a band of screen rows, from screen row `top`, into a surface of the screen's own pixel layout,
// nearest neighbour, and adds the rows that differed from what the surface held to `changed`, so that
// only those go to the host.
void CopyBandScaled(const gfx::Image& band, int top, SDL_Surface& surface, int scale, RowSpan& changed) {
    const int width = std::min(band.width(), surface.w / scale);
    const int height = std::min(band.height(), surface.h / scale - top);
    const std::size_t rowBytes = std::size_t(width) * std::size_t(scale) * sizeof(std::uint32_t);
    auto hostRow = [&](int row) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                std::size_t(row) * std::size_t(surface.pitch));
    };
    for (int y = 0; y < height; ++y) {
        const int screenRow = top + y;
        std::uint32_t* first = hostRow(screenRow * scale);
        if (RowShows(first, band.row(y), width, scale)) continue;
        changed.add(screenRow);
        WidenRow(first, band.row(y), width, scale);
        for (int k = 1; k < scale; ++k)
            std::memcpy(hostRow(screenRow * scale + k), first, rowBytes);
    }
}

Size DisplaySize() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {0, 0};
    return {mode.w, mode.h};
}

class SdlWindowFrontend final : public SdlFrontend {
public:
    SdlWindowFrontend(Size screen, bool exitAfterFirstFrame)
        : screen_(screen), exitAfterFirstFrame_(exitAfterFirstFrame) {}

    // The scale depends on the display, which SDL reports only once it has started.
    bool open(int scaleOverride, const std::string& title, std::string& error) {
        if (!video_.start(error)) return false;
        scale_ = scaleOverride > 0 ? scaleOverride : ChooseScale(screen_, DisplaySize());
        std::string caption = title.empty() ? program_invocation_short_name : title;
        window_.reset(SDL_CreateWindow(sys::Cp1252ToUtf8(caption).c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, screen_.width * scale_,
                                       screen_.height * scale_, SDL_WINDOW_SHOWN));
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_StartTextInput();
        doubleClickTime_ = HostDoubleClickTime(window_.get()).value_or(DefaultDoubleClickTime);
        WatchDisplayLoss(window_.get(), &SdlWindowFrontend::onDisplayLost, this);
        endWaker_ = std::make_unique<SdlEndWaker>(sys::EndWakeDescriptor());
        return true;
    }

    void setTitle(const std::string& title) override {
        SDL_SetWindowTitle(window_.get(), sys::Cp1252ToUtf8(title).c_str());
        title_ = title;
    }
    int scale() const override { return scale_; }
    void reportIdleTo(sys::Transcript* transcript) override { idleReport_ = transcript; }

    void present(ScreenSource& screen) override {
        if (lost_) return;
        SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
        if (!surface) return; // the host has no surface for us right now; the next present tries again
        followTitle(screen.title());
        const Size size = screen.screenSize();
        if (band_.width() != size.width) band_ = gfx::Image(size.width, BandRows);
        if (IsXrgb32(*surface) && !SDL_MUSTLOCK(surface)) {
            RowSpan changed;
            for (int top = 0; top < size.height; top += BandRows) {
                screen.composeBand(top, band_);
                CopyBandScaled(band_, top, *surface, scale_, changed);
            }
            if (wholeWindowStale_) {
                SDL_UpdateWindowSurface(window_.get());
            } else if (!changed.empty()) {
                SDL_Rect rows{0, changed.top * scale_, surface->w, (changed.bottom - changed.top) * scale_};
                SDL_UpdateWindowSurfaceRects(window_.get(), &rows, 1);
            }
        } else {
            for (int top = 0; top < size.height; top += BandRows) {
                screen.composeBand(top, band_);
                blitScaled(band_, top, std::min(BandRows, size.height - top), *surface);
            }
            SDL_UpdateWindowSurface(window_.get());
        }
        wholeWindowStale_ = false;
        if (exitAfterFirstFrame_ && !closeSent_) closeDue_ = true;
    }

    void waitForInput(InputSink& sink, std::optional<std::uint32_t> timeoutMs) override {
        sink_ = &sink;
        if (lost_) return sink.hostLost();
        if (closeDue_) {
            closeDue_ = false;
            closeSent_ = true;
            sink.hostClose();
            return;
        }
        if (idleReport_) idleReport_->idle();
        SDL_Event e;
        int got = timeoutMs ? SDL_WaitEventTimeout(&e, int(std::min<std::uint32_t>(*timeoutMs, 0x7FFFFFFF)))
                            : SDL_WaitEvent(&e);
        if (got) handle(e, sink);
        pollInput(sink);
    }

    void pollInput(InputSink& sink) override {
        sink_ = &sink;
        if (lost_) return sink.hostLost();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            handle(e, sink);
    }

    std::uint32_t tickCount() override { return SDL_GetTicks(); }
    std::uint32_t doubleClickTime() override { return doubleClickTime_; }

    // The host's clipboard, shared with the other programs of the desktop; gone with the display.
    std::string clipboardText() override { return lost_ ? std::string() : ReadSdlClipboard(); }
    void setClipboardText(std::string_view cp1252) override {
        if (!lost_) WriteSdlClipboard(cp1252);
    }

    // Called from inside SDL, by Xlib: the program's ending runs here, with no further call to SDL's
    // video. A loss met before the first wait (while drawing the first frame) has no session to tell
    // yet; Xlib then returns into SDL, and the next wait or poll runs the ending instead.
    void displayLost() override {
        if (lost_) return;
        std::fprintf(stderr, "platform: the display connection is lost; the program ends without it\n");
        lost_ = true;
        if (sink_) sink_->hostLost();
    }

private:
    static void onDisplayLost(void* self) { static_cast<SdlWindowFrontend*>(self)->displayLost(); }

    // The host's window takes the caption of the program's main window once it has one.
    void followTitle(const std::string& title) {
        if (!title.empty() && title != title_) setTitle(title);
    }

    // Any other host pixel format: let SDL convert while it scales a band's first `rows` rows to their
    // place from screen row `top`.
    void blitScaled(gfx::Image& band, int top, int rows, SDL_Surface& surface) {
        // SDL only reads a blit's source, so the band's pixels are lent without a copy.
        SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(band.pixels().data(), band.width(), rows, 32,
                                                             band.width() * int(sizeof(std::uint32_t)),
                                                             SDL_PIXELFORMAT_ARGB8888));
        if (!source) return;
        SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
        SDL_Rect target{0, top * scale_, band.width() * scale_, rows * scale_};
        SDL_BlitScaled(source.get(), nullptr, &surface, &target);
    }

    Point toScreen(int hostX, int hostY) const {
        // Floor division: with the mouse captured, positions left of or above the window stay negative.
        auto down = [this](int v) { return v >= 0 ? v / scale_ : -((-v + scale_ - 1) / scale_); };
        return {down(hostX), down(hostY)};
    }

    void handle(const SDL_Event& e, InputSink& sink) {
        switch (e.type) {
        case SDL_MOUSEMOTION:
            sink.mouseMove(toScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                sink.mouseButton(toScreen(e.button.x, e.button.y), e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyEvent(e.key.keysym.sym, e.type == SDL_KEYDOWN, sink);
            break;
        case SDL_TEXTINPUT:
            DeliverText(e.text.text, sink);
            break;
        case SDL_QUIT:
            sink.hostClose();
            break;
        case SDL_WINDOWEVENT:
            windowEvent(e.window.event, sink);
            break;
        default:
            break;
        }
    }

    void keyEvent(SDL_Keycode sym, bool down, InputSink& sink) {
        std::optional<int> code = KeyFromSdl(sym);
        if (!code) return;
        if (*code == key::Shift || *code == key::Control || *code == key::Alt) modifiersDown_[*code] = down;
        sink.key(*code, down);
    }

    void windowEvent(std::uint8_t event, InputSink& sink) {
        switch (event) {
        case SDL_WINDOWEVENT_CLOSE:
            sink.hostClose();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            SDL_UpdateWindowSurface(window_.get());
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            wholeWindowStale_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A modifier released in another window (Alt+Tab) would otherwise stay down here.
            for (auto& [code, down] : modifiersDown_) {
                if (!down) continue;
                down = false;
                sink.key(code, false);
            }
            break;
        default:
            break;
        }
    }

    Size screen_;
    std::string title_;
    // The rows composed at a time: small enough to stay in the cache, large enough that walking the
    // windows once per band costs nothing.
    static constexpr int BandRows = 16;
    gfx::Image band_;
    int scale_ = 1;
    std::uint32_t doubleClickTime_ = DefaultDoubleClickTime; // the desktop's, read as the window opens
    SdlVideo video_; // declared before the window, so the window goes first
    WindowPtr window_;
    bool wholeWindowStale_ = true; // nothing shown yet, or the host dropped what was shown
    std::map<int, bool> modifiersDown_;
    bool exitAfterFirstFrame_ = false;
    bool closeDue_ = false;
    bool closeSent_ = false;
    bool lost_ = false;         // the display connection is gone
    InputSink* sink_ = nullptr; // where input went last: the session, told when the display is lost
    std::unique_ptr<SdlEndWaker> endWaker_;
    sys::Transcript* idleReport_ = nullptr;
};

} // namespace

std::unique_ptr<SdlFrontend> MakeSdlFrontend(Size screen, int scaleOverride, const std::string& title,
                                             bool exitAfterFirstFrame, std::string& error) {
    auto frontend = std::make_unique<SdlWindowFrontend>(screen, exitAfterFirstFrame);
    if (!frontend->open(scaleOverride, title, error)) return nullptr;
    return frontend;
}

std::unique_ptr<SdlFrontend> MakeSdlFrontend(Size screen, int scaleOverride, const std::string& title,
                                             std::string& error) {
    // Settings that do not read (malformed ones end a program before it gets here) leave the switch off.
    sys::Result<sys::Settings> settings = sys::ReadSettings(sys::ProcessEnv);
    return MakeSdlFrontend(screen, scaleOverride, title, settings && settings->exitAfterFirstFrame, error);
}

} // namespace plat::frontend

// A front end shows the virtual screen and feeds input into the window manager. The window manager calls
// it whenever the program is idle: nothing is queued, nothing is left to paint and no timer is due.
#pragma once

#include "platform/api/Geometry.h"
#include "platform/gfx/Image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::frontend {

// What a front end may do to the window manager: input in screen coordinates and the host's close button.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void mouseMove(Point screen) = 0;
    virtual void mouseButton(Point screen, bool down) = 0;
    virtual void key(int keyCode, bool down) = 0;     // plat::key codes; modifiers are keys too
    virtual void character(unsigned char cp1252) = 0; // typed text, already mapped to Windows-1252
    virtual void hostClose() = 0;                     // the host window's close button
    // The display is gone, and its library ends the process once this returns: end the program in
    // order, drawing nothing, and end the process.
    virtual void hostLost() {}
};

// The screen's pixels, composed on request a band of rows at a time: a front end copies them into the
// host's buffer, so no full copy of the screen need be kept beside it.
class ScreenSource {
public:
    virtual ~ScreenSource() = default;
    virtual Size screenSize() const = 0;
    // What the host's window is called: the caption of the program's main window (Windows-1252), or
    // empty while it has none.
    virtual std::string title() const { return {}; }
    // Composes the screen from row `top` into `band`, whose row 0 becomes screen row top; rows below
    // the screen's bottom are left as they were.
    virtual void composeBand(int top, gfx::Image& band) = 0;
};

// A ready picture shown as the screen.
class ImageScreen final : public ScreenSource {
public:
    explicit ImageScreen(const gfx::Image& image) : image_(image) {}
    Size screenSize() const override { return {image_.width(), image_.height()}; }
    void composeBand(int top, gfx::Image& band) override;

private:
    const gfx::Image& image_;
};

// The longest time between the presses of a double click where the host tells none.
inline constexpr std::uint32_t DefaultDoubleClickTime = 500;

class Frontend {
public:
    virtual ~Frontend() = default;
    // Shows the screen as it is now.
    virtual void present(ScreenSource& screen) = 0;
    // Waits for input, at most timeoutMs when given (a timer is due then), and passes it to the sink.
    virtual void waitForInput(InputSink& sink, std::optional<std::uint32_t> timeoutMs) = 0;
    // Takes pending input without waiting (a program that peeks at its queue while it works).
    virtual void pollInput(InputSink&) {}
    // Milliseconds since start; a headless front end keeps a virtual clock.
    virtual std::uint32_t tickCount() = 0;
    // The longest time in milliseconds between the presses of a double click: a real window takes its
    // desktop's.
    virtual std::uint32_t doubleClickTime() { return DefaultDoubleClickTime; }

    // The clipboard the edit fields copy to and paste from, in Windows-1252. A real window shares the
    // host's, so text moves between the program and other programs; without one (headless) the front end
    // keeps a clipboard of its own in memory.
    virtual std::string clipboardText() { return clipboard_; }
    virtual void setClipboardText(std::string_view cp1252) { clipboard_ = cp1252; }

private:
    std::string clipboard_;
};

} // namespace plat::frontend

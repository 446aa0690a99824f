// A headless session for window-manager tests. Whenever the code under test waits for input, the next
// queued idle action runs; a wait with nothing queued fails the test instead of hanging.
#pragma once

#include "platform/api/Window.h"
#include "platform/frontend/Headless.h"
#include "platform/gfx/Font.h"
#include "platform/wm/Session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace plat::testing {

struct IdleWithoutInput : std::runtime_error {
    IdleWithoutInput()
        : std::runtime_error("the code under test waits for input, but no idle action is queued") {}
};

// All that was written to a temporary file (a script run's transcript), from its start; closes it.
inline std::string ReadAndClose(std::FILE* file) {
    std::string all;
    std::rewind(file);
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
        all.append(buffer, n);
    std::fclose(file);
    return all;
}

// The middle of a window, in screen coordinates.
inline Point CentreOnScreen(Wnd w) {
    const Rect r = GetWindowRect(w);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A press and release of the mouse button in the middle of a window, as a user clicks it.
inline void ClickAtCentre(frontend::InputSink& input, Wnd w) {
    const Point centre = CentreOnScreen(w);
    input.mouseButton(centre, true);
    input.mouseButton(centre, false);
}

class SessionTest : public ::testing::Test {
protected:
    using IdleAction = std::function<void(frontend::InputSink&)>;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gfx::loadStockFonts(error)) << error;
        frontend_.setDriver([this](frontend::InputSink& sink) {
            if (idle_.empty()) throw IdleWithoutInput();
            IdleAction action = std::move(idle_.front());
            idle_.pop_front();
            action(sink);
        });
        session_ = std::make_unique<wm::Session>(Size{640, 480}, frontend_);
    }

    void TearDown() override { session_.reset(); }

    // Queues something to do the next time the program waits for input.
    void whenIdle(IdleAction action) { idle_.push_back(std::move(action)); }
    void whenIdlePress(int keyCode) {
        whenIdle([keyCode](frontend::InputSink& s) {
            s.key(keyCode, true);
            s.key(keyCode, false);
        });
    }
    void whenIdleClick(std::function<Wnd()> window) {
        whenIdle([window](frontend::InputSink& s) { ClickAtCentre(s, window()); });
    }

    // Handles everything queued and paints, without waiting for input.
    void pump() {
        Message m;
        while (session_->peekMessage(m, true)) {
            if (m.id == msg::Quit) break;
            DispatchMessage(m);
        }
    }

    // A plain top-level window with a procedure the test may watch.
    Wnd makeWindow(const std::string& caption, Rect rect, WindowProc proc = nullptr) {
        static int counter = 0;
        WindowClass c;
        c.name = "TestWindow" + std::to_string(++counter);
        c.procedure = proc ? proc : [](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
            return DefaultWindowProc(w, id, p1, p2);
        };
        c.background = stock::LightGrayBrush;
        EXPECT_TRUE(RegisterWindowClass(c));
        CreateParams p;
        p.className = c.name;
        p.text = caption;
        p.style = style::Overlapped | style::Visible;
        p.rect = rect;
        return CreateWindow(p);
    }

    wm::Session& session() { return *session_; }
    frontend::HeadlessFrontend frontend_;
    std::deque<IdleAction> idle_;
    std::unique_ptr<wm::Session> session_;
};

} // namespace plat::testing

// A parent window for testing standard controls in a headless session: it records the commands its
// controls send, and the session's beeps and drawn texts are counted and kept.
#pragma once

#include "SessionFixture.h"

#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"

#include <string>
#include <vector>

namespace plat::testing {

// Gives control tests a parent window and records what happens around it. SetUp registers the
// fixture as the session's observer and then creates the parent, whose procedure logs each
// command; drawn texts and beeps come in through the observer callbacks. The mouse and key helpers
// pass an event to the session and pump, so its effects can be checked on return. Only repaint
// clears a record, the drawn texts, so a test that counts from some later point has to reset
// commands_ or beeps_ itself.
struct CommandSeen {
    unsigned id = 0;
    unsigned code = 0;
    std::uint32_t control = 0;
    friend bool operator==(const CommandSeen&, const CommandSeen&) = default;
};

struct TextSeen {
    std::string text;
    Point at;
    Color colour;
};

class ControlsTest : public SessionTest, private wm::SessionObserver {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        session().observer = this;
        parent_ = makeWindow("Controls", Rect::fromSize(20, 20, 500, 300),
                             [this](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
                                 if (id == msg::Command) {
                                     // The first parameter packs the control's id in its low word
                                     // and the notification code in its high word; the second
                                     // carries the window handle.
                                     commands_.push_back({LowWord(p1), HighWord(p1), std::uint32_t(p2)});
                                 }
                                 return DefaultWindowProc(w, id, p1, p2);
                             });
        pump();
    }

    void TearDown() override {
        // The session must stop calling this object before the base class takes things down, or
        // windows going away could still report to it.
        session().observer = nullptr;
        SessionTest::TearDown();
    }

    Wnd makeControl(const char* className, const std::string& text, std::uint32_t controlStyle, Rect rect,
                    StockFont font = StockFont::System, int id = 100) {
        CreateParams p;
        p.className = className;
        p.text = text;
        p.style = controlStyle | style::Child | style::Visible;
        p.rect = rect;
        p.parent = parent_;
        p.id = id;
        Wnd w = CreateWindow(p);
        // A check that does not stop the test, since a fatal assertion cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(w) << className;
        SetWindowFont(w, font, false);
        pump();
        return w;
    }

    // A click in the middle of a control, each half handled before the next.
    void clickAtCentre(Wnd w) {
        mouseButton(CentreOnScreen(w), true);
        mouseButton(CentreOnScreen(w), false);
    }

    void mouseButton(Point screen, bool down) {
        session().mouseButton(screen, down);
        pump();
    }
    void mouseMove(Point screen) {
        session().mouseMove(screen);
        pump();
    }
    void keyDown(int code) {
        session().key(code, true);
        pump();
    }
    void keyUp(int code) {
        session().key(code, false);
        pump();
    }
    void press(int code) {
        keyDown(code);
        keyUp(code);
    }
    void pressShifted(int code) {
        // Shift is still down when press pumps, so the control sees it held for both halves of the
        // key.
        session().key(key::Shift, true);
        press(code);
        session().key(key::Shift, false);
    }
    void type(std::string_view text) {
        for (char c : text) {
            session().character(static_cast<unsigned char>(c));
            pump();
        }
    }

    // Forgets the texts drawn so far, repaints w and returns what it drew.
    std::vector<TextSeen> repaint(Wnd w) {
        drawn_.clear();
        // Passing no rectangle invalidates the whole window, so the full text is drawn again and
        // not just a damaged part.
        InvalidateRect(w, nullptr, true);
        pump();
        return drawn_;
    }

    Wnd parent_;
    std::vector<CommandSeen> commands_;
    std::vector<TextSeen> drawn_;
    int beeps_ = 0;

private:
    void textDrawn(Wnd, std::string_view text, Point at, Color fg, std::optional<Color>) override {
        // The text arrives as a view, so it is copied to outlast the call.
        drawn_.push_back({std::string(text), at, fg});
    }
    void beeped() override { ++beeps_; }
};

} // namespace plat::testing

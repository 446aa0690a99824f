// Moving top-level windows by hand: a drag by the caption (an outline follows the mouse, the window
// lands on the release), the system menu's Move with the arrow keys, the caption kept on the screen, the
// maximized window that cannot move, and a move that leaves modal state and focus as they were.
#include "Golden.h"
#include "SessionFixture.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/frontend/ScriptRunner.h"
#include "platform/wm/Frame.h"
#include "platform/wm/MoveLoop.h"
#include "platform/wm/ProgramExit.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace plat::testing {
namespace {

// Drives top-level windows with synthetic mouse and key input and checks where they land, what the
// screen shows and which moves get reported. A test queues its input with whenIdle, and each
// queued action runs when the program next waits for a message, so one action can look at the
// state the one before it left, even in the middle of a drag. The plain tests then call
// runIdleActions to pump messages until the queue is used up, while the dialog tests let DialogBox
// do the pumping. The fixture supplies a coloured main window with a smaller box over it, and a
// recorder that collects the moves and beeps the session reports.
constexpr Color Blue = Rgb(0, 0, 255);
constexpr Color Green = Rgb(0, 160, 0);

// One reported move. Equality lets a test compare the whole recorded list, so a surplus or missing
// report fails as well as a wrong place.
struct Moved {
    Wnd window;
    Point to;
    friend bool operator==(const Moved&, const Moved&) = default;
};

// Makes a failed comparison print as, say, "window 5 to 140,130" instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Moved& m) {
    return os << "window " << m.window.value << " to " << m.to.x << "," << m.to.y;
}

class MoveRecorder final : public wm::SessionObserver {
public:
    // The place is read at the moment of the report, so the record holds the position the window
    // has when the session announces the move.
    void windowMoved(Wnd w) override { moved.push_back({w, GetWindowRect(w).topLeft()}); }
    void beeped() override { ++beeps; }
    std::vector<Moved> moved;
    int beeps = 0;
};

constexpr Point Offset(Point p, Point by) {
    return {p.x + by.x, p.y + by.y};
}

class MoveWindowTest : public SessionTest {
protected:
    // The box is made after the main window, so it lies on top and is active. The keyboard tests
    // depend on that: they send Alt+Space without first clicking a window.
    void SetUp() override {
        SessionTest::SetUp();
        main_ = makeWindow("Main", Rect::fromSize(0, 0, 640, 440),
                           [this](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
                               if (id != msg::Paint) return DefaultWindowProc(w, id, p1, p2);
                               PaintDC dc(w);
                               // The colour is read at each paint. A test that changes mainColour_
                               // can therefore tell pixels painted afterwards from those still
                               // standing from before.
                               dc.fillRect(GetClientRect(w), SolidBrush(mainColour_));
                               return 0;
                           });
        box_ = makeWindow("Box", BoxStart);
        session().observer = &recorder_;
        pump();
    }
    void TearDown() override {
        // Cleared before the base class tears down, so nothing that happens to the windows there
        // is reported to the recorder.
        session().observer = nullptr;
        SessionTest::TearDown();
    }

    // The middle of the caption's title, clear of its boxes, on the screen.
    Point grabPoint(Wnd w) {
        // The frame layout is relative to the window's own corner, so the window's position is
        // added to reach screen coordinates. A window without a minimize box has an empty
        // rectangle there, and the caption's right edge takes its place.
        const wm::WindowObject& o = session().get(w);
        wm::FrameLayout f = wm::LayoutFrame(o);
        int right = f.minimizeBox.isEmpty() ? f.caption.right : f.minimizeBox.left;
        return {o.rect.left + (f.systemBox.right + right) / 2,
                o.rect.top + (f.caption.top + f.caption.bottom) / 2};
    }
    Rect captionOnScreen(Wnd w) {
        const wm::WindowObject& o = session().get(w);
        return wm::LayoutFrame(o).caption.offset(o.rect.left, o.rect.top);
    }
    static void press(frontend::InputSink& s, int code) {
        s.key(code, true);
        s.key(code, false);
    }
    static void pressAlt(frontend::InputSink& s, int code) {
        s.key(key::Alt, true);
        press(s, code);
        s.key(key::Alt, false);
    }
    // Moves to the caption, presses, moves on and releases, all within one idle action. With an
    // offset of {0, 0} it amounts to a plain click.
    static void drag(frontend::InputSink& s, Point from, Point by) {
        s.mouseMove(from);
        s.mouseButton(from, true);
        s.mouseMove(Offset(from, by));
        s.mouseButton(Offset(from, by), false);
    }
    // Runs the program until it has used up the queued idle actions.
    void runIdleActions() {
        // The quit request joins the end of the queue, so call this after the test has queued its
        // own actions. Once they have run, the quit makes GetMessage return false and the loop
        // ends.
        whenIdle([](frontend::InputSink&) { PostQuitMessage(0); });
        Message m;
        while (GetMessage(m))
            DispatchMessage(m);
    }
    // Composes the whole screen afresh for each pixel asked for, so the answer includes an outline
    // drawn at that moment.
    std::uint32_t screenAt(Point p) { return session().compose().at(p.x, p.y); }

    // 200 wide and 120 high, wholly inside the main window, so whatever the box uncovers belongs
    // to the main window.
    static constexpr Rect BoxStart{100, 100, 300, 220};
    Wnd main_, box_;
    Color mainColour_ = Blue;
    MoveRecorder recorder_;
};

TEST_F(MoveWindowTest, ADragShowsAnOutlineAndTheWindowLandsWhereItIsReleased) {
    const Point grab = grabPoint(box_);
    const Point by{40, 30};
    // This action ends with the button still down. That keeps the drag open, so the next action
    // can examine the outline before it releases the button.
    whenIdle([&](frontend::InputSink& s) {
        s.mouseMove(grab);
        s.mouseButton(grab, true);
        s.mouseMove(Offset(grab, by));
    });
    whenIdle([&](frontend::InputSink& s) {
        EXPECT_EQ(GetWindowRect(box_), BoxStart) << "the window waits for the release";
        // The outline's bottom edge lies over the main window's blue: every other pixel turns white.
        const int bottom = BoxStart.bottom + by.y - 1;
        // The row is 220 + 30 - 1 = 249, below the box's old bottom edge, and the outline starts
        // at x = 140. Both pixels thus lie on the outline with the main window behind them: 141 is
        // turned white, 142 is left blue.
        EXPECT_EQ(screenAt({141, bottom}), colors::White.pixel());
        EXPECT_EQ(screenAt({142, bottom}), Blue.pixel());
        EXPECT_TRUE(recorder_.moved.empty());
        // Set before the release, so that only what the main window repaints because of the move
        // comes out green.
        mainColour_ = Green; // what the main window paints from now on
        s.mouseButton(Offset(grab, by), false);
    });
    runIdleActions();
    EXPECT_EQ(GetWindowRect(box_), BoxStart.offset(by.x, by.y));
    EXPECT_EQ(recorder_.moved, (std::vector<Moved>{{box_, {140, 130}}}));
    // (105, 105) was under the box and is clear of its new corner at (140, 130). The next point,
    // (50, 300), was never covered, so it must keep its old blue.
    EXPECT_EQ(screenAt({105, 105}), Green.pixel()) << "the main window repainted what was uncovered";
    EXPECT_EQ(screenAt({50, 300}), Blue.pixel()) << "and nothing else";
    EXPECT_EQ(GetActiveWindow(), box_);
}

TEST_F(MoveWindowTest, AClickOnTheCaptionWithoutMovingMovesNothing) {
    // Taken before any input, so the comparison at the end covers the entire screen and not just
    // the box.
    const gfx::Image before = session().compose();
    const Point grab = grabPoint(box_);
    whenIdle([&](frontend::InputSink& s) { drag(s, grab, {0, 0}); });
    runIdleActions();
    EXPECT_EQ(GetWindowRect(box_), BoxStart);
    EXPECT_TRUE(recorder_.moved.empty());
    EXPECT_EQ(session().compose().pixels(), before.pixels()) << "no outline is left behind";
}

TEST_F(MoveWindowTest, ADragActivatesAWindowBelowAndMovesIt) {
    // The main window's caption is not covered; its drag brings it forward.
    const Point grab = grabPoint(main_);
    whenIdle([&](frontend::InputSink& s) { drag(s, grab, {24, 16}); });
    runIdleActions();
    EXPECT_EQ(GetWindowRect(main_), Rect::fromSize(24, 16, 640, 440));
    EXPECT_EQ(GetActiveWindow(), main_);
}

// Keys pressed once the move has begun, and how far the box must end up from its start. An offset
// of zero also means that no move may be reported.
struct KeyMoveCase {
    const char* name;
    std::vector<int> keys;
    Point offset;
};

// GoogleTest calls this to show the parameter, giving the case's name in place of a byte dump.
void PrintTo(const KeyMoveCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyboardMoveTest : public MoveWindowTest, public ::testing::WithParamInterface<KeyMoveCase> {};

TEST_P(KeyboardMoveTest, TheSystemMenusMoveTakesTheArrowsEnterAndEscape) {
    const KeyMoveCase& c = GetParam();
    // Opens the active window's system menu and chooses Move. The arrows wait for the next action,
    // which first checks that the outline is up.
    whenIdle([](frontend::InputSink& s) {
        pressAlt(s, key::Space);
        press(s, 'M');
    });
    whenIdle([&](frontend::InputSink& s) {
        // The outline stands on the window's own frame at first: its black corner shows white.
        EXPECT_EQ(screenAt(BoxStart.topLeft()), colors::White.pixel());
        for (int k : c.keys)
            press(s, k);
    });
    runIdleActions();
    EXPECT_EQ(GetWindowRect(box_), BoxStart.offset(c.offset.x, c.offset.y));
    std::vector<Moved> expected;
    // A move that ends where it began, by Escape or by Enter alone, is not reported, so the
    // expected list stays empty.
    if (c.offset.x != 0 || c.offset.y != 0) expected.push_back({box_, Offset(BoxStart.topLeft(), c.offset)});
    EXPECT_EQ(recorder_.moved, expected);
    // After a move right or down this point shows the main window; after the move left and up it
    // lies inside the box. In no case may it stay white.
    EXPECT_NE(screenAt(BoxStart.topLeft()), colors::White.pixel()) << "the outline is gone";
}

// Each arrow press moves the outline 8 pixels: two Rights and a Down give {16, 8}. Escape discards
// the steps already taken. The case names become part of the test names, so they must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardMoveTest,
    ::testing::Values(
        KeyMoveCase{"ArrowsThenEnterPlaceIt", {key::Right, key::Right, key::Down, key::Enter}, {16, 8}},
        KeyMoveCase{"LeftAndUp", {key::Left, key::Up, key::Up, key::Enter}, {-8, -16}},
        KeyMoveCase{"EscapeLeavesItWhereItWas", {key::Right, key::Down, key::Escape}, {0, 0}},
        KeyMoveCase{"EnterWithoutArrowsMovesNothing", {key::Enter}, {0, 0}},
        KeyMoveCase{"OneStepRight", {key::Right, key::Enter}, {8, 0}}),
    [](const ::testing::TestParamInfo<KeyMoveCase>& p) { return std::string(p.param.name); });

// A drag far past one or two screen edges, and the caption coordinate that must stop there.
struct ClampCase {
    const char* name;
    Point by;
    std::function<int(Rect caption)> edge; // the caption's edge that stops at the screen's
    int expected;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class ClampTest : public MoveWindowTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, TheCaptionStaysOnTheScreen) {
    const ClampCase& c = GetParam();
    const Point grab = grabPoint(box_);
    whenIdle([&](frontend::InputSink& s) { drag(s, grab, c.by); });
    runIdleActions();
    const Rect caption = captionOnScreen(box_);
    // The part of the caption that lies on the 640 by 480 screen. Its height must equal the
    // caption's own, while its width may shrink to the minimum.
    const Rect shown = caption.intersected(Rect{0, 0, 640, 480});
    EXPECT_EQ(shown.height(), caption.height()) << "its whole height";
    EXPECT_GE(shown.width(), wm::MinCaptionOnScreen);
    EXPECT_EQ(c.edge(caption), c.expected);
}

// Dragged 1000 pixels left, the box leaves only the right end of its caption in view, so that edge
// stops at MinCaptionOnScreen. Dragged right, the caption's left edge stops the same distance
// short of 640. The corner case adds two edges to check both directions with one number.
INSTANTIATE_TEST_SUITE_P(
    Edges, ClampTest,
    ::testing::Values(ClampCase{"Left", {-1000, 0}, [](Rect r) { return r.right; }, wm::MinCaptionOnScreen},
                      ClampCase{
                          "Right", {1000, 0}, [](Rect r) { return r.left; }, 640 - wm::MinCaptionOnScreen},
                      ClampCase{"Top", {0, -1000}, [](Rect r) { return r.top; }, 0},
                      ClampCase{"Bottom", {0, 1000}, [](Rect r) { return r.bottom; }, 480},
                      ClampCase{"BottomLeftCorner",
                                {-1000, 1000},
                                [](Rect r) { return r.right + r.bottom; },
                                wm::MinCaptionOnScreen + 480}),
    [](const ::testing::TestParamInfo<ClampCase>& p) { return std::string(p.param.name); });

TEST_F(MoveWindowTest, TheKeyboardsOutlineStopsAtTheTopEdgeToo) {
    whenIdle([](frontend::InputSink& s) {
        pressAlt(s, key::Space);
        press(s, 'M');
        // Forty steps of 8 pixels make 320, far more than the box's 100 pixels from the top, so
        // the limit has to stop the outline.
        for (int i = 0; i < 40; ++i)
            press(s, key::Up);
        press(s, key::Enter);
    });
    runIdleActions();
    EXPECT_EQ(captionOnScreen(box_).top, 0);
}

// The maximize box of a maximized window is its restore box: a small triangle up over one down.
struct BoxGlyph {
    bool upperTip, middle, lowerTip; // black at those places
    friend bool operator==(const BoxGlyph&, const BoxGlyph&) = default;
};

TEST_F(MoveWindowTest, AMaximizedWindowCannotMoveAndItsRestoreBoxRestoresIt) {
    // Samples three points in the column through the middle of the maximize box. The layout is
    // read again on each call, because the box shifts when the window is maximized or restored.
    auto glyph = [this] {
        const wm::WindowObject& o = session().get(main_);
        Rect r = wm::LayoutFrame(o).maximizeBox.offset(o.rect.left, o.rect.top);
        int cx = (r.left + r.right) / 2;
        int cy = (r.top + r.bottom) / 2;
        const gfx::Image screen = session().compose();
        auto black = [&](int y) { return screen.at(cx, y) == colors::Black.pixel(); };
        return BoxGlyph{black(cy - 5), black(cy), black(cy + 4)};
    };
    const Rect normal = GetWindowRect(main_);
    EXPECT_EQ(glyph(), (BoxGlyph{false, true, false})) << "the maximize triangle";

    ShowWindow(main_, Show::Maximized);
    pump();
    const Rect maximized = GetWindowRect(main_);
    EXPECT_EQ(glyph(), (BoxGlyph{true, false, true})) << "the restore triangles";

    const Point grab = grabPoint(main_);
    whenIdle([&](frontend::InputSink& s) { drag(s, grab, {30, 30}); });
    runIdleActions();
    EXPECT_EQ(GetWindowRect(main_), maximized) << "a drag moves nothing";
    whenIdle([](frontend::InputSink& s) { // Move is grayed: M chooses nothing, Escape closes the menu
        pressAlt(s, key::Space);
        press(s, 'M');
        press(s, key::Escape);
        // These keys arrive with the menu closed and must not shift the window either.
        press(s, key::Right);
        press(s, key::Enter);
    });
    runIdleActions();
    EXPECT_EQ(GetWindowRect(main_), maximized) << "the system menu's Move moves nothing";
    whenIdle([&](frontend::InputSink& s) {
        const wm::WindowObject& o = session().get(main_);
        Rect box = wm::LayoutFrame(o).maximizeBox.offset(o.rect.left, o.rect.top);
        Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        s.mouseButton(centre, true);
        s.mouseButton(centre, false);
    });
    runIdleActions();
    // Covers the whole test: neither maximizing, nor the refused moves, nor restoring counts as a
    // move by hand.
    EXPECT_TRUE(recorder_.moved.empty());
    EXPECT_EQ(GetWindowRect(main_), normal);
    EXPECT_EQ(glyph(), (BoxGlyph{false, true, false}));
}

TEST_F(MoveWindowTest, MovingAModalDialogLeavesModalStateAndFocusAsTheyWere) {
    DialogTemplate t;
    t.caption = "Deposit";
    t.x = 20;
    t.y = 20;
    t.cx = 140;
    t.cy = 60;
    t.items = {{controlclass::Edit, "12.50", 201, 8, 8, 80, 12, style::Border | style::TabStop},
               {controlclass::Button, "OK", 1, 90, 40, 40, 14, style::TabStop | buttonstyle::DefPushButton}};
    // Filled in by the first action and read by the later ones. The actions hold references to
    // these locals, which works because DialogBox returns only after the last action has closed
    // the dialog.
    Wnd dialog, focus;
    Rect start;
    // All actions are queued before DialogBox is called, since that call does not return until the
    // dialog ends; they run while it waits for input.
    whenIdle([&](frontend::InputSink& s) {
        dialog = GetActiveWindow();
        focus = GetFocus();
        start = GetWindowRect(dialog);
        drag(s, grabPoint(dialog), {50, 40});
    });
    whenIdle([&](frontend::InputSink& s) {
        EXPECT_EQ(GetWindowRect(dialog), start.offset(50, 40));
        EXPECT_EQ(GetActiveWindow(), dialog);
        EXPECT_EQ(GetFocus(), focus);
        EXPECT_EQ(GetWindowText(focus), "12.50");
        EXPECT_FALSE(IsWindowEnabled(main_)) << "the owner stays disabled";
        // The disabled owner's caption refuses the drag with a beep.
        drag(s, grabPoint(main_), {20, 20});
    });
    whenIdle([&](frontend::InputSink& s) {
        EXPECT_EQ(recorder_.beeps, 1);
        EXPECT_EQ(GetWindowRect(main_), Rect::fromSize(0, 0, 640, 440));
        EXPECT_EQ(GetActiveWindow(), dialog);
        press(s, key::Escape);
    });
    // Ends the dialog with the id of whichever command arrives. Escape produces command 2, though
    // no item of the template has that id, hence the expected result.
    int result = DialogBox(t, main_, [](Wnd d, MessageId id, std::uintptr_t p1, std::intptr_t) {
        if (id != msg::Command) return false;
        EndDialog(d, int(LowWord(p1)));
        return true;
    });
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(IsWindowEnabled(main_));
    // Just the dialog's own move; the refused drag of the owner added none.
    EXPECT_EQ(recorder_.moved.size(), 1u);
}

// A dialog moved off part of a window whose picture changed while the dialog was open: where the dialog
// was, the window shows what it paints now; elsewhere what it painted before.
TEST_F(MoveWindowTest, AMovedDialogOverItsOwnerMatchesTheReferencePicture) {
    // The fixture's windows go first, so the picture holds only this test's owner and dialog.
    DestroyWindow(box_);
    DestroyWindow(main_);
    int generation = 1;
    Wnd owner = makeWindow("Account Book", Rect::fromSize(5, 5, 630, 400),
                           [&](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
                               if (id != msg::Paint) return DefaultWindowProc(w, id, p1, p2);
                               PaintDC dc(w);
                               // Background and text both depend on the generation: grey with
                               // "paint 1" at first, white with "paint 2" later. The area the
                               // dialog uncovers thus stands out from the rest.
                               dc.fillRect(GetClientRect(w),
                                           generation == 1 ? stock::LightGrayBrush : stock::WhiteBrush);
                               dc.setBackgroundMode(BackgroundMode::Transparent);
                               std::string line = "Balance as of paint " + std::to_string(generation);
                               for (int y = 4; y < 360; y += 18)
                                   for (int x = 4; x < 620; x += 210)
                                       dc.textOut(x, y, line);
                               return 0;
                           });
    pump();
    DialogTemplate t;
    t.caption = "Deposit";
    t.x = 40;
    t.y = 30;
    t.cx = 140;
    t.cy = 60;
    t.items = {{controlclass::Static, "Amount:", -1, 8, 10, 40, 10, staticstyle::Left},
               {controlclass::Edit, "12.50", 201, 50, 8, 80, 12, style::Border | style::TabStop},
               {controlclass::Button, "OK", 1, 90, 40, 40, 14, style::TabStop | buttonstyle::DefPushButton}};
    whenIdle([&](frontend::InputSink& s) {
        // Nothing asks the owner to repaint here, so generation 2 appears only where the moved
        // dialog uncovers it.
        generation = 2; // the program's data changed while the dialog was open
        drag(s, grabPoint(GetActiveWindow()), {150, 90});
    });
    whenIdle([&](frontend::InputSink& s) {
        gfx::GoldenResult golden = CheckGolden(session().compose(), "moved_dialog.png");
        EXPECT_TRUE(golden.passed) << golden.message;
        press(s, key::Escape);
    });
    DialogBox(t, owner, [](Wnd d, MessageId id, std::uintptr_t p1, std::intptr_t) {
        if (id != msg::Command) return false;
        EndDialog(d, int(LowWord(p1)));
        return true;
    });
    DestroyWindow(owner); // its procedure knows `generation`
}

// `drag "Caption" DX DY` in a UI script, and the transcript's move event.
TEST_F(MoveWindowTest, AScriptDragsByTheCaptionAndTheTranscriptTellsTheNewPlace) {
    session().observer = nullptr;
    auto script = script::ParseScript("drag \"Box\" 30 -20\nkey Alt+Space\nkey M\nkey Left\nkey Enter\n");
    ASSERT_TRUE(script) << script.error();
    std::FILE* file = std::tmpfile();
    {
        sys::Transcript transcript(file);
        frontend::ScriptRunner runner(std::move(*script), transcript, frontend_);
        runner.attach(session());
        Message m;
        // The loop is left by the exception, not by GetMessage returning false, so no quit action
        // is queued in this test.
        EXPECT_THROW(while (GetMessage(m)) DispatchMessage(m), wm::ProgramExit)
            << "the script ends while the program waits";
        session().observer = nullptr;
        frontend_.setDriver([](frontend::InputSink&) { throw IdleWithoutInput(); }); // the runner goes now
    }
    const std::string all = ReadAndClose(file);
    // The drag takes the box from (100, 100) by 30 and -20 to (130, 80).
    EXPECT_NE(all.find("{\"event\":\"move\",\"window\":\"Box\",\"x\":130,\"y\":80}"), std::string::npos)
        << all;
    // The system menu's Move then takes one Left step of 8 pixels: 130 - 8 = 122, at the same
    // height.
    EXPECT_NE(all.find("{\"event\":\"move\",\"window\":\"Box\",\"x\":122,\"y\":80}"), std::string::npos)
        << all;
    EXPECT_EQ(GetWindowRect(box_), Rect::fromSize(122, 80, 200, 120));
}

} // namespace
} // namespace plat::testing

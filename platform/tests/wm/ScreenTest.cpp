// What the screen shows: the paint order of parents and children, drawing outside paint, and a whole
// screen compared with a reference picture kept in the repo.
#include "Golden.h"
#include "SessionFixture.h"

#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"

#include <vector>

namespace plat::testing {
namespace {

class ScreenTest : public SessionTest {};

TEST_F(ScreenTest, InvalidatingAParentRepaintsItFirstThenTheChildrenItCovers) {
    std::vector<std::string> painted;
    // The returned procedure outlives this call, so it keeps its own copy of the name, while the
    // list is shared by reference. Paint messages are passed on like the others, since recording
    // alone would paint nothing.
    auto recorder = [&](const std::string& name) {
        return [&, name](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
            if (id == msg::Paint) painted.push_back(name);
            return DefaultWindowProc(w, id, p1, p2);
        };
    };
    Wnd main = makeWindow("Main", Rect::fromSize(0, 0, 400, 300), recorder("main"));
    WindowClass childClass{"RecordingChild", 0, recorder("child"), "", CursorShape::Arrow, stock::WhiteBrush};
    ASSERT_TRUE(RegisterWindowClass(childClass));
    CreateWindow(
        {"RecordingChild", "", style::Child | style::Visible, Rect::fromSize(10, 10, 50, 20), main, 5});
    CreateWindow(
        {"RecordingChild", "", style::Child | style::Visible, Rect::fromSize(200, 200, 50, 20), main, 6});
    // The first paint of the new windows is delivered here and then forgotten, so that the list
    // holds just what the invalidation below causes.
    pump();
    painted.clear();

    // The first child covers 10..60 by 10..30 and lies inside this rectangle; the second starts at
    // 200,200 and lies outside it. Both record the same name, so a single "child" in the list
    // means that one of the two was painted.
    Rect topLeft{0, 0, 100, 100};
    InvalidateRect(main, &topLeft, true);
    pump();
    EXPECT_EQ(painted, (std::vector<std::string>{"main", "child"})); // the far child stays as it is
}

TEST_F(ScreenTest, DrawingOutsidePaintLandsAtOnceAndIsNotClippedByChildren) {
    Wnd main = makeWindow("Main", Rect::fromSize(0, 0, 400, 300));
    Wnd button = CreateWindow({controlclass::Button, "Child", style::Child | style::Visible,
                               Rect::fromSize(10, 10, 80, 30), main, 7});
    pump();
    {
        // The block ends the life of the device context before the screen is read. There is no
        // pump between the drawing and the compose: the fill has to be there without any message
        // being handled.
        ClientDC dc(main);
        dc.fillRect(Rect::fromSize(0, 0, 40, 40), stock::BlackBrush);
    }
    const gfx::Image& screen = session().compose();
    // The button starts at 10,10 of the parent, so this point is near 15,15 there, inside both the
    // button and the 40 by 40 square. A fill clipped by children would leave the button's own
    // pixel here.
    Point inButton = ClientToScreen(button, {5, 5});
    EXPECT_EQ(screen.at(inButton.x, inButton.y), colors::Black.pixel());
}

// The real window's front end takes the screen a band of rows at a time; stacked, the bands must be the
// whole screen, windows and minimized icons crossing a band's edge included.
TEST_F(ScreenTest, BandsOfRowsStackUpToTheWholeScreen) {
    makeWindow("Main", Rect::fromSize(5, 5, 630, 400));
    Wnd other = makeWindow("Other", Rect::fromSize(100, 50, 200, 100));
    pump();
    ShowWindow(other, Show::Minimized);
    pump();
    // Held by value, so that composing the bands cannot change the picture they are compared with.
    const gfx::Image whole = session().compose();
    // A band height need not divide the screen's. The last band may then reach past the bottom,
    // and the y loop leaves its surplus rows out of the comparison.
    for (int bandRows : {7, 16, 480}) {
        // One image serves for each position of the band. A pixel that composeBand failed to write
        // would keep the filler or the previous band's content, which shows up as a difference
        // wherever the screen has another colour there.
        gfx::Image band(whole.width(), bandRows, 0xFF123456u);
        for (int top = 0; top < whole.height(); top += bandRows) {
            session().composeBand(top, band);
            for (int y = 0; y < bandRows && top + y < whole.height(); ++y) {
                for (int x = 0; x < whole.width(); ++x) {
                    // The assertion ends the test at the first wrong pixel, where an expectation
                    // could report hundreds of thousands.
                    ASSERT_EQ(band.at(x, y), whole.at(x, top + y))
                        << "band of " << bandRows << " rows, screen pixel " << x << "," << top + y;
                }
            }
        }
    }
}

TEST_F(ScreenTest, TheScreensTitleIsTheMainWindowsCaption) {
    EXPECT_EQ(session().title(), "");
    Wnd main = makeWindow("Tallyjar", Rect::fromSize(5, 5, 630, 400));
    makeWindow("Later", Rect::fromSize(50, 50, 100, 100));
    EXPECT_EQ(session().title(), "Tallyjar") << "the oldest ownerless window is the main one";
    SetWindowText(main, "Ann");
    // No pump comes before this: the title has to follow the caption without waiting for messages.
    EXPECT_EQ(session().title(), "Ann");
}

TEST_F(ScreenTest, ADialogOverItsOwnerMatchesTheReferencePicture) {
    Wnd main = makeWindow("Reference Screen", Rect::fromSize(5, 5, 630, 400));
    pump();
    DialogTemplate t;
    t.caption = "Controls";
    t.x = 40;
    t.y = 30;
    t.cx = 180;
    t.cy = 96;
    // The items differ in look: three static styles, a plain and a password field, and a default,
    // an ordinary and a disabled button.
    t.items = {
        {controlclass::Static, "Left text", -1, 8, 8, 60, 10, staticstyle::Left},
        {controlclass::Static, "Centred", -1, 70, 8, 50, 10, staticstyle::Center},
        {controlclass::Static, "", -1, 130, 6, 40, 14, staticstyle::BlackFrame},
        {controlclass::Edit, "Typed text", 201, 8, 24, 100, 12, style::Border | style::TabStop},
        {controlclass::Edit, "secret", 202, 8, 40, 100, 12,
         style::Border | style::TabStop | editstyle::Password},
        {controlclass::Button, "OK", 1, 20, 70, 40, 14, style::TabStop | buttonstyle::DefPushButton},
        {controlclass::Button, "Cancel", 2, 70, 70, 40, 14, style::TabStop},
        {controlclass::Button, "Disabled", 3, 120, 70, 50, 14, style::TabStop | style::Disabled},
    };
    // Queued before DialogBox, which returns only when the dialog has ended, so the picture has to
    // be taken from inside its wait for input. The comparison is an expectation and not an
    // assertion because a failed assertion would leave the step before the Escape, and nothing
    // else here ends the dialog.
    whenIdle([this](frontend::InputSink& sink) {
        gfx::GoldenResult golden = CheckGolden(session().compose(), "dialog.png");
        EXPECT_TRUE(golden.passed) << golden.message;
        sink.key(key::Escape, true);
        sink.key(key::Escape, false);
    });
    // Any command ends the dialog, including the one that Escape causes. Other messages are
    // answered false, which leaves them to the dialog's usual handling.
    DialogBox(t, main, [](Wnd d, MessageId id, std::uintptr_t p1, std::intptr_t) {
        if (id != msg::Command) return false;
        EndDialog(d, int(LowWord(p1)));
        return true;
    });
}

} // namespace
} // namespace plat::testing

// What a top-level window uncovers when it is destroyed, hidden, minimized, moved or resized is repainted
// by the windows below, through their own paint, for that area only: the picture they kept from before
// may be out of date.
#include "SessionFixture.h"

#include "platform/wm/Frame.h"

#include <functional>
#include <vector>

namespace plat::testing {
namespace {

// Two colours tell old from new: Red is what the window below drew first, Blue what it draws after
// SetUp, so a Blue pixel proves a new paint and a Red one the kept picture.
constexpr Color Red = Rgb(255, 0, 0);
constexpr Color Blue = Rgb(0, 0, 255);

// One paint of the window below: the area it was asked for, in its client coordinates, and whether
// the background was to be erased.
struct Paint {
    Rect area;
    bool erase = false;
};

class UncoveredRepaintTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The procedure writes to this fixture's members, which outlive it because TearDown ends
        // the session first.
        below_ = makeWindow("Below", Rect::fromSize(20, 20, 400, 300),
                            [this](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
                                if (id != msg::Paint) return DefaultWindowProc(w, id, p1, p2);
                                PaintDC dc(w);
                                paints_.push_back({dc.paintRect(), dc.eraseRequested()});
                                // Fills the whole client area whatever was asked for; the tests
                                // count on the paint being clipped to its area, or the kept Red
                                // would be overwritten too.
                                dc.fillRect(GetClientRect(w), SolidBrush(colour_));
                                return 0;
                            });
        above_ = makeWindow("Above", Above);
        pump();
        // What the window below draws changes while the other one covers part of it.
        colour_ = Blue;
        // Forgets the paints of the setup, so that the tests count only those they cause
        // themselves.
        paints_.clear();
    }

    std::uint32_t screenAt(Point p) { return session().compose().at(p.x, p.y); }
    // Paint areas are relative to the client origin, which lies inside the frame: with an origin
    // of (24, 44), a left edge of 100 on the screen becomes 76.
    Rect inBelowsClient(Rect screen) {
        Point origin = ClientToScreen(below_, {0, 0});
        return screen.offset(-origin.x, -origin.y);
    }

    static constexpr Rect Above{100, 100, 300, 220};
    Wnd below_, above_;
    Color colour_ = Red;
    std::vector<Paint> paints_;
};

struct UncoverCase {
    const char* name;
    std::function<void(Wnd)> act;
    // Only what the window no longer covers: MovedRight goes from x 100..300 to 160..360, which
    // leaves 100..160 over the full height.
    Rect uncovered;      // on the screen
    Rect stillCoveredBy; // the window above's place afterwards (empty: gone)
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// object's bytes.
void PrintTo(const UncoverCase& c, std::ostream* os) {
    *os << c.name;
}

class UncoverTest : public UncoveredRepaintTest, public ::testing::WithParamInterface<UncoverCase> {};

TEST_P(UncoverTest, TheWindowBelowRepaintsExactlyTheUncoveredArea) {
    const UncoverCase& c = GetParam();
    c.act(above_);
    pump();
    // Putting back the kept picture would leave no entry here, and repainting in pieces more than
    // one.
    ASSERT_EQ(paints_.size(), 1u);
    EXPECT_EQ(paints_[0].area, inBelowsClient(c.uncovered));
    EXPECT_TRUE(paints_[0].erase);

    Point inUncovered{c.uncovered.left + 2, c.uncovered.top + 2};
    EXPECT_EQ(screenAt(inUncovered), Blue.pixel()) << "the new picture where the window was";
    // (60, 80) is in the window below, left of x 100 where the leftmost uncovered area starts.
    EXPECT_EQ(screenAt({60, 80}), Red.pixel()) << "the kept picture elsewhere";
    if (!c.stillCoveredBy.isEmpty()) {
        Point centre{(c.stillCoveredBy.left + c.stillCoveredBy.right) / 2,
                     (c.stillCoveredBy.top + c.stillCoveredBy.bottom) / 2};
        // Light grey is the background makeWindow gives its classes.
        EXPECT_EQ(screenAt(centre), colors::LightGray.pixel()) << "the window above still shows there";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Uncover, UncoverTest,
    ::testing::Values(
        UncoverCase{"Destroyed", [](Wnd w) { DestroyWindow(w); }, Rect::fromSize(100, 100, 200, 120), {}},
        UncoverCase{
            "Hidden", [](Wnd w) { ShowWindow(w, Show::Hide); }, Rect::fromSize(100, 100, 200, 120), {}},
        UncoverCase{"Minimized",
                    [](Wnd w) { ShowWindow(w, Show::Minimized); },
                    Rect::fromSize(100, 100, 200, 120),
                    {}},
        UncoverCase{"MovedRight", [](Wnd w) { MoveWindow(w, Rect::fromSize(160, 100, 200, 120)); },
                    Rect::fromSize(100, 100, 60, 120), Rect::fromSize(160, 100, 200, 120)},
        UncoverCase{"MovedUp", [](Wnd w) { MoveWindow(w, Rect::fromSize(100, 70, 200, 120)); },
                    Rect::fromSize(100, 190, 200, 30), Rect::fromSize(100, 70, 200, 120)},
        UncoverCase{"MadeNarrower", [](Wnd w) { MoveWindow(w, Rect::fromSize(100, 100, 120, 120)); },
                    Rect::fromSize(220, 100, 80, 120), Rect::fromSize(100, 100, 120, 120)}),
    [](const ::testing::TestParamInfo<UncoverCase>& p) { return std::string(p.param.name); });

TEST_F(UncoveredRepaintTest, AFrameTheWindowCoveredIsDrawnAgain) {
    // Over the right edge of the window below, frame included.
    Rect wide = Rect::fromSize(380, 100, 100, 60);
    // Spans x 380..480, across the right edge of the window below at 420.
    MoveWindow(above_, wide);
    pump();
    wm::WindowObject& below = session().get(below_);
    below.frameDirty = false;
    MoveWindow(above_, Rect::fromSize(500, 100, 100, 60));
    // Checked before a pump, so the flag shows what MoveWindow itself marked.
    EXPECT_TRUE(below.frameDirty);

    MoveWindow(above_, Rect::fromSize(100, 100, 100, 60));
    pump();
    below.frameDirty = false;
    MoveWindow(above_, Rect::fromSize(120, 100, 100, 60)); // inside its client area only
    EXPECT_FALSE(below.frameDirty);
}

// Two windows going in one turn leave the window below one invalid rectangle around both; its paint
// covers all of it, so its children repaint all of it too, where neither window was as well.
TEST_F(UncoveredRepaintTest, ChildrenRepaintTheWholeAreaTheirParentRepaints) {
    constexpr Color Green = Rgb(0, 255, 0);
    WindowClass childClass;
    childClass.name = "GreenChild";
    childClass.procedure = [](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
        if (id != msg::Paint) return DefaultWindowProc(w, id, p1, p2);
        PaintDC dc(w);
        dc.fillRect(GetClientRect(w), SolidBrush(Green));
        return 0;
    };
    ASSERT_TRUE(RegisterWindowClass(childClass));
    CreateParams child;
    child.className = childClass.name;
    child.style = style::Child | style::Visible;
    child.parent = below_;
    child.rect = inBelowsClient(Rect::fromSize(60, 240, 300, 40));
    CreateWindow(child);
    Wnd lower = makeWindow("Lower", Rect::fromSize(200, 250, 60, 20));
    pump();

    ShowWindow(above_, Show::Hide); // over x 100..300, y 100..220: above the child
    ShowWindow(lower, Show::Hide);  // over x 200..260, y 250..270: on the child
    pump();
    EXPECT_EQ(screenAt({105, 255}), Green.pixel()) << "under neither window, inside the parent's repaint";
    EXPECT_EQ(screenAt({230, 260}), Green.pixel()) << "under the lower window";
    EXPECT_EQ(screenAt({105, 150}), Blue.pixel()) << "the parent's own new picture";
}

// The last window created lies over the other two, so hiding the middle one must leave it alone
// and repaint only the lowest.
TEST_F(UncoveredRepaintTest, AWindowAboveTheOneThatGoesRepaintsNothing) {
    Wnd top = makeWindow("Top", Rect::fromSize(150, 150, 100, 100));
    pump();
    paints_.clear();
    ShowWindow(above_, Show::Hide);
    // Asked before the pump, since painting would empty the invalid area.
    EXPECT_TRUE(session().get(top).invalid.isEmpty()) << "it was never covered";
    pump();
    EXPECT_EQ(paints_.size(), 1u);
}

} // namespace
} // namespace plat::testing

// Scroll bars: where their parts lie, what the mouse and the keys make them tell the parent and in what
// order, the repeat of a held arrow or page area on the session's clock, and the range and position.
#include "ControlsFixture.h"

#include "platform/api/Controls.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollBarGeometry.h"

#include <functional>

namespace plat::testing {
namespace {

using controls::ScrollBarGeometry;
using controls::ScrollPart;

TEST(ScrollBarGeometry, PartsOfAVerticalBar) {
    // 17 wide, 117 high: arrows 17 long, the thumb travels 68 pixels for positions 0..10.
    ScrollBarGeometry middle({17, 117}, false, {0, 10}, 5);
    EXPECT_EQ(middle.part(ScrollPart::BackArrow), (Rect{0, 0, 17, 17}));
    EXPECT_EQ(middle.part(ScrollPart::ForwardArrow), (Rect{0, 100, 17, 117}));
    EXPECT_EQ(middle.part(ScrollPart::Thumb), (Rect{0, 50, 17, 67}));
    EXPECT_EQ(middle.part(ScrollPart::BackPage), (Rect{0, 17, 17, 50}));
    EXPECT_EQ(middle.part(ScrollPart::ForwardPage), (Rect{0, 67, 17, 100}));
    // Right and bottom edges do not belong to a part: y 117 is the first row below the bar. The
    // point at x 20 is level with the thumb but beside the bar, which is 17 wide.
    const std::pair<Point, ScrollPart> hits[] = {
        {{8, 5}, ScrollPart::BackArrow},      {{8, 30}, ScrollPart::BackPage},
        {{8, 55}, ScrollPart::Thumb},         {{8, 80}, ScrollPart::ForwardPage},
        {{8, 112}, ScrollPart::ForwardArrow}, {{20, 55}, ScrollPart::None},
        {{8, 117}, ScrollPart::None},
    };
    for (const auto& [point, part] : hits)
        EXPECT_EQ(middle.hit(point), part) << point.x << "," << point.y;

    // At the ends the thumb lies on the arrow's inner outline and leaves no page area on that side.
    ScrollBarGeometry top({17, 117}, false, {0, 10}, 0);
    EXPECT_EQ(top.part(ScrollPart::Thumb), (Rect{0, 16, 17, 33}));
    EXPECT_TRUE(top.part(ScrollPart::BackPage).isEmpty());
    ScrollBarGeometry bottom({17, 117}, false, {0, 10}, 10);
    EXPECT_EQ(bottom.part(ScrollPart::Thumb), (Rect{0, 84, 17, 101}));
    EXPECT_TRUE(bottom.part(ScrollPart::ForwardPage).isEmpty());
}

TEST(ScrollBarGeometry, NoThumbWithoutARangeOrRoom) {
    // An empty range: arrows only, and the track answers nothing.
    ScrollBarGeometry empty({17, 117}, false, {3, 3}, 3);
    EXPECT_FALSE(empty.hasThumb());
    EXPECT_EQ(empty.hit({8, 55}), ScrollPart::None);
    EXPECT_TRUE(empty.part(ScrollPart::ForwardPage).isEmpty());
    // A short horizontal bar (a spinner) is two arrows sharing its length.
    ScrollBarGeometry spinner({36, 20}, true, {0, 100}, 50);
    EXPECT_FALSE(spinner.hasThumb());
    EXPECT_EQ(spinner.part(ScrollPart::BackArrow), (Rect{0, 0, 18, 20}));
    EXPECT_EQ(spinner.part(ScrollPart::ForwardArrow), (Rect{18, 0, 36, 20}));
    // The two arrows take 36 / 2 = 18 pixels each, so x 30 falls in the second.
    EXPECT_EQ(spinner.hit({30, 10}), ScrollPart::ForwardArrow);
}

TEST(ScrollBarGeometry, EveryPositionSurvivesTheWayToThePixelsAndBack) {
    struct Case {
        Size size;
        bool horizontal;
        ScrollRange range;
    };
    // The way back can be exact only while each position has a pixel of its own. The second case
    // is the tightest: 69 positions on a bar whose thumb can start at 16..84, which is 69 places.
    // A larger range on that bar would have to share pixels.
    const Case cases[] = {
        {{17, 117}, false, {0, 10}}, {{17, 117}, false, {1, 69}}, {{17, 200}, false, {-20, 20}},
        {{150, 17}, true, {5, 9}},   {{17, 60}, false, {0, 1}},
    };
    for (const Case& c : cases) {
        // The position given here does not matter to the loop, which passes its own position to
        // the conversion; one geometry serves for the whole range.
        ScrollBarGeometry g(c.size, c.horizontal, c.range, c.range.min);
        for (int p = c.range.min; p <= c.range.max; ++p)
            EXPECT_EQ(g.positionForThumbStart(g.thumbStartFor(p)), p) << c.range.min << ".." << c.range.max;
        // Beyond either end the thumb stops at the range's ends.
        EXPECT_EQ(g.positionForThumbStart(-1000), c.range.min);
        EXPECT_EQ(g.positionForThumbStart(1000), c.range.max);
    }
}

// A scroll notification as the parent received it, with the handle of the bar that sent it, so
// that the tests can compare whole sequences.
struct ScrollSeen {
    MessageId message = 0;
    int code = 0;
    int position = 0;
    std::uint32_t bar = 0;
    friend bool operator==(const ScrollSeen&, const ScrollSeen&) = default;
};

// Used by GoogleTest in failure messages. The bar's handle is compared but not printed.
std::ostream& operator<<(std::ostream& os, const ScrollSeen& s) {
    return os << (s.message == msg::VScroll ? "V" : "H") << " code " << s.code << " at " << s.position;
}

class ScrollBarTest : public ControlsTest {
protected:
    // The parent is replaced after the base class has set itself up, so that bars made from then
    // on report to the procedure below, which records what they send.
    void SetUp() override {
        ControlsTest::SetUp();
        parent_ = makeWindow("Scrolling", Rect::fromSize(20, 20, 400, 300),
                             [this](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
                                 if (id == msg::VScroll || id == msg::HScroll) {
                                     // The high word is unsigned, and the cast gives a negative
                                     // position its sign back: 0xFFFD becomes -3.
                                     int position = std::int16_t(HighWord(p1));
                                     seen_.push_back({id, int(LowWord(p1)), position, std::uint32_t(p2)});
                                     // The answer runs inside the notification, so a test can move
                                     // the thumb before the bar goes on, as a program would. With
                                     // no answer set the thumb stays where it is.
                                     if (answer_) answer_(Wnd{std::uint32_t(p2)}, int(LowWord(p1)));
                                 }
                                 return DefaultWindowProc(w, id, p1, p2);
                             });
        pump();
    }

    Wnd makeBar(Rect rect, ScrollRange range, int position, std::uint32_t extraStyle = 0) {
        Wnd bar = makeControl(controlclass::ScrollBar, "", extraStyle, rect);
        // The range goes first because a position is held inside the range in force when it is
        // set. The last argument of both messages asks for a redraw.
        SendMessage(bar, scrollmsg::SetRange, PackScrollRange(range.min, range.max), 1);
        SendMessage(bar, scrollmsg::SetPos, std::uintptr_t(position), 1);
        pump();
        return bar;
    }

    // Built from what the bar itself answers at this moment, so it is a snapshot: once the
    // position or range has changed, it has to be asked for again.
    static ScrollBarGeometry GeometryOf(Wnd bar) {
        Rect client = GetClientRect(bar);
        return ScrollBarGeometry({client.width(), client.height()},
                                 (GetWindowStyle(bar) & scrollstyle::Horizontal) != 0,
                                 UnpackScrollRange(std::uintptr_t(SendMessage(bar, scrollmsg::GetRange))),
                                 int(SendMessage(bar, scrollmsg::GetPos)));
    }

    static Point onScreen(Wnd bar, Point client) { return ClientToScreen(bar, client); }
    // The part must exist at the bar's present position. An empty part, such as the page area
    // behind a thumb at its end, has no point inside it.
    static Point centreOf(Wnd bar, ScrollPart part) {
        Rect r = GeometryOf(bar).part(part);
        return onScreen(bar, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }

    // The clock is not advanced between press and release, so no repeat falls due.
    void click(Point screen) {
        mouseButton(screen, true);
        mouseButton(screen, false);
    }
    // Time passes first; the pump then delivers the timers that have fallen due.
    void tick(std::uint32_t ms) {
        frontend_.advance(ms);
        pump();
    }
    int count(int code) const {
        return int(std::count_if(seen_.begin(), seen_.end(),
                                 [code](const ScrollSeen& s) { return s.code == code; }));
    }

    std::vector<ScrollSeen> seen_;
    std::function<void(Wnd bar, int code)> answer_; // the parent's answer to a notification
};

TEST_F(ScrollBarTest, ClickOnAnArrowOrPageAreaSendsItsCodeThenEndScroll) {
    struct Case {
        std::uint32_t style;
        ScrollPart part;
        MessageId message;
        int code;
    };
    // A style of 0 makes a vertical bar. The line codes have names for each direction, while the
    // page codes are shared by both.
    const Case cases[] = {
        {0, ScrollPart::BackArrow, msg::VScroll, scroll::LineUp},
        {0, ScrollPart::ForwardArrow, msg::VScroll, scroll::LineDown},
        {0, ScrollPart::BackPage, msg::VScroll, scroll::PageUp},
        {0, ScrollPart::ForwardPage, msg::VScroll, scroll::PageDown},
        {scrollstyle::Horizontal, ScrollPart::BackArrow, msg::HScroll, scroll::LineLeft},
        {scrollstyle::Horizontal, ScrollPart::ForwardArrow, msg::HScroll, scroll::LineRight},
        {scrollstyle::Horizontal, ScrollPart::ForwardPage, msg::HScroll, scroll::PageDown},
    };
    for (const Case& c : cases) {
        // The bar is 150 long either way, which with position 5 of 0..10 leaves room for a page
        // area on both sides of the thumb.
        Rect rect = c.style ? Rect::fromSize(20, 200, 150, 17) : Rect::fromSize(20, 20, 17, 150);
        Wnd bar = makeBar(rect, {0, 10}, 5, c.style);
        // What was heard from the bar of the previous case must not count here.
        seen_.clear();
        Point at = centreOf(bar, c.part);
        mouseButton(at, true);
        EXPECT_EQ(seen_, (std::vector<ScrollSeen>{{c.message, c.code, 5, bar.value}})) << "on the press";
        // The bar holds the mouse while the button is down, so the release reaches it wherever the
        // pointer is.
        EXPECT_EQ(GetCapture(), bar);
        mouseButton(at, false);
        EXPECT_EQ(seen_.back(), (ScrollSeen{c.message, scroll::EndScroll, 5, bar.value})) << "on the release";
        EXPECT_EQ(seen_.size(), 2u);
        EXPECT_EQ(SendMessage(bar, scrollmsg::GetPos), 5) << "the program moves the thumb, not the bar";
        EXPECT_NE(GetFocus(), bar) << "a bar that is no tab stop leaves the focus alone";
        DestroyWindow(bar);
    }
}

TEST_F(ScrollBarTest, HeldArrowRepeatsAfterTheFirstDelayThenSteadilyWhileOverIt) {
    Wnd bar = makeBar(Rect::fromSize(20, 20, 17, 150), {0, 100}, 50);
    Point arrow = centreOf(bar, ScrollPart::ForwardArrow);
    mouseButton(arrow, true);
    ASSERT_EQ(count(scroll::LineDown), 1);
    // This stops 40 ms short of the first delay. The 60 ms below then end 20 ms past it, so
    // exactly one repeat has come by then.
    tick(controls::RepeatDelayMs - 40);
    EXPECT_EQ(count(scroll::LineDown), 1) << "nothing repeats before the first delay";
    tick(60);
    EXPECT_EQ(count(scroll::LineDown), 2);
    for (int i = 0; i < 3; ++i)
        tick(controls::RepeatIntervalMs);
    // One from the press, one after the first delay and three from the intervals make 5.
    EXPECT_EQ(count(scroll::LineDown), 5) << "then one every interval";

    // The button stays down. The part that was pressed remains the active one, so the other arrow
    // under the mouse sends nothing, which the LineUp count at the end confirms.
    mouseMove(centreOf(bar, ScrollPart::BackArrow));
    tick(controls::RepeatIntervalMs);
    tick(controls::RepeatIntervalMs);
    EXPECT_EQ(count(scroll::LineDown), 5) << "the mouse left the arrow";
    mouseMove(arrow);
    // One interval over the arrow is enough to get the next repeat.
    tick(controls::RepeatIntervalMs);
    EXPECT_EQ(count(scroll::LineDown), 6) << "and came back";

    mouseButton(arrow, false);
    EXPECT_EQ(seen_.back().code, scroll::EndScroll);
    std::size_t before = seen_.size();
    // Long enough for many repeats, had the timer gone on.
    tick(1000);
    EXPECT_EQ(seen_.size(), before) << "the release stopped the repeat";
    EXPECT_EQ(count(scroll::LineUp), 0);
}

TEST_F(ScrollBarTest, HeldPageAreaStopsRepeatingWhenTheThumbReachesTheMouse) {
    Wnd bar = makeBar(Rect::fromSize(20, 20, 17, 150), {0, 20}, 0);
    // The parent moves the thumb two positions on for each page notification, so it comes nearer
    // to the held mouse with every repeat.
    answer_ = [](Wnd b, int code) {
        if (code == scroll::PageDown)
            SendMessage(b, scrollmsg::SetPos, SendMessage(b, scrollmsg::GetPos) + 2, 1);
    };
    // The arrow of this bar begins at 150 - 17 = 133, so the mouse is held at 113. At position 20
    // the thumb would start at 117, below the mouse, so the repeat has to stop before the end of
    // the range.
    Point held = onScreen(bar, {8, GeometryOf(bar).part(ScrollPart::ForwardArrow).top - 20});
    mouseButton(held, true);
    tick(controls::RepeatDelayMs + 10);
    // Two positions a page make at most ten pages from 0 to 20, so 30 intervals would let a repeat
    // that failed to stop run right to the end.
    for (int i = 0; i < 30; ++i)
        tick(controls::RepeatIntervalMs);
    int position = int(SendMessage(bar, scrollmsg::GetPos));
    // Each notification moved the thumb by two, so any sent without effect would break this
    // equality.
    EXPECT_EQ(count(scroll::PageDown), position / 2);
    EXPECT_EQ(GeometryOf(bar).hit(ScreenToClient(bar, held)), ScrollPart::Thumb)
        << "the thumb is under the mouse";
    EXPECT_LT(position, 20) << "and stopped there, short of the end";
    mouseButton(held, false);
    EXPECT_EQ(seen_.back().code, scroll::EndScroll);
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThenReportsTheFinalPositionThenEnds) {
    // On this bar 68 pixels serve 10 positions, 6.8 pixels each, so the first move of one pixel
    // stays within position 2.
    Wnd bar = makeBar(Rect::fromSize(20, 20, 17, 117), {0, 10}, 2);
    ScrollBarGeometry g = GeometryOf(bar);
    Point grab = centreOf(bar, ScrollPart::Thumb);
    mouseButton(grab, true);
    mouseMove({grab.x, grab.y + 1});
    EXPECT_TRUE(seen_.empty()) << "pressing and moving within one position sends nothing";
    // Five positions on are 5 * 6.8 = 34 pixels. A drag depends on the distance from the point of
    // the press, so the thumb may be grabbed anywhere.
    int toSeven = g.thumbStartFor(7) - g.thumbStartFor(2);
    mouseMove({grab.x, grab.y + toSeven});
    // The point is also beside the bar: the drag goes on because the bar has the mouse captured.
    mouseMove({grab.x + 30, grab.y + 500}); // far beyond the end: the last position
    mouseButton({grab.x + 30, grab.y + 500}, false);
    // The parent sets no position in answer, so the bar is still at 2 when the drag is over. The
    // drag's own notifications carry the place of the thumb, and EndScroll carries the bar's
    // position.
    std::vector<ScrollSeen> expected = {
        {msg::VScroll, scroll::ThumbTrack, 7, bar.value},
        {msg::VScroll, scroll::ThumbTrack, 10, bar.value},
        {msg::VScroll, scroll::ThumbPosition, 10, bar.value},
        {msg::VScroll, scroll::EndScroll, 2, bar.value},
    };
    EXPECT_EQ(seen_, expected);
    EXPECT_EQ(SendMessage(bar, scrollmsg::GetPos), 2);
    EXPECT_FALSE(GetCapture());
}

TEST_F(ScrollBarTest, TabStopBarTakesTheFocusAndAnswersKeys) {
    Wnd bar = makeBar(Rect::fromSize(20, 20, 17, 150), {0, 10}, 5, style::TabStop);
    // The click on the arrow also sends notifications; the loop clears them before the first key.
    click(centreOf(bar, ScrollPart::ForwardArrow));
    EXPECT_EQ(GetFocus(), bar);
    const std::pair<int, int> keys[] = {
        {key::Down, scroll::LineDown}, {key::Up, scroll::LineUp}, {key::PageDown, scroll::PageDown},
        {key::PageUp, scroll::PageUp}, {key::Home, scroll::Top},  {key::End, scroll::Bottom},
    };
    // Nothing answers the notifications, so the position is 5 again for each key. A key press
    // sends its code and the EndScroll together, with no release to wait for as with the mouse.
    for (auto [keyCode, code] : keys) {
        seen_.clear();
        press(keyCode);
        EXPECT_EQ(seen_, (std::vector<ScrollSeen>{{msg::VScroll, code, 5, bar.value},
                                                  {msg::VScroll, scroll::EndScroll, 5, bar.value}}))
            << "key " << keyCode;
    }
}

TEST_F(ScrollBarTest, PositionStaysInsideTheRange) {
    Wnd bar = makeBar(Rect::fromSize(20, 20, 17, 150), {0, 10}, 4);
    // 15 is cut to the range's end, 10. The answer is the position before the call, not the new
    // one.
    EXPECT_EQ(SendMessage(bar, scrollmsg::SetPos, 15, 0), 4) << "answers the old position";
    EXPECT_EQ(SendMessage(bar, scrollmsg::GetPos), 10);
    // The position travels as an unsigned value but is read as a signed one, so -3 stops at 0 and
    // does not turn into a huge number that would stop at 10.
    SendMessage(bar, scrollmsg::SetPos, std::uintptr_t(-3), 0);
    EXPECT_EQ(SendMessage(bar, scrollmsg::GetPos), 0);
    SendMessage(bar, scrollmsg::SetPos, 9, 0);
    SendMessage(bar, scrollmsg::SetRange, PackScrollRange(-5, 5), 0);
    // A negative end has to survive the packing of both ends into one value.
    EXPECT_EQ(UnpackScrollRange(std::uintptr_t(SendMessage(bar, scrollmsg::GetRange))), (ScrollRange{-5, 5}));
    EXPECT_EQ(SendMessage(bar, scrollmsg::GetPos), 5) << "a narrower range pulls the position in";
    // The new range contains 5, so the position stays; a wider range does not bring back the 9
    // that was set earlier.
    SendMessage(bar, scrollmsg::SetRange, PackScrollRange(1, 100), 0);
    EXPECT_EQ(SendMessage(bar, scrollmsg::GetPos), 5);
}

TEST_F(ScrollBarTest, PositionSetWithoutRedrawShowsOnlyAtTheNextRepaint) {
    Wnd bar = makeBar(Rect::fromSize(20, 20, 17, 117), {0, 10}, 0);
    // The thumb's bottom outline at position 0, and its top outline at position 10.
    Point oldEdge = onScreen(bar, {8, GeometryOf(bar).part(ScrollPart::Thumb).bottom - 1});
    // Worked out apart from the bar, which is still at 0. The old edge is at y 32 and the new one
    // at y 84, and the thumb at either position covers just one of them, so the two pixels tell
    // which was drawn.
    Rect end = ScrollBarGeometry({17, 117}, false, {0, 10}, 10).part(ScrollPart::Thumb);
    Point newEdge = onScreen(bar, {8, end.top});
    // The screen is composed anew for every check, so the answer is that of the present moment.
    auto isOutline = [&](Point p) { return session().compose().at(p.x, p.y) == colors::Black.pixel(); };
    ASSERT_TRUE(isOutline(oldEdge));
    ASSERT_FALSE(isOutline(newEdge));

    // The last argument 0 changes the position without marking the bar for repainting, so the pump
    // finds nothing to paint.
    SendMessage(bar, scrollmsg::SetPos, 10, 0);
    pump();
    EXPECT_TRUE(isOutline(oldEdge)) << "not redrawn";
    EXPECT_FALSE(isOutline(newEdge));
    // The position is already 10. Asking for a redraw has to repaint the bar even though the value
    // does not change.
    SendMessage(bar, scrollmsg::SetPos, 10, 1);
    pump();
    EXPECT_FALSE(isOutline(oldEdge));
    EXPECT_TRUE(isOutline(newEdge));
}

} // namespace
} // namespace plat::testing

// List boxes: the lines and the selection, keyboard and mouse with the parent's notifications and their
// order, repainting held back while redraw is off, the box's own scroll bar, cut lines and the look.
#include "ControlsFixture.h"

#include "platform/api/Controls.h"
#include "platform/api/ListBox.h"
#include "platform/controls/TextMeasure.h"

namespace plat::testing {
namespace {

// Drives one list box through messages, typed calls, keys and the mouse, and compares what it
// holds, draws and reports. The fixture's makeList builds the box, fills it, runs the queue and
// empties the list of recorded commands, so a test sees just the notifications it causes itself.
// Painting is checked after a pump, either through the texts recorded in drawn_ or through pixels
// of the composed screen. Positions come from the box's own item rectangles, so the expectations
// follow the font's height instead of fixed numbers.
constexpr int ListId = 9;

class ListBoxTest : public ControlsTest {
protected:
    // A bordered box `rows` lines high holding `count` lines "Line 1", "Line 2", ...
    Wnd makeList(int rows, int count, std::uint32_t extraStyle = liststyle::Notify,
                 StockFont font = StockFont::System) {
        // The height is derived from the font so that exactly `rows` lines fit; the 2 added below
        // makes room for the border's top and bottom pixel.
        int height = controls::TextMeasure(font).metrics().height;
        list_ = makeControl(controlclass::ListBox, "", style::Border | style::VScroll | extraStyle,
                            Rect::fromSize(30, 30, 200, rows * height + 2), font, ListId);
        for (int i = 1; i <= count; ++i)
            add("Line " + std::to_string(i));
        pump();
        // Cleared after the pump, so that nothing reported while the box was set up counts in a
        // test.
        commands_.clear();
        return list_;
    }

    int add(const std::string& text) { return ListAddString(parent_, ListId, text); }
    std::string line(int index) { return ListGetText(parent_, ListId, index); }
    int selection() { return ListGetCurSel(parent_, ListId); }
    int top() { return int(SendMessage(list_, listmsg::GetTopIndex)); }
    void select(int index) { ListSetCurSel(parent_, ListId, index); }

    Rect lineRect(int index) {
        Rect r;
        // The box writes the rectangle through the pointer in the second parameter, in its own
        // client coordinates.
        SendMessage(list_, listmsg::GetItemRect, std::uintptr_t(index), reinterpret_cast<std::intptr_t>(&r));
        return r;
    }
    Point onLine(int index) {
        Rect r = lineRect(index);
        // Ten pixels in from the left and halfway down the line, converted to screen coordinates
        // because the mouse helpers take those.
        return ClientToScreen(list_, {r.left + 10, (r.top + r.bottom) / 2});
    }
    void click(Point screen) {
        mouseButton(screen, true);
        mouseButton(screen, false);
    }

    // Looks for the bar among the box's children by class, so the tests need no handle from the
    // control; the result is an empty handle when there is none.
    Wnd scrollBar() {
        for (Wnd c : GetChildren(list_)) {
            if (GetClassName(c) == controlclass::ScrollBar) return c;
        }
        return {};
    }
    bool showsScrollBar() { return IsWindowVisible(scrollBar()); }

    std::vector<std::string> textsDrawn() const {
        std::vector<std::string> texts;
        for (const TextSeen& t : drawn_)
            texts.push_back(t.text);
        return texts;
    }

    // The record a notification of this box has to equal: its control id, the code and its window
    // handle. Comparing whole vectors of these also checks order and number.
    CommandSeen sent(int code) const { return {ListId, unsigned(code), list_.value}; }

    Wnd list_;
};

TEST_F(ListBoxTest, LinesAndSelectionThroughMessages) {
    makeList(5, 0);
    EXPECT_EQ(add("alpha"), 0);
    EXPECT_EQ(add("beta"), 1);
    EXPECT_EQ(SendMessage(list_, listmsg::GetCount), 2);
    EXPECT_EQ(line(1), "beta");
    EXPECT_EQ(SendMessage(list_, listmsg::GetTextLength, 0), 5);
    // With two lines, index 2 is the first one out of range.
    EXPECT_EQ(SendMessage(list_, listmsg::GetTextLength, 2), -1);
    // The buffer pointer is null here, so the index has to be refused before any text is written.
    EXPECT_EQ(SendMessage(list_, listmsg::GetText, 7, 0), -1);
    EXPECT_EQ(selection(), -1) << "none selected at first";
    EXPECT_EQ(SendMessage(list_, listmsg::SetCurSel, 1), 1);
    EXPECT_EQ(selection(), 1);
    EXPECT_EQ(SendMessage(list_, listmsg::SetCurSel, 5), -1) << "out of range selects none";
    EXPECT_EQ(selection(), -1);
    select(0);
    SendMessage(list_, listmsg::SetCurSel, std::uintptr_t(-1));
    EXPECT_EQ(selection(), -1);
    select(1);
    SendMessage(list_, listmsg::ResetContent);
    EXPECT_EQ(SendMessage(list_, listmsg::GetCount), 0);
    EXPECT_EQ(selection(), -1);
    EXPECT_TRUE(commands_.empty()) << "the program's own changes are not notified";
}

TEST_F(ListBoxTest, SortedBoxInsertsInOrderIgnoringCaseAndKeepsTheSelectedLine) {
    // Passing the sort style replaces the default notify style instead of adding to it.
    makeList(5, 0, liststyle::Sort);
    add("Books");
    add("allowance");
    select(1); // Books
    // "Art" goes between "allowance" and "Books" because case is ignored; by character code it
    // would come first. Books moves from 1 to 2 and the selection has to move with it.
    EXPECT_EQ(add("Art"), 1);
    EXPECT_EQ(add("zoo"), 3);
    EXPECT_EQ((std::vector<std::string>{line(0), line(1), line(2), line(3)}),
              (std::vector<std::string>{"allowance", "Art", "Books", "zoo"}));
    EXPECT_EQ(selection(), 2);
}

TEST_F(ListBoxTest, KeysMoveTheSelectionKeepItInViewAndNotifyEachChange) {
    // A page key first goes to the edge of the view and from there moves on by four lines, keeping
    // one line in sight: with top 0, PageDown takes 2 to 4, and then 4 to 8 with top 4. PageUp
    // mirrors this, 12 to 10 and then 10 to 6. Near the ends the move is cut short, as from 18 to
    // 19.
    struct Case {
        int selected, top, keyCode;
        int expectedSelection, expectedTop;
    };
    // 20 lines, 5 in view.
    const Case cases[] = {
        {-1, 0, key::Down, 0, 0},      {-1, 0, key::End, 19, 15},   {0, 0, key::Down, 1, 0},
        {4, 0, key::Down, 5, 1},       {0, 0, key::Up, 0, 0},       {6, 6, key::Up, 5, 5},
        {2, 0, key::PageDown, 4, 0},   {4, 0, key::PageDown, 8, 4}, {18, 15, key::PageDown, 19, 15},
        {12, 10, key::PageUp, 10, 10}, {10, 10, key::PageUp, 6, 6}, {1, 0, key::PageUp, 0, 0},
        {7, 3, key::Home, 0, 0},       {3, 0, key::Right, 4, 0},    {3, 0, key::Left, 2, 0},
    };
    makeList(5, 20);
    SetFocus(list_);
    for (const Case& c : cases) {
        // The selection is set before the top line because selecting can itself scroll the view;
        // the other order could lose the requested top.
        select(c.selected);
        SendMessage(list_, listmsg::SetTopIndex, std::uintptr_t(c.top));
        // Stops here if the start is not the one the case describes, since the results after the
        // key would mean nothing.
        ASSERT_EQ(top(), c.top);
        commands_.clear();
        press(c.keyCode);
        EXPECT_EQ(selection(), c.expectedSelection) << "from " << c.selected << " key " << c.keyCode;
        EXPECT_EQ(top(), c.expectedTop) << "from " << c.selected << " key " << c.keyCode;
        std::vector<CommandSeen> expected;
        if (c.expectedSelection != c.selected) expected.push_back(sent(notify::SelChange));
        EXPECT_EQ(commands_, expected) << "from " << c.selected << " key " << c.keyCode;
    }
}

TEST_F(ListBoxTest, ClickSelectsTheLineUnderTheMouseAndDraggingFollowsIt) {
    makeList(5, 3);
    click(onLine(1));
    EXPECT_EQ(selection(), 1);
    EXPECT_EQ(GetFocus(), list_);
    EXPECT_EQ(commands_, std::vector<CommandSeen>{sent(notify::SelChange)});
    frontend_.advance(1000); // apart enough not to pair with the next click
    click(onLine(1));
    EXPECT_EQ(commands_.size(), 1u) << "the same line again changes nothing";

    // Three lines in a box of five rows leave empty room; this is the rectangle a fourth line
    // would have.
    Rect below = lineRect(2).offset(0, lineRect(2).height());
    frontend_.advance(1000);
    click(ClientToScreen(list_, {10, below.top + 2}));
    EXPECT_EQ(selection(), 1) << "below the last line nothing is selected";
    EXPECT_EQ(commands_.size(), 1u);

    frontend_.advance(1000);
    commands_.clear();
    mouseButton(onLine(0), true);
    mouseMove(onLine(2));
    mouseMove(ClientToScreen(list_, {10, below.bottom + 40}));
    mouseButton(ClientToScreen(list_, {10, below.bottom + 40}), false);
    EXPECT_EQ(selection(), 2) << "dragging beyond the lines keeps the last one";
    // Pressing moves the selection from 1 to 0 and dragging moves it to 2. The further move and
    // the release change nothing and so add no notification.
    EXPECT_EQ(commands_, (std::vector<CommandSeen>{sent(notify::SelChange), sent(notify::SelChange)}));
    // The capture taken for the drag has to end with the button's release, or later mouse input
    // would still go to the box.
    EXPECT_FALSE(GetCapture());
}

TEST_F(ListBoxTest, DoubleClickSelectsThenNotifiesTheDoubleClick) {
    makeList(5, 3);
    click(onLine(2));
    // No time passes between the two clicks, so they pair into a double click. The line is already
    // selected by then, which is why just one selection change is expected.
    click(onLine(2));
    EXPECT_EQ(selection(), 2);
    EXPECT_EQ(commands_, (std::vector<CommandSeen>{sent(notify::SelChange), sent(notify::DoubleClicked)}));
}

TEST_F(ListBoxTest, WithoutNotifyStyleTheParentHearsNothing) {
    // The 0 leaves the notify style out.
    makeList(5, 3, 0);
    click(onLine(2));
    click(onLine(2));
    SetFocus(list_);
    press(key::Up);
    EXPECT_EQ(selection(), 1);
    EXPECT_TRUE(commands_.empty());
}

TEST_F(ListBoxTest, RedrawOffHoldsBackEveryRepaintUntilSwitchedOn) {
    makeList(5, 2);
    drawn_.clear();
    SendMessage(list_, msg::SetRedraw, 0);
    SendMessage(list_, listmsg::ResetContent);
    for (int i = 1; i <= 8; ++i)
        add("Entry " + std::to_string(i));
    // Index 6 can be the bottom row of five only with top 6 - 4 = 2, which is why Entry 3 to Entry
    // 7 are drawn once redraw is on again.
    select(6);
    InvalidateRect(list_, nullptr, true); // even a repaint asked for from outside draws nothing
    pump();
    EXPECT_TRUE(drawn_.empty());
    EXPECT_FALSE(showsScrollBar()) << "the scroll bar waits too";

    SendMessage(list_, msg::SetRedraw, 1);
    pump();
    EXPECT_EQ(textsDrawn(),
              (std::vector<std::string>{"Entry 3", "Entry 4", "Entry 5", "Entry 6", "Entry 7"}));
    EXPECT_TRUE(showsScrollBar());
    EXPECT_EQ(top(), 2) << "the selected line is in view";
}

TEST_F(ListBoxTest, OwnScrollBarShowsWhenLinesOverflowAndScrollsTheView) {
    makeList(5, 5);
    EXPECT_FALSE(showsScrollBar()) << "five lines fit";
    add("Line 6");
    pump();
    ASSERT_TRUE(showsScrollBar());
    Wnd bar = scrollBar();
    // The range ends at the highest possible top line: 6 lines less 5 rows gives 1.
    EXPECT_EQ(UnpackScrollRange(std::uintptr_t(SendMessage(bar, scrollmsg::GetRange))), (ScrollRange{0, 1}));
    EXPECT_LT(lineRect(0).right, GetClientRect(list_).right) << "lines stop short of the scroll bar";

    for (int i = 7; i <= 20; ++i)
        add("Line " + std::to_string(i));
    select(2);
    commands_.clear();
    Rect down = GetWindowRect(bar);
    // Five pixels above the bar's lower end lies its down arrow, which scrolls by one line.
    click({(down.left + down.right) / 2, down.bottom - 5});
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(SendMessage(bar, scrollmsg::GetPos), 1);
    EXPECT_EQ(selection(), 2) << "scrolling leaves the selection alone";
    EXPECT_TRUE(commands_.empty());

    // The last parameter, which should carry the sending bar's handle, is 0 here.
    SendMessage(list_, msg::VScroll, MakeWords(scroll::LineDown, 0), 0);
    EXPECT_EQ(top(), 1) << "scrolling that does not come from its own bar is ignored";
    // Position 40 is beyond the end; 20 lines in 5 rows allow a top of at most 15.
    SendMessage(list_, msg::VScroll, MakeWords(scroll::ThumbPosition, 40), std::intptr_t(bar.value));
    EXPECT_EQ(top(), 15) << "the view stops with the last line at the bottom";

    SendMessage(list_, listmsg::ResetContent);
    pump();
    EXPECT_FALSE(showsScrollBar());
    EXPECT_EQ(top(), 0);
}

TEST_F(ListBoxTest, LongLinesAreCutAtTheRightEdgeNotWrapped) {
    makeList(5, 0);
    std::string longLine(80, 'W');
    add(longLine);
    add("short");
    repaint(list_);
    std::vector<std::string> texts = textsDrawn();
    ASSERT_EQ(texts.size(), 2u) << "one text for each line";
    controls::TextMeasure measure(StockFont::System);
    // Text starts two pixels inside the line, so that much less is left for it.
    int room = lineRect(0).width() - 2;
    EXPECT_LT(texts[0].size(), longLine.size());
    EXPECT_EQ(texts[0], longLine.substr(0, texts[0].size()));
    EXPECT_LE(measure.width(texts[0]), room);
    // One more letter would no longer fit, which rules out cutting too early; the check before it
    // rules out cutting too late.
    EXPECT_GT(measure.width(texts[0] + "W"), room) << "as much as fits is shown";
    EXPECT_EQ(texts[1], "short");
}

TEST_F(ListBoxTest, FixedPitchFontSetsTheLineHeight) {
    makeList(5, 4);
    // The box was sized for the other font. The new one has to change the height of lines already
    // added, and the 1 asks for a redraw.
    SendMessage(list_, msg::SetFont, std::uintptr_t(StockFont::SystemFixed), 1);
    drawn_.clear();
    pump();
    int height = controls::TextMeasure(StockFont::SystemFixed).metrics().height;
    EXPECT_EQ(lineRect(3).top, 3 * height);
    EXPECT_EQ(lineRect(3).height(), height);
    ASSERT_EQ(drawn_.size(), 4u);
    EXPECT_EQ(drawn_[2].at, (Point{2, 2 * height}));
}

TEST_F(ListBoxTest, SelectedLineIsHighlightedAndCarriesTheFocusMark) {
    makeList(5, 3);
    select(1);
    pump();
    auto pixel = [&](Point client) {
        Point p = ClientToScreen(list_, client);
        return Color::fromPixel(session().compose().at(p.x, p.y));
    };
    Rect selected = lineRect(1);
    // Close to the right edge, clear of the short text, so that the pixel shows the line's
    // background and no letter.
    Point inside{selected.right - 3, (selected.top + selected.bottom) / 2};
    EXPECT_EQ(pixel(inside), GetSysColor(SysColor::Highlight));
    EXPECT_EQ(pixel({inside.x, inside.y - selected.height()}), GetSysColor(SysColor::WindowBackground));
    EXPECT_EQ(pixel(selected.topLeft()), GetSysColor(SysColor::Highlight)) << "no focus mark without focus";
    SetFocus(list_);
    pump();
    EXPECT_EQ(pixel(selected.topLeft()), GetSysColor(SysColor::HighlightText))
        << "the focus mark's first dot, light on the highlight";
}

// The focus mark shows as soon as the box has the focus, when its dialog opens with it focused and when
// Tab brings the focus back, with no key pressed in the box: on the selected line, or on the first line
// when none is selected or the box is empty.
TEST_F(ListBoxTest, FocusMarkShowsAsSoonAsTheBoxTakesTheFocus) {
    struct Case {
        int lines;
        int selected;
        SysColor mark;       // the mark's first dot, at the first line's top left corner
        SysColor underneath; // that pixel without the focus
    };
    const Case cases[] = {
        {2, 0, SysColor::HighlightText, SysColor::Highlight},
        {2, -1, SysColor::WindowText, SysColor::WindowBackground},
        {0, -1, SysColor::WindowText, SysColor::WindowBackground},
    };
    for (const Case& c : cases) {
        DialogTemplate t;
        t.caption = "Accounts";
        t.cx = 160;
        t.cy = 100;
        t.items = {
            {controlclass::ListBox, "", ListId, 8, 8, 100, 60,
             style::Border | style::VScroll | style::TabStop},
            {controlclass::Button, "OK", 1, 110, 8, 40, 14, style::TabStop | buttonstyle::DefPushButton},
        };
        std::vector<Color> firstDot; // on opening, after Tab away, after Tab back
        // Looks the dialog up when it runs, because the handle does not exist yet when the steps
        // are queued.
        auto record = [this, &firstDot](frontend::InputSink&) {
            Wnd dialog = GetActiveWindow();
            Point corner = ClientToScreen(GetControl(dialog, ListId), {0, 0});
            firstDot.push_back(Color::fromPixel(session().compose().at(corner.x, corner.y)));
        };
        // The steps are queued before DialogBox because that call returns only when the dialog has
        // ended. Their order matters: each reading follows the key whose effect it records.
        whenIdle(record);
        whenIdlePress(key::Tab);
        whenIdle(record);
        // The dialog has two tab stops, so the second Tab goes round from OK back to the box.
        whenIdlePress(key::Tab);
        whenIdle(record);
        whenIdlePress(key::Escape);
        DialogBox(t, parent_, [&c](Wnd d, MessageId id, std::uintptr_t p1, std::intptr_t) {
            // The lines and the selection are set before the dialog takes input, so the first
            // reading already sees them.
            if (id == msg::InitDialog) {
                for (int i = 0; i < c.lines; ++i)
                    ListAddString(d, ListId, "Account " + std::to_string(i + 1));
                ListSetCurSel(d, ListId, c.selected);
                return false; // the first tab stop, the box, takes the focus
            }
            // Escape arrives as command 2. Without this the dialog would stay open and DialogBox
            // would not return.
            if (id == msg::Command && LowWord(p1) == 2) EndDialog(d, 2);
            return id == msg::Command;
        });
        EXPECT_EQ(firstDot,
                  (std::vector<Color>{GetSysColor(c.mark), GetSysColor(c.underneath), GetSysColor(c.mark)}))
            << c.lines << " lines, line " << c.selected << " selected";
    }
}

} // namespace
} // namespace plat::testing

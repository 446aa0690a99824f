// The register view moved by keys, the scroll bar and the mouse, on the screen's own layout (9 rows).
#include "tests/register/RegisterScreenFixture.h"

#include "platform/api/Controls.h"
#include "platform/api/Keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace tjr {
namespace {

using testing::RegisterScreenTest;
namespace key = plat::key;

// Expected top rows below, such as 22 for 30 entries (30 - 9 + 1), hold only for nine rows a page,
// so SetUp checks that first. A fatal failure there keeps the test body from running.
class RegisterNavigationTest : public RegisterScreenTest {
protected:
    void SetUp() override {
        RegisterScreenTest::SetUp();
        ASSERT_EQ(program.registerLayout.rowsPerPage, 9) << "the layout the cases below count on";
    }
    plat::ScrollRange range() const {
        return plat::UnpackScrollRange(
            plat::SendMessage(program.registerScrollBar, plat::scrollmsg::GetRange));
    }
    int thumb() const { return int(plat::SendMessage(program.registerScrollBar, plat::scrollmsg::GetPos)); }
};

// One run of keys and the state it must end in. today picks the start: with 30 entries, {26, 12,
// 20} opens on entry 20 in the last row, so the top row is 20 - 8 = 12. beeps counts only the
// sounds the keys cause.
struct KeyCase {
    const char* what;
    int entries;
    ShortDate today;
    std::vector<int> keys;
    int selected;
    int top;
    int beeps;
};

TEST_F(RegisterNavigationTest, KeysMoveTheSelectionAndTheView) {
    // A page is nine entries and moves selection and top together: from 20 with top 12, Page Down
    // gives 29 and 21. A second one would give 38 and 30 and is held at 30 and 22, the last top
    // that fills all rows. Home then Page Down stands on entry 10 with top 10, so Up has to scroll
    // to 9. With exactly nine entries the page keys must leave 5 alone: holding 14 at 9 and then 0
    // at 1 would end on 1.
    const KeyCase cases[] = {
        {"opens on today's entry on the last row", 30, {26, 12, 30}, {}, 30, 22, 0},
        {"Down on the last entry beeps", 30, {26, 12, 30}, {key::Down}, 30, 22, 1},
        {"Up inside the page moves only the mark", 30, {26, 12, 30}, {key::Up}, 29, 22, 0},
        {"Up on the first row scrolls", 30, {26, 12, 22}, {key::Home, key::PageDown, key::Up}, 9, 9, 0},
        {"Down on the last row scrolls", 30, {26, 12, 20}, {key::Down}, 21, 13, 0},
        {"Up on entry 1 beeps", 30, {26, 11, 30}, {key::Up}, 1, 1, 1},
        {"Home", 30, {26, 12, 30}, {key::Home}, 1, 1, 0},
        {"End", 30, {26, 11, 30}, {key::End}, 30, 22, 0},
        {"Page Down stops where no row is left empty", 30, {26, 12, 20}, {key::PageDown}, 29, 21, 0},
        {"Page Down twice at the end", 30, {26, 12, 20}, {key::PageDown, key::PageDown}, 30, 22, 0},
        {"Page Up from the end", 30, {26, 12, 30}, {key::PageUp}, 21, 13, 0},
        {"Page Up near the top", 30, {26, 12, 12}, {key::PageUp}, 3, 1, 0},
        {"Page keys with exactly a page", 9, {26, 12, 5}, {key::PageDown, key::PageUp}, 5, 1, 0},
        {"an empty register: Up and Down beep", 0, {26, 12, 16}, {key::Down, key::Up}, 0, 0, 2},
        {"an empty register: Home, End and Page do nothing",
         0,
         {26, 12, 16},
         {key::Home, key::End, key::PageDown, key::PageUp},
         0,
         0,
         0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        giveEntries(c.entries);
        // Must be set before enter(), which chooses the opening selection by it.
        program.today = c.today;
        enter();
        // Read after enter() so that only the sounds of the keys enter the difference.
        const int beepsBefore = beeps();
        for (int k : c.keys)
            RegisterKey(k);
        EXPECT_EQ(program.selectedRow, c.selected);
        EXPECT_EQ(program.topRow, c.top);
        EXPECT_EQ(beeps() - beepsBefore, c.beeps);
        // Each case opens the register anew, so its controls go first. The checks above are
        // EXPECT, not ASSERT, so a failed case still gets here.
        DestroyRegisterControls();
    }
}

// position counts only for the two thumb codes; the other cases pass 0.
struct ScrollCase {
    const char* what;
    int entries;
    ShortDate today;
    int code;
    int position;
    int selected;
    int top;
};

TEST_F(RegisterNavigationTest, TheScrollBarMovesTheView) {
    namespace scroll = plat::scroll;
    // Scrolling moves the top row, and the selection follows only when it would leave the view.
    // From 16 with top 8, a line down shows 9..17 and keeps 16, while a line up shows 7..15 and
    // pulls it to 15. A thumb released at 5 shows 5..13, so 30 becomes 13.
    const ScrollCase cases[] = {
        {"line down keeps the selection", 30, {26, 12, 16}, scroll::LineDown, 0, 16, 9},
        {"line up takes the last row's selection along", 30, {26, 12, 16}, scroll::LineUp, 0, 15, 7},
        {"line down at the end does nothing", 30, {26, 12, 30}, scroll::LineDown, 0, 30, 22},
        {"line up at the top does nothing", 30, {26, 11, 30}, scroll::LineUp, 0, 1, 1},
        {"thumb released pulls the selection into the view",
         30,
         {26, 12, 30},
         scroll::ThumbPosition,
         5,
         13,
         5},
        {"thumb dragging moves nothing", 30, {26, 12, 30}, scroll::ThumbTrack, 5, 30, 22},
        {"page down as the key", 30, {26, 12, 20}, scroll::PageDown, 0, 29, 21},
        {"no more entries than rows: line down does nothing", 9, {26, 12, 5}, scroll::LineDown, 0, 5, 1},
        {"no more entries than rows: thumb does nothing", 9, {26, 12, 5}, scroll::ThumbPosition, 1, 5, 1},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.what);
        giveEntries(c.entries);
        program.today = c.today;
        enter();
        // The scroll code travels in the low word and the thumb position in the word above it, so
        // position 5 adds 0x50000. The shift binds tighter than the bitwise or. The last argument
        // names the bar that sent the message.
        plat::SendMessage(program.mainWindow, plat::msg::VScroll,
                          std::uintptr_t(c.code) | std::uintptr_t(c.position) << 16,
                          std::intptr_t(program.registerScrollBar.value));
        EXPECT_EQ(program.selectedRow, c.selected);
        EXPECT_EQ(program.topRow, c.top);
        DestroyRegisterControls();
    }
}

TEST_F(RegisterNavigationTest, TheScrollBarRangeFollowsTheEntries) {
    // The range ends at the last useful top row, 30 - 9 + 1 = 22 or 9 - 9 + 1 = 1. With fewer
    // entries than rows it ends at the entry count, and for an empty register at 100.
    struct RangeCase {
        int entries;
        int last;
        int thumb;
    } cases[] = {{0, 100, 1}, {5, 5, 1}, {9, 1, 1}, {30, 22, 22}};
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.entries);
        giveEntries(c.entries);
        // Later than the entries, so the view opens at its end and the thumb stands at 22 for 30
        // entries.
        program.today = {27, 6, 1};
        enter();
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(range(), (plat::ScrollRange{1, c.last}));
        EXPECT_EQ(thumb(), c.thumb);
        DestroyRegisterControls();
    }
}

TEST_F(RegisterNavigationTest, ClicksSelectTheirRowAndOnlyInsideTheGrid) {
    giveEntries(12);
    program.today = {26, 12, 12};
    enter(); // entries 4..12 on rows 1..9, entry 12 selected
    const RegisterLayout& g = program.registerLayout;
    const int inside = g.descriptionX + 5;
    // Row n lies between lineY[n + 1] and lineY[n + 2], and its bottom line still belongs to it.
    // With entry 4 on top, a click just under lineY[4] hits row 3, which is entry 4 + 3 - 1 = 6.
    struct ClickCase {
        const char* what;
        int x, y;
        int selected;
    } cases[] = {
        {"row 3", inside, g.lineY[4] + 2, 6},
        {"a click on a line belongs to the row above", inside, g.lineY[5], 6},
        {"the header line gives row 1", inside, g.lineY[2], 4},
        {"the last row's bottom line", inside, g.lineY[g.lineCount], 12},
        {"the header band changes nothing", inside, g.lineY[2] - 3, 12},
        {"left of the grid", g.gridLeft - 1, g.lineY[4] + 2, 12},
        {"right of the grid", g.gridRight + 1, g.lineY[4] + 2, 12},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Put back for each case, since a hit in the case before has moved it.
        program.selectedRow = 12;
        EXPECT_FALSE(RegisterClick(c.x, c.y, false));
        EXPECT_EQ(program.selectedRow, c.selected);
        EXPECT_EQ(program.topRow, 4);
    }
}

TEST_F(RegisterNavigationTest, ClicksBelowTheLastEntryChangeNothing) {
    giveEntries(3);
    enter();
    const RegisterLayout& g = program.registerLayout;
    // Just under lineY[6] is row 5: inside the grid, but past the third and last entry.
    EXPECT_FALSE(RegisterClick(g.descriptionX + 5, g.lineY[6] + 2, false));
    EXPECT_EQ(program.selectedRow, 3);
}

// A double click edits only an account that may be changed.
TEST_F(RegisterNavigationTest, ADoubleClickEditsWhenTheAccountMayBeChanged) {
    // Either the account's own permission or supervisor mode is enough; only when both are missing
    // is the edit refused.
    struct DoubleCase {
        int childMayUpdate;
        bool supervisor;
        bool edits;
    } cases[] = {{1, false, true}, {0, true, true}, {0, false, false}};
    for (const DoubleCase& c : cases) {
        giveEntries(5);
        account().childMayUpdate = std::uint8_t(c.childMayUpdate);
        program.supervisorMode = c.supervisor;
        enter();
        const RegisterLayout& g = program.registerLayout;
        EXPECT_EQ(RegisterClick(g.descriptionX + 5, g.lineY[3] + 2, true), c.edits);
        // The click selects its row even when the edit is refused.
        EXPECT_EQ(program.selectedRow, 2);
        DestroyRegisterControls();
    }
}

} // namespace
} // namespace tjr

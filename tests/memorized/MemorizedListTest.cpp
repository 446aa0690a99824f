// The memorized list over the register: its layout (66 fixed-pitch cells and the header over the
// columns), the buttons by the count and by permission, the selection it keeps, a double click, Delete
// with its question, and adding through the editor.
#include "memorized/MemorizedList.h"

#include "resources/MemorizedDialogs.h"
#include "tests/memorized/MemorizedScreenFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tjr {
namespace {

using namespace memorizedlist;

// The order here fixes the meaning of each position in the visible and enabled vectors below: 0
// and 1 are the two Add buttons, 2 is Edit and 3 is Delete.
constexpr int kChangeButtons[] = {kAddWithdrawal, kAddDeposit, kEdit, kDelete};

// What the list showed at one moment.
struct ListShown {
    std::vector<std::string> lines;
    // Counts from 0, with -1 for no selected line, unlike program.memorizedSelection, which counts
    // from 1 and uses 0 for none.
    int selected = -1;
    std::vector<bool> visible, enabled; // of kChangeButtons, in its order
    plat::Rect list, header;
    std::string caption;
};

// Copies everything out while the dialog is open, because the tests make their checks only after
// ShowMemorizedList has returned.
ListShown LookAtList(plat::Wnd dialog) {
    ListShown s;
    for (int i = 0; i < plat::ListGetCount(dialog, kList); ++i)
        s.lines.push_back(plat::ListGetText(dialog, kList, i));
    s.selected = plat::ListGetCurSel(dialog, kList);
    for (int id : kChangeButtons) {
        const plat::Wnd button = plat::GetControl(dialog, id);
        s.visible.push_back(plat::IsWindowVisible(button));
        s.enabled.push_back(plat::IsWindowEnabled(button));
    }
    s.list = plat::GetWindowRect(plat::GetControl(dialog, kList));
    s.header = plat::GetWindowRect(plat::GetControl(dialog, kHeader));
    s.caption = plat::GetWindowText(dialog);
    return s;
}

// A line's text padded to its length: 55 characters without a schedule, 65 with one.
std::string LineOf(std::string text, std::size_t length = 55) {
    text.resize(length, ' ');
    return text;
}

// The steps are queued first and run in that order once ShowMemorizedList is called, so each test
// must queue one that closes the list as its last. A ListShown passed to whenShownLook is held by
// reference and has to outlive that call.
class MemorizedListTest : public testing::MemorizedScreenTest {
protected:
    void whenShownLook(ListShown& into) {
        whenShown([&into](plat::Wnd dialog) { into = LookAtList(dialog); });
    }
    // Takes the list box's own index from 0; -1 removes the selection.
    void selectLine(int line) {
        whenShown([line](plat::Wnd dialog) { plat::ListSetCurSel(dialog, kList, line); });
    }
};

TEST_F(MemorizedListTest, TheListHoldsSixtySixCellsWithTheHeaderOverItsColumns) {
    giveMemorized(kDeposit, "Allowance", 500, kWeekly, {26, 12, 23});
    giveMemorized(kWithdrawal, "Books", 1299);
    enterRegister();
    ListShown shown;
    whenShownLook(shown);
    whenIdlePress(plat::key::Enter);
    ShowMemorizedList();
    const ScreenMetrics& m = program.metrics;
    EXPECT_EQ(shown.caption, "Memorized List");
    // A line with a schedule has 65 characters, so 66 cells leave one spare beside the scroll bar.
    EXPECT_EQ(shown.list.width(), 66 * m.fixedMaxCharWidth + m.scrollBarWidth);
    // The box draws its lines 3 pixels in from its outer edge (border and margin).
    EXPECT_EQ(shown.header.left, shown.list.left + m.fixedMaxCharWidth / 2 - 1);
    // Together with the check above, this holds only for a cell 8 or 9 pixels wide: 8 / 2 - 1 and
    // 9 / 2 - 1 both give 3. Another fixed font would need the header placed anew.
    EXPECT_EQ(shown.header.left, shown.list.left + 3);
    EXPECT_EQ(shown.lines,
              (std::vector<std::string>{"Allowance                                5.00  Dec 23 26 Wednesdy",
                                        LineOf("Books                         12.99")}));
    EXPECT_EQ(shown.lines[1].size(), 55u);
    EXPECT_EQ(shown.selected, 0);
}

struct ButtonsCase {
    const char* what;
    int count;
    int childMayUpdate;
    bool supervisor;
    std::vector<bool> visible, enabled; // Add Withdrawal, Add Deposit, Edit, Delete
    int selected;
};

// A full list of 20 disables the Add buttons, and an empty one disables Edit and Delete. Missing
// permission hides all four instead and leaves their enabled state alone, which is why the view
// only case expects them enabled but not visible. Supervisor mode outweighs childMayUpdate being
// 0.
TEST_F(MemorizedListTest, ButtonsByTheCountAndByPermission) {
    const ButtonsCase cases[] = {
        {"empty", 0, 1, false, {true, true, true, true}, {true, true, false, false}, -1},
        {"some", 5, 1, false, {true, true, true, true}, {true, true, true, true}, 0},
        {"full", 20, 1, false, {true, true, true, true}, {false, false, true, true}, 0},
        {"supervisor", 5, 0, true, {true, true, true, true}, {true, true, true, true}, 0},
        {"view only", 5, 0, false, {false, false, false, false}, {true, true, true, true}, 0},
    };
    for (const ButtonsCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case begins from an empty account, and the register's controls are destroyed at
        // the end of the pass so that the next enterRegister can build them again.
        account().memorizedCount = 0;
        giveMemorizedCount(c.count);
        account().childMayUpdate = std::uint8_t(c.childMayUpdate);
        program.supervisorMode = c.supervisor;
        enterRegister();
        ListShown shown;
        whenShownLook(shown);
        whenIdlePress(plat::key::Escape);
        ShowMemorizedList();
        EXPECT_EQ(shown.lines.size(), std::size_t(c.count));
        EXPECT_EQ(shown.visible, c.visible);
        EXPECT_EQ(shown.enabled, c.enabled);
        EXPECT_EQ(shown.selected, c.selected);
        // Converts the index to the stored number: -1 becomes 0 for the empty list, and 0 becomes
        // 1 for the others.
        EXPECT_EQ(program.memorizedSelection, c.selected + 1);
        DestroyRegisterControls();
    }
}

// Index 2 is stored as 3 on closing and comes back as index 2 on reopening. The second round
// clears the selection and leaves by the Exit button, so both ways of closing are seen to store
// it.
TEST_F(MemorizedListTest, TheSelectionIsKeptOnClosingAndShownOnOpening) {
    giveMemorizedCount(4);
    enterRegister();
    ListShown reopened;
    selectLine(2);
    whenIdlePress(plat::key::Escape);
    ShowMemorizedList();
    EXPECT_EQ(program.memorizedSelection, 3);
    whenShownLook(reopened);
    selectLine(-1);
    whenIdleClickControl(kExit);
    ShowMemorizedList();
    EXPECT_EQ(reopened.selected, 2);
    EXPECT_EQ(program.memorizedSelection, 0);
}

// A double click edits when the account may be changed, and does nothing on a list for viewing.
TEST_F(MemorizedListTest, ADoubleClickEditsOnlyWhenTheAccountMayBeChanged) {
    for (const int childMayUpdate : {1, 0}) {
        SCOPED_TRACE(childMayUpdate);
        account().memorizedCount = 0;
        giveMemorizedCount(3);
        account().childMayUpdate = std::uint8_t(childMayUpdate);
        enterRegister();
        std::string captionAfter;
        whenIdleDoubleClickLine(kList, 1);
        // The caption tells which dialog is in front after the double click: the editor, or still
        // the list.
        whenShown([&captionAfter](plat::Wnd dialog) { captionAfter = plat::GetWindowText(dialog); });
        // The editor needs an Escape of its own before the list can get the next one. On a list
        // for viewing no editor opens, and one press is enough.
        if (childMayUpdate) whenIdlePress(plat::key::Escape); // the editor
        whenIdlePress(plat::key::Escape);
        ShowMemorizedList();
        EXPECT_EQ(captionAfter, childMayUpdate ? "Edit Memorized Transaction" : "Memorized List");
        // The double click also selects the line, index 1 stored as 2, even when nothing may be
        // edited.
        EXPECT_EQ(program.memorizedSelection, 2);
        DestroyRegisterControls();
    }
}

TEST_F(MemorizedListTest, DeletingTheLastLineSelectsTheLineAbove) {
    giveMemorizedCount(3);
    enterRegister();
    ListShown after;
    selectLine(2);
    whenIdleClickControl(kDelete);
    whenIdleClickOk(); // to the question
    whenShownLook(after);
    whenIdlePress(plat::key::Escape);
    ShowMemorizedList();
    // The question names the transaction by its description.
    EXPECT_EQ(boxes(), std::vector<std::string>{"Delete: Delete M03?"});
    EXPECT_EQ(after.lines.size(), 2u);
    // Index 2 no longer exists after the delete, so the selection falls back to index 1, stored as
    // 2.
    EXPECT_EQ(after.selected, 1);
    EXPECT_EQ(workingCopy.memorizedCount, 2);
    EXPECT_EQ(program.memorizedSelection, 2);
}

TEST_F(MemorizedListTest, CancelledDeleteKeepsTheLineAndAFullListAddsAgainAfterADelete) {
    giveMemorizedCount(20);
    enterRegister();
    ListShown afterCancel, afterDelete;
    selectLine(4);
    whenIdleClickControl(kDelete);
    whenIdlePress(plat::key::Escape); // Cancel, the box's default
    whenShownLook(afterCancel);
    whenIdleClickControl(kDelete);
    whenIdleClickOk();
    whenShownLook(afterDelete);
    whenIdlePress(plat::key::Escape);
    ShowMemorizedList();
    EXPECT_EQ(afterCancel.lines.size(), 20u);
    EXPECT_EQ(afterCancel.enabled, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(afterDelete.lines.size(), 19u);
    EXPECT_EQ(afterDelete.enabled, (std::vector<bool>{true, true, true, true}));
    // Away from the end the selection keeps its index: M05 at index 4 is gone, and M06 has moved
    // up into its place. The description is read with 5 because entries count from 1.
    EXPECT_EQ(afterDelete.selected, 4);
    EXPECT_EQ(memorizedDescription(5), "M06");
}

TEST_F(MemorizedListTest, EditAndDeleteWithoutASelectedLineDoNothing) {
    giveMemorizedCount(2);
    enterRegister();
    ListShown after;
    selectLine(-1);
    whenIdleClickControl(kEdit);
    whenIdleClickControl(kDelete);
    whenShownLook(after);
    whenIdlePress(plat::key::Escape);
    ShowMemorizedList();
    EXPECT_TRUE(boxes().empty());
    // The list still in front and no box recorded show that neither the editor nor the question
    // came up.
    EXPECT_EQ(after.caption, "Memorized List");
    EXPECT_EQ(after.lines.size(), 2u);
}

// A new transaction goes into its place in the order and becomes the selected line; the first one of
// an empty list brings Edit and Delete with it.
TEST_F(MemorizedListTest, AnAddedTransactionIsPlacedAndSelected) {
    giveMemorized(kDeposit, "Allowance", 500);
    giveMemorized(kWithdrawal, "Books", 1299);
    enterRegister();
    ListShown after;
    whenIdleClickControl(kAddDeposit);
    // The lower-case spelling tests the order. Compared by character codes, a (97) would sort
    // after the B (66) of Books and land at index 2; ignoring case, it ties with Allowance and
    // goes right behind it, at index 1.
    whenIdleSetText(memorizedadd::kDescriptionField, "allowance");
    whenIdleSetText(memorizedadd::kAmountField, "2");
    whenIdlePress(plat::key::Enter);
    whenShownLook(after);
    whenIdlePress(plat::key::Escape);
    ShowMemorizedList();
    ASSERT_EQ(after.lines.size(), 3u);
    EXPECT_EQ(after.lines[1], LineOf("allowance                                2.00"));
    EXPECT_EQ(after.selected, 1);
    EXPECT_EQ(program.memorizedSelection, 2);
}

TEST_F(MemorizedListTest, TheFirstAddedTransactionEnablesEditAndDelete) {
    enterRegister();
    ListShown after;
    whenIdleClickControl(kAddWithdrawal);
    whenIdleSetText(memorizedadd::kDescriptionField, "Comics");
    // The amount is left as the editor opened it, at 0, which is accepted and listed as 0.00.
    whenIdlePress(plat::key::Enter);
    whenShownLook(after);
    whenIdlePress(plat::key::Escape);
    ShowMemorizedList();
    EXPECT_EQ(after.lines, std::vector<std::string>{LineOf("Comics                         0.00")});
    EXPECT_EQ(after.enabled, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(after.selected, 0);
    // The kind comes from the button pressed in the list, as the editor is given no other choice
    // here.
    EXPECT_EQ(workingCopy.memorizedEntry(1).kind, kWithdrawal);
}

} // namespace
} // namespace tjr

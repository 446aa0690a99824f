// Entering the register screen, its buttons by permission, its colours, and the commands that need no
// dialog of their own: Edit and Delete on an empty register, and Delete.
#include "tests/register/RegisterScreenFixture.h"

#include "platform/api/Keys.h"
#include "register/Toolbar.h"

#include <gtest/gtest.h>

namespace tjr {
namespace {

using testing::RegisterScreenTest;

// These four depend on permission. The ids in the list after them are expected in every case.
constexpr int kChangingButtons[] = {kWithdrawButtonId, kDepositButtonId, kEditButtonId, kDeleteButtonId};
constexpr int kLastingButtons[] = {kGoalsButtonId, kGraphButtonId, 692, 697, 1, 520};

TEST_F(RegisterScreenTest, ButtonsThatChangeTheAccountExistOnlyWhenItMayBeChanged) {
    struct Case {
        int childMayUpdate;
        bool supervisor;
        bool changing;
    } cases[] = {{1, false, true}, {0, true, true}, {0, false, false}};
    // Either permission is enough: supervisor mode brings the changing buttons back when
    // childMayUpdate is 0, and they go only when both are off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.childMayUpdate * 10 + c.supervisor);
        account().childMayUpdate = std::uint8_t(c.childMayUpdate);
        program.supervisorMode = c.supervisor;
        enter();
        for (int id : kChangingButtons)
            EXPECT_EQ(bool(plat::GetControl(program.mainWindow, id)), c.changing) << id;
        for (int id : kLastingButtons)
            EXPECT_TRUE(plat::GetControl(program.mainWindow, id)) << id;
        // The controls go before the next case enters again, so no button of one case can be found
        // in the next.
        DestroyRegisterControls();
        EXPECT_TRUE(plat::GetChildren(program.mainWindow).empty()) << "every control is destroyed";
    }
}

TEST_F(RegisterScreenTest, TheCaptionIsTheAccountsName) {
    // The fixture makes the window with the text Tallyjar, so reading Ann shows that entering the
    // register sets the caption.
    enter();
    EXPECT_EQ(plat::GetWindowText(program.mainWindow), "Ann");
}

// Codes the colour dialog does not offer are corrected in the working copy and shown as corrected.
TEST_F(RegisterScreenTest, ColoursOutsideTheirListsAreCorrected) {
    // Row and bar are corrected separately, each to its own default: row 12 becomes 15 and bar 5
    // becomes 12, so 12 is refused for a row yet is the fallback for a bar. Code 7 is accepted for
    // both.
    struct Case {
        PaletteCode row, bar;
        PaletteCode shownRow, shownBar;
        plat::Color rowBackground;
    } cases[] = {
        {12, 5, 15, 12, plat::colors::White},
        {7, 7, 7, 7, plat::Rgb(192, 192, 192)},
        {14, 13, 14, 13, plat::Rgb(255, 255, 0)},
        {0, 0, 15, 12, plat::colors::White},
    };
    for (const Case& c : cases) {
        account().rowColor = c.row;
        account().barColor = c.bar;
        enter();
        EXPECT_EQ(workingCopy.rowColor, c.shownRow);
        EXPECT_EQ(workingCopy.barColor, c.shownBar);
        EXPECT_EQ(program.registerColors.rowTextBackground, c.rowBackground);
        DestroyRegisterControls();
    }
}

TEST_F(RegisterScreenTest, EditAndDeleteOnAnEmptyRegisterSayItIsEmpty) {
    enter();
    for (int id : {kEditButtonId, kDeleteButtonId}) {
        // The key press is queued first because the box opens inside RegisterCommand, which needs
        // an answer before it can return.
        whenIdlePress(plat::key::Enter);
        RegisterCommand(id);
    }
    EXPECT_EQ(boxes(),
              (std::vector<std::string>{"Error: This account is empty.", "Error: This account is empty."}));
}

struct DeleteCase {
    const char* what;
    int entries;
    ShortDate today;
    std::vector<int> keys; // moving the selection first
    bool ok;               // the question's answer
    int entriesAfter;
    int selected;
    int top;
    // Null when no entry is left to be selected; the balance is checked instead.
    const char* nowSelected;
};

TEST_F(RegisterScreenTest, DeleteRemovesTheSelectedEntryAfterAsking) {
    namespace key = plat::key;
    // With 30 entries and today on the 20th, the view opens on row 20 with row 12 at the top. Two
    // Ups select row 18; deleting it brings Entry 19 into row 18 and the top moves to 11. Deleting
    // row 20 itself brings Entry 21 into its place and the top stays at 12.
    const DeleteCase cases[] = {
        {"the only entry", 1, {26, 12, 16}, {}, true, 0, 0, 0, nullptr},
        {"the last entry selects the one before", 5, {26, 12, 16}, {}, true, 4, 4, 1, "Entry 4"},
        {"in the middle of a scrolled view the view moves up",
         30,
         {26, 12, 20},
         {key::Up, key::Up},
         true,
         29,
         18,
         11,
         "Entry 19"},
        {"on the last row of a scrolled view the view stays",
         30,
         {26, 12, 20},
         {},
         true,
         29,
         20,
         12,
         "Entry 21"},
        {"Cancel keeps everything", 5, {26, 12, 16}, {}, false, 5, 5, 1, "Entry 5"},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.what);
        giveEntries(c.entries);
        account().openingBalance = 1000;
        // Today is set before entering because the row selected on opening depends on it.
        program.today = c.today;
        enter();
        for (int k : c.keys)
            RegisterKey(k);
        // The list keeps the boxes of earlier cases, so it is emptied for the count of one below
        // to be this case's question alone.
        boxes().clear();
        if (c.ok) {
            whenIdleClickOk();
        } else {
            whenIdlePress(plat::key::Escape);
        }
        RegisterCommand(kDeleteButtonId);
        pump();
        ASSERT_EQ(boxes().size(), 1u);
        // The first 14 characters are the caption, the separator and the first word of the
        // question; the description after them has its own test.
        EXPECT_EQ(boxes()[0].substr(0, 14), "Delete: Delete");
        EXPECT_EQ(account().entryCount, c.entriesAfter) << "the slot holds the change";
        EXPECT_EQ(program.selectedRow, c.selected);
        EXPECT_EQ(program.topRow, c.top);
        if (c.nowSelected) {
            EXPECT_EQ(workingCopy.entry(c.selected).description.view(), c.nowSelected);
        } else {
            // With its one deposit of 100 gone, the balance falls from 1100 back to the opening
            // balance of 1000.
            EXPECT_EQ(Amount(workingCopy.currentBalance), 1000);
        }
        DestroyRegisterControls();
    }
}

TEST_F(RegisterScreenTest, DeleteAsksWithTheTrimmedDescription) {
    giveEntries(2);
    // Spaces at both ends are dropped from the question, while the one between the words stays.
    account().entry(2).description.assign("  Movie night   ");
    enter();
    whenIdlePress(plat::key::Escape);
    RegisterCommand(kDeleteButtonId);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Delete: Delete Movie night?"}));
}

} // namespace
} // namespace tjr

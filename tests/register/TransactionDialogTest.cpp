// The transaction dialog run from the register's commands: what each mode opens with, OK storing the
// entry in place with the register showing it selected, Cancel changing nothing, and a full register
// whose fold cannot be kept refusing with the dialog left open.
#include "register/TransactionDialog.h"

#include "common/CurrentWindow.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "register/Toolbar.h"
#include "resources/RegisterDialogs.h"
#include "tests/register/RegisterScreenFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace tjr {
namespace {

using namespace depositwithdraw;

// What the dialog showed when it opened.
struct Opened {
    std::string caption;
    std::string date;
    std::string description;
    std::string amount;
    // The control id that had the focus; 0 until a dialog has been noted.
    int focused = 0;
    bool iconShown[3] = {}; // deposit, withdrawal, edit
};

// Adds a scripted user to the register screen: whenOpenType queues what is to be done, and the
// RegisterCommand that follows opens the dialog and lets it run. Each test therefore queues first,
// and reads opened_ only after the command has returned.
class TransactionDialogTest : public testing::RegisterScreenTest {
protected:
    // When the dialog waits: notes how it opened, fills the fields and presses `key`.
    void whenOpenType(const char* description, const char* amount, int key = plat::key::Enter) {
        // Captured by value, since this runs after whenOpenType has returned. Only the pointers
        // are copied, so the texts must live until then, as string literals do.
        whenIdle([=, this](plat::frontend::InputSink& s) {
            plat::Wnd dialog = plat::GetActiveWindow();
            opened_.caption = plat::GetWindowText(dialog);
            opened_.date = plat::GetControlText(dialog, kDateText);
            opened_.description = plat::GetControlText(dialog, kDescriptionField);
            opened_.amount = plat::GetControlText(dialog, kAmountField);
            opened_.focused = plat::GetControlId(plat::GetFocus());
            // In the order of iconShown: deposit, withdrawal, edit.
            const int icons[] = {kDepositIcon, kWithdrawIcon, kEditIcon};
            for (int i = 0; i < 3; ++i)
                opened_.iconShown[i] = plat::IsWindowVisible(plat::GetControl(dialog, icons[i]));
            // A null text leaves the field as the dialog opened it.
            if (description) plat::SetControlText(dialog, kDescriptionField, description);
            if (amount) plat::SetControlText(dialog, kAmountField, amount);
            s.key(key, true);
            s.key(key, false);
        });
    }
    // Entries 1..4 of which 2, 3 and 4 are dated today.
    void giveEntriesEndingToday() {
        // Entry 1 keeps 1 December, so the dates stay in ascending order. Entry 3 is the
        // withdrawal of 2.50, as giveEntries makes every third one.
        giveEntries(4);
        for (int j = 2; j <= 4; ++j)
            account().entry(j).date = program.today;
    }
    std::string description(int j) { return std::string(account().entry(j).description.view()); }

    Opened opened_;
};

TEST_F(TransactionDialogTest, ADepositIntoAnEmptyRegisterIsItsOnlyEntry) {
    account().openingBalance = 1000;
    enter();
    whenOpenType("Pocket money", "5");
    RegisterCommand(kDepositButtonId);
    EXPECT_EQ(opened_.caption, "Deposit");
    EXPECT_EQ(opened_.date, "Dec 16 26");
    EXPECT_EQ(opened_.description, "");
    EXPECT_EQ(opened_.focused, kDescriptionField);
    EXPECT_TRUE(opened_.iconShown[0]);
    EXPECT_FALSE(opened_.iconShown[1] || opened_.iconShown[2]);
    ASSERT_EQ(account().entryCount, 1);
    const RegisterEntry& e = account().entry(1);
    EXPECT_EQ(e.kind, kDeposit);
    EXPECT_EQ(e.date, program.today);
    // The dialog stores the description padded with spaces, unlike the texts the fixture assigns.
    EXPECT_EQ(description(1), "Pocket money             ");
    EXPECT_EQ(Amount(e.amount), 500);
    EXPECT_EQ(program.selectedRow, 1);
    EXPECT_EQ(program.topRow, 1);
    // The opening 1000 plus the deposit of 500.
    EXPECT_EQ(Amount(workingCopy.currentBalance), 1500);
    EXPECT_EQ(CurrentWindow(), program.mainWindow);
}

TEST_F(TransactionDialogTest, AWithdrawalDatedLikeThreeEntriesGoesAfterThemAndIsSelected) {
    giveEntriesEndingToday();
    // A fifth entry dated after today gives the new one something to be placed before; without it,
    // appending at the end would pass as well.
    account().entry(5) = account().entry(4);
    account().entry(5).date = {26, 12, 20};
    account().entry(5).description.assign("Later");
    account().entryCount = 5;
    enter();
    whenOpenType("Comic", "2.50");
    RegisterCommand(kWithdrawButtonId);
    EXPECT_EQ(opened_.caption, "Withdraw");
    EXPECT_TRUE(opened_.iconShown[1]);
    ASSERT_EQ(account().entryCount, 6);
    // Entries 2 to 4 share today's date, so the new one takes place 5 and pushes Later from 5 to
    // 6.
    EXPECT_EQ(description(5), "Comic                    ");
    EXPECT_EQ(account().entry(5).kind, kWithdrawal);
    EXPECT_EQ(description(6), "Later");
    EXPECT_EQ(program.selectedRow, 5);
}

TEST_F(TransactionDialogTest, AnEditKeepsTheKindAndThePlaceOfItsDate) {
    giveEntriesEndingToday();
    enter();
    // Set after entering, which makes its own selection from the dates.
    program.selectedRow = 3; // a withdrawal among the three of today
    whenOpenType("Comic books", "3");
    RegisterCommand(kEditButtonId);
    EXPECT_EQ(opened_.caption, "Edit");
    EXPECT_TRUE(opened_.iconShown[2]);
    EXPECT_EQ(opened_.description, "Entry 3");
    EXPECT_EQ(opened_.amount, "2.50");
    EXPECT_EQ(opened_.date, "Dec 16 26");
    ASSERT_EQ(account().entryCount, 4);
    EXPECT_EQ(description(3), "Comic books              ");
    EXPECT_EQ(account().entry(3).kind, kWithdrawal);
    EXPECT_EQ(Amount(account().entry(3).amount), 300);
    EXPECT_EQ(program.selectedRow, 3);
    // After the edit the mode is the one for the entry's kind, a withdrawal, although the command
    // was Edit.
    EXPECT_EQ(program.entryDialogMode, kNewWithdrawal);
}

TEST_F(TransactionDialogTest, CancelChangesNothing) {
    giveEntriesEndingToday();
    enter();
    // Copied after entering, so that the comparison covers only what the command does. It takes in
    // the whole record, including entries past entryCount.
    const auto before = std::make_unique<AccountRecord>(account());
    whenOpenType("Comic", "2.50", plat::key::Escape);
    RegisterCommand(kDepositButtonId);
    EXPECT_EQ(std::memcmp(&account(), before.get(), sizeof(AccountRecord)), 0);
    EXPECT_EQ(CurrentWindow(), program.mainWindow);
}

TEST_F(TransactionDialogTest, AFullRegisterWhoseFoldCannotBeKeptRefusesAndStaysOpen) {
    // Folding entry 1 into the opening balance would give 9,999,998 + 2 = 10,000,000, which the
    // program refuses to keep.
    giveEntries(100);
    account().entry(1).kind = kDeposit;
    account().entry(1).amount = 2;
    account().openingBalance = 9'999'998;
    enter();
    const auto before = std::make_unique<AccountRecord>(account());
    whenOpenType("Birthday", "5");
    int focusedAfterBox = 0;
    // The queued steps run in order: Enter in the dialog brings up the box, the click answers it,
    // and the last step notes the focus and closes the dialog with Escape. Without that Escape the
    // dialog would still be waiting and RegisterCommand would not return.
    whenIdleClickOk();
    whenIdle([&](plat::frontend::InputSink& s) {
        focusedAfterBox = plat::GetControlId(plat::GetFocus());
        s.key(plat::key::Escape, true);
        s.key(plat::key::Escape, false);
    });
    RegisterCommand(kDepositButtonId);
    EXPECT_EQ(boxes(),
              std::vector<std::string>{"Error: The register of Ann is full and its oldest entry cannot be "
                                       "folded into the opening balance. Delete some old entries."});
    // The focus on a field of the dialog shows that it is still open after the box.
    EXPECT_EQ(focusedAfterBox, kAmountField);
    EXPECT_EQ(std::memcmp(&account(), before.get(), sizeof(AccountRecord)), 0);
}

} // namespace
} // namespace tjr

// The memorized editor run by itself over the register: how each mode opens, the Auto Insert and
// frequency buttons that the dialog checks itself (by click and by the arrow keys), the amount's
// limits, the warning for a next date already come and the occurrences it puts into the register,
// and Cancel.
#include "memorized/MemorizedEditor.h"

#include "common/DialogPlumbing.h"
#include "entry/AccessoryButtons.h"
#include "resources/MemorizedDialogs.h"
#include "tests/memorized/MemorizedScreenFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace tjr {
namespace {

using namespace memorizedadd;
namespace spinner = depositwithdraw;

constexpr int kFrequencyButtons[] = {227, 228, 229, 230, 231, 232, 233, 234};

// What the editor showed at one moment.
struct Shown {
    std::string caption, date, description, amount;
    bool on = false, off = false, dateEnabled = false, groupEnabled = false;
    std::vector<int> checkedFrequencies;
    int enabledFrequencies = 0;
    int focused = 0;
};

Shown Look(plat::Wnd dialog) {
    Shown s;
    s.caption = plat::GetWindowText(dialog);
    s.date = plat::GetControlText(dialog, spinner::kDateText);
    s.description = plat::GetControlText(dialog, kDescriptionField);
    s.amount = plat::GetControlText(dialog, kAmountField);
    s.on = plat::IsButtonChecked(dialog, kOnButton);
    s.off = plat::IsButtonChecked(dialog, kOffButton);
    s.dateEnabled = plat::IsWindowEnabled(plat::GetControl(dialog, spinner::kDateText)) &&
                    plat::IsWindowEnabled(plat::GetControl(dialog, spinner::kDayScroll)) &&
                    plat::IsWindowEnabled(plat::GetControl(dialog, spinner::kPreviousMonth)) &&
                    plat::IsWindowEnabled(plat::GetControl(dialog, spinner::kNextMonth)) &&
                    plat::IsWindowEnabled(plat::GetControl(dialog, spinner::kDateLabel));
    s.groupEnabled = plat::IsWindowEnabled(plat::GetControl(dialog, kFrequencyGroup));
    for (int id : kFrequencyButtons) {
        if (plat::IsButtonChecked(dialog, id)) s.checkedFrequencies.push_back(id);
        if (plat::IsWindowEnabled(plat::GetControl(dialog, id))) ++s.enabledFrequencies;
    }
    s.focused = plat::GetControlId(plat::GetFocus());
    return s;
}

class MemorizedEditorTest : public testing::MemorizedScreenTest {
protected:
    void SetUp() override {
        MemorizedScreenTest::SetUp();
        giveMemorized(kDeposit, "Allowance", 500, kMonthly, {27, 1, 5});
        giveMemorized(kWithdrawal, "Books", 1299, kNoSchedule, {26, 3, 1});
        giveMemorized(kDeposit, "Gift", 2000);
    }
    void whenShownLook(Shown& into) {
        whenShown([&into](plat::Wnd dialog) { into = Look(dialog); });
    }
    EditorResult run(int mode, int selection = 0) {
        program.entryDialogMode = mode;
        program.memorizedSelection = selection;
        return EditMemorized();
    }
};

struct OpenCase {
    int mode;
    int selection;
    Shown expected;
};

TEST_F(MemorizedEditorTest, EachModeOpensWithItsCaptionFieldsAndSchedule) {
    enterRegister();
    const OpenCase cases[] = {
        {kNewDeposit, 0, {"Add Memorized Deposit", "Dec 16 26", "", "0", false, true, false, false, {}, 0}},
        {kNewWithdrawal,
         0,
         {"Add Memorized Withdrawal", "Dec 16 26", "", "0", false, true, false, false, {}, 0}},
        // A scheduled transaction shows its next date; one without a schedule starts from today.
        {kEditEntry,
         1,
         {"Edit Memorized Transaction", "Jan  5 27", "Allowance", "5.00", true, false, true, true, {229}, 8}},
        {kEditEntry,
         2,
         {"Edit Memorized Transaction", "Dec 16 26", "Books", "12.99", false, true, false, false, {}, 0}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.expected.caption + " " + std::to_string(c.selection));
        Shown shown;
        whenShownLook(shown);
        whenIdlePress(plat::key::Escape);
        EXPECT_EQ(run(c.mode, c.selection), EditorResult::Cancelled);
        EXPECT_EQ(shown.caption, c.expected.caption);
        EXPECT_EQ(shown.date, c.expected.date);
        EXPECT_EQ(shown.description, c.expected.description);
        EXPECT_EQ(shown.amount, c.expected.amount);
        EXPECT_EQ(shown.on, c.expected.on);
        EXPECT_EQ(shown.off, c.expected.off);
        EXPECT_EQ(shown.dateEnabled, c.expected.dateEnabled);
        EXPECT_EQ(shown.groupEnabled, c.expected.groupEnabled);
        EXPECT_EQ(shown.checkedFrequencies, c.expected.checkedFrequencies);
        EXPECT_EQ(shown.enabledFrequencies, c.expected.enabledFrequencies);
        EXPECT_EQ(shown.focused, kDescriptionField);
    }
}

TEST_F(MemorizedEditorTest, OnWhileMonthlyIsShownSwitchesToWeeklyAlone) {
    enterRegister();
    Shown afterOn, afterOff, afterQuarterly;
    whenIdleClickControl(kOnButton);
    whenShownLook(afterOn);
    whenIdleClickControl(kOffButton);
    whenShownLook(afterOff);
    whenIdleClickControl(kOnButton);
    whenIdleClickControl(231);
    whenShownLook(afterQuarterly);
    whenIdlePress(plat::key::Enter);
    EXPECT_EQ(run(kEditEntry, 1), EditorResult::Stored);
    EXPECT_TRUE(afterOn.on && !afterOn.off);
    EXPECT_EQ(afterOn.checkedFrequencies, std::vector<int>{227});
    EXPECT_TRUE(afterOff.off && !afterOff.on);
    EXPECT_TRUE(afterOff.checkedFrequencies.empty());
    EXPECT_EQ(afterOff.enabledFrequencies, 0);
    EXPECT_FALSE(afterOff.dateEnabled || afterOff.groupEnabled);
    EXPECT_EQ(afterQuarterly.checkedFrequencies, std::vector<int>{231});
    EXPECT_EQ(workingCopy.memorizedEntry(1).frequency, kQuarterly);
    EXPECT_EQ(workingCopy.memorizedEntry(1).nextDate, (ShortDate{27, 1, 5}));
}

// The platform clicks the radio button the arrow keys reach; plain buttons rely on the dialog to
// check it, as for a click by the mouse.
TEST_F(MemorizedEditorTest, ArrowKeysInAGroupCheckTheButtonReached) {
    enterRegister();
    Shown afterDown, afterRight, afterUpInAutoInsert, afterDownInAutoInsert;
    whenShown([](plat::Wnd dialog) { plat::SetFocus(plat::GetControl(dialog, 229)); }); // Monthly
    whenIdleKeys({plat::key::Down});
    whenShownLook(afterDown);
    whenIdleKeys({plat::key::Right});
    whenIdleKeys({plat::key::Right});
    whenShownLook(afterRight);
    whenShown([](plat::Wnd dialog) { plat::SetFocus(plat::GetControl(dialog, kOnButton)); });
    whenIdleKeys({plat::key::Down});
    whenShownLook(afterDownInAutoInsert);
    whenIdleKeys({plat::key::Up});
    whenShownLook(afterUpInAutoInsert);
    whenIdlePress(plat::key::Enter);
    EXPECT_EQ(run(kEditEntry, 1), EditorResult::Stored);
    EXPECT_EQ(afterDown.checkedFrequencies, std::vector<int>{230});
    EXPECT_EQ(afterDown.focused, 230);
    EXPECT_EQ(afterRight.checkedFrequencies, std::vector<int>{232});
    EXPECT_TRUE(afterDownInAutoInsert.off && !afterDownInAutoInsert.on);
    EXPECT_EQ(afterDownInAutoInsert.enabledFrequencies, 0);
    EXPECT_TRUE(afterUpInAutoInsert.on && !afterUpInAutoInsert.off);
    EXPECT_EQ(afterUpInAutoInsert.checkedFrequencies, std::vector<int>{227});
    EXPECT_EQ(workingCopy.memorizedEntry(1).frequency, kWeekly);
}

struct AmountCase {
    const char* typed;
    std::vector<std::string> boxes;
    Amount stored; // -1: nothing stored
};

TEST_F(MemorizedEditorTest, AmountsUpTo99999Point99AreTaken) {
    enterRegister();
    const AmountCase cases[] = {
        {"100000", {"Error: This number is too large."}, -1},
        {"99999.99", {}, 9'999'999},
        {"-1", {"Error: A negative number is not allowed."}, -1},
        {"1O", {"Error: A number is expected in this field."}, -1},
        {"", {"Error: This field cannot be blank."}, -1},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes().clear();
        const auto before = std::make_unique<AccountRecord>(workingCopy);
        whenIdleSetText(kDescriptionField, "Kite");
        whenIdleSetText(kAmountField, c.typed);
        whenIdlePress(plat::key::Enter);
        int focusedAfterBox = 0;
        if (c.stored < 0) {
            whenIdlePress(plat::key::Enter); // the error box
            whenShown(
                [&focusedAfterBox](plat::Wnd) { focusedAfterBox = plat::GetControlId(plat::GetFocus()); });
            whenIdlePress(plat::key::Escape);
        }
        const EditorResult result = run(kNewDeposit);
        EXPECT_EQ(boxes(), c.boxes);
        if (c.stored < 0) {
            EXPECT_EQ(result, EditorResult::Cancelled);
            EXPECT_EQ(focusedAfterBox, kAmountField);
            EXPECT_EQ(std::memcmp(&workingCopy, before.get(), sizeof(AccountRecord)), 0);
        } else {
            EXPECT_EQ(result, EditorResult::Stored);
            ASSERT_EQ(workingCopy.memorizedCount, 4);
            EXPECT_EQ(memorizedDescription(4), "Kite");
            EXPECT_EQ(Amount(workingCopy.memorizedEntry(4).amount), c.stored);
            EXPECT_EQ(program.memorizedSelection, 4);
        }
    }
}

TEST_F(MemorizedEditorTest, ABlankDescriptionIsRefusedWithTheFocusBackOnIt) {
    enterRegister();
    int focusedAfterBox = 0;
    whenIdleSetText(kDescriptionField, "   ");
    whenIdlePress(plat::key::Enter);
    whenIdlePress(plat::key::Enter);
    whenShown([&focusedAfterBox](plat::Wnd) { focusedAfterBox = plat::GetControlId(plat::GetFocus()); });
    whenIdlePress(plat::key::Escape);
    EXPECT_EQ(run(kNewWithdrawal), EditorResult::Cancelled);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Error: This field cannot be blank."});
    EXPECT_EQ(focusedAfterBox, kDescriptionField);
    EXPECT_EQ(workingCopy.memorizedCount, 3);
}

// What a new memorized withdrawal stores: its kind, the padded description, no schedule, zero reserved
// bytes, and the spinner's date even though Auto Insert was switched Off after the date was changed.
TEST_F(MemorizedEditorTest, ANewWithdrawalStoresItsFieldsAndTheSpinnersDate) {
    enterRegister();
    whenIdleSetText(kDescriptionField, "Comics");
    whenIdleSetText(kAmountField, "3.5");
    whenIdleClickControl(kOnButton);
    whenIdleClickControl(spinner::kNextMonth);
    whenIdleClickControl(kOffButton);
    whenIdlePress(plat::key::Enter);
    EXPECT_EQ(run(kNewWithdrawal), EditorResult::Stored);
    ASSERT_EQ(workingCopy.memorizedCount, 4);
    const MemorizedEntry& m = workingCopy.memorizedEntry(3);
    EXPECT_EQ(m.kind, kWithdrawal);
    EXPECT_EQ(m.description.padded(), "Comics                   ");
    EXPECT_EQ(m.description.length, kDescriptionLength);
    EXPECT_EQ(Amount(m.amount), 350);
    EXPECT_EQ(m.frequency, kNoSchedule);
    EXPECT_EQ(m.nextDate, (ShortDate{27, 1, 1}));
    EXPECT_EQ(std::vector<std::uint8_t>(std::begin(m.reserved), std::end(m.reserved)),
              std::vector<std::uint8_t>(4, 0));
    EXPECT_EQ(program.memorizedSelection, 3);
}

// A weekly transaction three weeks overdue: the warning, then four occurrences (21, 14 and 7 days
// ago and today) in the register, stored into the account's slot with the balances recomputed, and
// the schedule moved on to a week after today.
TEST_F(MemorizedEditorTest, ADueScheduleWarnsAndInsertsEveryOccurrenceAtOnce) {
    account().openingBalance = 1000;
    enterRegister();
    program.selectedRow = 0;
    whenIdleClickControl(kOnButton);
    whenIdleClickControl(spinner::kPreviousMonth); // Nov 30
    whenShown([](plat::Wnd) { program.spinnerDate = {26, 11, 25}; });
    whenIdleClickControl(1);
    whenIdlePress(plat::key::Escape); // Cancel on the warning keeps the dialog open
    whenIdleClickControl(1);
    whenIdleClickOk();
    EXPECT_EQ(run(kEditEntry, 3), EditorResult::InsertNow);
    const std::string warning =
        "Warning: Next Date is on or prior to the System Date. Transactions will be added "
        "to the register.";
    EXPECT_EQ(boxes(), (std::vector<std::string>{warning, warning}));
    ASSERT_EQ(account().entryCount, 4);
    const ShortDate dates[] = {{26, 11, 25}, {26, 12, 2}, {26, 12, 9}, {26, 12, 16}};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(account().entry(j).date, dates[j - 1]) << j;
        EXPECT_EQ(account().entry(j).kind, kDeposit);
        EXPECT_EQ(Amount(account().entry(j).amount), 2000);
    }
    EXPECT_EQ(Amount(workingCopy.currentBalance), 9000);
    EXPECT_EQ(program.runningBalances[4], 9000);
    EXPECT_EQ(workingCopy.memorizedEntry(3).frequency, kWeekly);
    EXPECT_EQ(workingCopy.memorizedEntry(3).nextDate, (ShortDate{26, 12, 23}));
    EXPECT_EQ(program.selectedRow, 4);
    EXPECT_EQ(program.memorizedSelection, 3); // not the view's reset to the first line
}

// A full register whose oldest entry cannot be folded stops the catch-up: the register is stored and
// repainted with what was placed, then the box names the account.
TEST_F(MemorizedEditorTest, AFullRegisterThatCannotFoldIsReportedAfterTheRefresh) {
    giveEntries(100);
    account().entry(1).kind = kDeposit;
    account().entry(1).amount = 2;
    account().openingBalance = 9'999'998;
    enterRegister();
    whenIdleClickControl(kOnButton);
    whenShown([](plat::Wnd) { program.spinnerDate = program.today; });
    whenIdleClickControl(1);
    whenIdleClickOk(); // the warning
    // What the box finds: the account's slot already holds the edited schedule, and the register's view
    // is already reset onto the latest entry up to today (entry 16, 16 December).
    int selectedRowAtBox = 0;
    int slotFrequencyAtBox = -1;
    whenShown([&](plat::Wnd) {
        selectedRowAtBox = program.selectedRow;
        slotFrequencyAtBox = account().memorizedEntry(3).frequency;
    });
    whenIdleClickOk(); // the error
    // The selection elsewhere in the view, where the register was left.
    ASSERT_LT(program.topRow, 16);
    program.selectedRow = program.topRow;
    EXPECT_EQ(run(kEditEntry, 3), EditorResult::InsertNow);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1], "Error: The register of Ann is full and its oldest entry cannot be folded into the "
                          "opening balance. Delete some old entries.");
    EXPECT_EQ(selectedRowAtBox, 16);
    EXPECT_EQ(slotFrequencyAtBox, kWeekly);
    EXPECT_EQ(account().entryCount, 100);
    EXPECT_EQ(account().memorizedEntry(3).nextDate, program.today); // tried again at the next start
    EXPECT_EQ(program.memorizedSelection, 3);
}

// The calendar button puts the focus in the description and opens the month calendar, which takes the
// help hook while it is open and gives it back to the editor when it closes.
TEST_F(MemorizedEditorTest, TheCalendarButtonHandsTheHelpHookOnAndBack) {
    enterRegister();
    std::string inFront;
    bool calendarHooked = false, editorHookedAfter = false;
    int focusedAfter = 0;
    whenIdleClickControl(kCalendarButtonId);
    whenShown([&](plat::Wnd calendar) {
        inFront = plat::GetWindowText(calendar);
        calendarHooked = HookedDialog() == calendar;
    });
    whenIdlePress(plat::key::Escape);
    whenShown([&](plat::Wnd editor) {
        editorHookedAfter = HookedDialog() == editor;
        focusedAfter = plat::GetControlId(plat::GetFocus());
    });
    whenIdlePress(plat::key::Escape);
    EXPECT_EQ(run(kNewDeposit), EditorResult::Cancelled);
    EXPECT_NE(inFront, "Add Memorized Deposit");
    EXPECT_TRUE(calendarHooked);
    EXPECT_TRUE(editorHookedAfter);
    EXPECT_EQ(focusedAfter, kDescriptionField);
}

TEST_F(MemorizedEditorTest, AScheduleAfterTodayNeitherWarnsNorInserts) {
    enterRegister();
    whenIdleClickControl(kOnButton);
    whenShown([](plat::Wnd) { program.spinnerDate = {26, 12, 17}; });
    whenIdleClickControl(1);
    EXPECT_EQ(run(kEditEntry, 3), EditorResult::Stored);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(account().entryCount, 0);
    EXPECT_EQ(workingCopy.entryCount, 0);
    EXPECT_EQ(workingCopy.memorizedEntry(3).nextDate, (ShortDate{26, 12, 17}));
}

TEST_F(MemorizedEditorTest, CancelChangesNothing) {
    enterRegister();
    const auto before = std::make_unique<AccountRecord>(workingCopy);
    whenIdleSetText(kDescriptionField, "Changed");
    whenIdleClickControl(kOffButton);
    whenIdleClickControl(2);
    EXPECT_EQ(run(kEditEntry, 1), EditorResult::Cancelled);
    EXPECT_EQ(std::memcmp(&workingCopy, before.get(), sizeof(AccountRecord)), 0);
    EXPECT_EQ(program.memorizedSelection, 1);
}

// Without auto-scroll the fields take only what their width shows: 25 characters of the description
// and 8 of the amount.
TEST_F(MemorizedEditorTest, TheFieldsTakeNoMoreThanTheirWidthShows) {
    enterRegister();
    std::string description, amount;
    whenIdle([](plat::frontend::InputSink& s) {
        for (int i = 0; i < 30; ++i)
            s.character('W');
    });
    whenShown([](plat::Wnd dialog) { plat::SetFocus(plat::GetControl(dialog, kAmountField)); });
    whenIdle([](plat::frontend::InputSink& s) {
        for (int i = 0; i < 12; ++i)
            s.character('9');
    });
    whenShown([&](plat::Wnd dialog) {
        description = plat::GetControlText(dialog, kDescriptionField);
        amount = plat::GetControlText(dialog, kAmountField);
    });
    whenIdlePress(plat::key::Escape);
    run(kNewDeposit);
    EXPECT_EQ(description, std::string(25, 'W'));
    EXPECT_EQ(amount.size(), 8u);
}

} // namespace
} // namespace tjr

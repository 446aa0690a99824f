// The goal editor on DEPOSIT_WITHDRAW: how it opens to add or to edit, the checks of OK in the order
// the user meets them (blank description, a description another goal has, the amount), what OK
// stores and where, Cancel, and the light-grey band it shares with the transaction dialog.
#include "goals/GoalEditor.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "entry/AccessoryButtons.h"
#include "platform/api/Drawing.h"
#include "resources/RegisterDialogs.h"
#include "tests/goals/GoalsScreenFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tjr {
namespace {

using namespace depositwithdraw;

// What the editor showed when it opened.
struct Opened {
    std::string caption;
    std::string date;
    std::string description;
    std::string amount;
    int focused = 0;
    bool recallShown = true;
    bool iconShown = true; // any of the three
    bool placeholderShown = true;
    bool accessoryButtons = false;
    int descriptionWidth = 0;
    int amountWidth = 0;
};

constexpr int kClickOk = 0;

class GoalEditorTest : public testing::GoalsScreenTest {
protected:
    void SetUp() override {
        GoalsScreenTest::SetUp();
        giveGoals({{"Bike", {27, 3, 5}, 12999}, {"Kite", {27, 4, 1}, 450}, {"Yoyo", {27, 4, 1}, 300}});
    }
    static Opened look() {
        Opened o;
        const plat::Wnd dialog = active();
        o.caption = plat::GetWindowText(dialog);
        o.date = plat::GetControlText(dialog, kDateText);
        o.description = plat::GetControlText(dialog, kDescriptionField);
        o.amount = plat::GetControlText(dialog, kAmountField);
        o.focused = plat::GetControlId(plat::GetFocus());
        o.recallShown = plat::IsWindowVisible(control(kRecallButton));
        o.iconShown = false;
        for (int icon : {kDepositIcon, kWithdrawIcon, kEditIcon})
            o.iconShown |= plat::IsWindowVisible(control(icon));
        o.placeholderShown = plat::IsWindowVisible(control(kToolPlaceholder));
        o.accessoryButtons = plat::IsWindowVisible(control(kCalculatorButtonId)) &&
                             plat::IsWindowVisible(control(kCalendarButtonId));
        o.descriptionWidth = plat::GetWindowRect(control(kDescriptionField)).width();
        o.amountWidth = plat::GetWindowRect(control(kAmountField)).width();
        return o;
    }
    // When the editor waits: notes how it opened, fills in the fields (null: leaves one as it is) and
    // presses `key`, or clicks OK for key 0 (a click on a spinner button leaves the focus there, and
    // Enter then presses that button).
    void whenOpenType(const char* description, const char* amount, int key = plat::key::Enter) {
        whenIdle([=, this](plat::frontend::InputSink& s) {
            opened_ = look();
            if (description) plat::SetControlText(active(), kDescriptionField, description);
            if (amount) plat::SetControlText(active(), kAmountField, amount);
            key ? press(s, key) : plat::testing::ClickAtCentre(s, control(1));
        });
    }
    // Runs the editor over the register in `mode` on goal `selection`, as the goals list does.
    bool runEditor(int mode, int selection = 0) {
        program.entryDialogMode = mode;
        program.goalSelection = selection;
        SetCurrentWindow(program.mainWindow);
        return EditGoal();
    }

    Opened opened_;
};

TEST_F(GoalEditorTest, OpensEmptyOnTodayToAddAndWithTheGoalToEdit) {
    struct OpenCase {
        int mode;
        int selection;
        const char* caption;
        const char* date;
        const char* description;
        const char* amount;
    } cases[] = {
        {kNewDeposit, 2, "Add Goal", "Dec 16 26", "", ""},
        {kEditEntry, 1, "Edit Goal", "Mar  5 27", "Bike", "129.99"},
        {kEditEntry, 3, "Edit Goal", "Apr  1 27", "Yoyo", "3.00"},
    };
    enter();
    const ScreenMetrics& m = program.metrics;
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.caption + std::string(" ") + c.description);
        whenOpenType(nullptr, nullptr, plat::key::Escape);
        EXPECT_FALSE(runEditor(c.mode, c.selection));
        EXPECT_EQ(opened_.caption, c.caption);
        EXPECT_EQ(opened_.date, c.date);
        EXPECT_EQ(opened_.description, c.description);
        EXPECT_EQ(opened_.amount, c.amount);
        EXPECT_EQ(opened_.focused, kDescriptionField);
        EXPECT_FALSE(opened_.recallShown);
        EXPECT_FALSE(opened_.iconShown);
        EXPECT_FALSE(opened_.placeholderShown);
        EXPECT_TRUE(opened_.accessoryButtons);
        EXPECT_EQ(opened_.descriptionWidth, 26 * m.fixedMaxCharWidth);
        EXPECT_EQ(opened_.amountWidth, 9 * m.fixedMaxCharWidth);
    }
}

// Each refusal shows its message, puts the focus on the field at fault and leaves the goals as they
// were; a description is checked before the amount.
TEST_F(GoalEditorTest, RefusalsKeepTheEditorOpenOnTheFieldAtFault) {
    struct RefusalCase {
        int mode;
        int selection;
        const char* description;
        const char* amount;
        const char* box;
        int focused;
    } cases[] = {
        {kNewDeposit, 0, "   ", "5", "Error: This field cannot be blank.", kDescriptionField},
        {kNewDeposit, 0, "bIKE", "5", "Error: This Goal Description is already used.", kDescriptionField},
        {kNewDeposit, 0, "kite", "not a number", "Error: This Goal Description is already used.",
         kDescriptionField},
        {kEditEntry, 3, "KITE", "5", "Error: This Goal Description is already used.", kDescriptionField},
        {kNewDeposit, 0, "Skates", "", "Error: This field cannot be blank.", kAmountField},
        {kNewDeposit, 0, "Skates", "abc", "Error: A number is expected in this field.", kAmountField},
        {kNewDeposit, 0, "Skates", "-5", "Error: A negative number is not allowed.", kAmountField},
        {kNewDeposit, 0, "Skates", "100000", "Error: This number is too large.", kAmountField},
    };
    enter();
    const auto before = std::make_unique<AccountRecord>(workingCopy);
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.description + std::string("/") + c.amount);
        boxes().clear();
        int focusedAfterBox = 0;
        whenOpenType(c.description, c.amount);
        whenIdleClickOk();
        whenIdle([&](plat::frontend::InputSink& s) {
            focusedAfterBox = plat::GetControlId(plat::GetFocus());
            press(s, plat::key::Escape);
        });
        EXPECT_FALSE(runEditor(c.mode, c.selection));
        EXPECT_EQ(boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(focusedAfterBox, c.focused);
        EXPECT_EQ(std::memcmp(&workingCopy, before.get(), sizeof(AccountRecord)), 0);
    }
}

// OK stores the goal whole: the description padded to 25 characters, the spinner's date, the amount
// and zero reserved bytes; the stored goal becomes the selection.
TEST_F(GoalEditorTest, OkStoresTheGoalInDateOrderAndSelectsIt) {
    struct StoreCase {
        const char* what;
        int mode;
        int selection;
        const char* description;
        const char* amount;
        int monthsOn; // presses of the spinner's ">": the first of the next month
        ShortDate date;
        Amount cents;
        int slot;
        std::vector<std::string> order;
    } cases[] = {
        {"a new goal dated today comes first",
         kNewDeposit,
         0,
         "Skates",
         "0",
         0,
         {26, 12, 16},
         0,
         1,
         {"Skates", "Bike", "Kite", "Yoyo"}},
        {"a new goal dated like two others goes after them",
         kNewDeposit,
         0,
         "Skates",
         "99999.99",
         4,
         {27, 4, 1},
         9999999,
         4,
         {"Bike", "Kite", "Yoyo", "Skates"}},
        {"only the case of its own description changed: accepted",
         kEditEntry,
         1,
         "BIKE",
         "1",
         0,
         {27, 3, 5},
         100,
         1,
         {"BIKE", "Kite", "Yoyo"}},
        {"the first of two same-dated goals keeps its slot",
         kEditEntry,
         2,
         "Zebra",
         "2.5",
         0,
         {27, 4, 1},
         250,
         2,
         {"Bike", "Zebra", "Yoyo"}},
        {"a changed date moves it after the goals of that date",
         kEditEntry,
         1,
         "Bike",
         "129.99",
         1,
         {27, 4, 1},
         12999,
         3,
         {"Kite", "Yoyo", "Bike"}},
        {"typed beyond 25 characters is refused: the first 25 are stored",
         kNewDeposit,
         0,
         "A present for my sister!! and more",
         "1",
         0,
         {26, 12, 16},
         100,
         1,
         {"A present for my sister!!", "Bike", "Kite", "Yoyo"}},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        enter();
        whenIdle([&c](plat::frontend::InputSink& s) {
            for (int i = 0; i < c.monthsOn; ++i)
                plat::testing::ClickAtCentre(s, control(kNextMonth));
        });
        whenOpenType(c.description, c.amount, kClickOk);
        EXPECT_TRUE(runEditor(c.mode, c.selection));
        EXPECT_EQ(goalDescriptions(), c.order);
        EXPECT_EQ(program.goalSelection, c.slot);
        GoalEntry expected{};
        expected.description = PaddedDescription(c.order[std::size_t(c.slot - 1)]);
        expected.date = c.date;
        expected.amount = c.cents;
        EXPECT_EQ(std::memcmp(&workingCopy.goal(c.slot), &expected, sizeof(GoalEntry)), 0);
        DestroyRegisterControls();
    }
}

TEST_F(GoalEditorTest, CancelChangesNothing) {
    enter();
    const auto before = std::make_unique<AccountRecord>(workingCopy);
    program.goalSelection = 2;
    whenOpenType("Skates", "5", plat::key::Escape);
    EXPECT_FALSE(runEditor(kEditEntry, 2));
    EXPECT_EQ(std::memcmp(&workingCopy, before.get(), sizeof(AccountRecord)), 0);
    EXPECT_EQ(program.goalSelection, 2);
    EXPECT_EQ(CurrentWindow(), program.mainWindow);
}

// The band behind the buttons is painted light grey with a black outline, below the dialog's own
// background.
TEST_F(GoalEditorTest, TheLowerBandIsLightGrey) {
    enter();
    plat::Color inside{}, outline{}, above{};
    whenIdle([&](plat::frontend::InputSink& s) {
        const plat::Wnd dialog = active();
        SetCurrentWindow(dialog);
        const plat::Rect band = GetControlRect(kLowerBand);
        plat::ClientDC dc(dialog);
        inside = dc.getPixel(band.left + 4, band.bottom - 3);
        outline = dc.getPixel(band.left + 20, band.top + 1);
        above = dc.getPixel(band.left + 4, band.top - 3);
        press(s, plat::key::Escape);
    });
    runEditor(kNewDeposit);
    EXPECT_EQ(inside, (plat::Color{192, 192, 192}));
    EXPECT_EQ(outline, (plat::Color{0, 0, 0}));
    EXPECT_NE(above, inside);
}

} // namespace
} // namespace tjr

// The goals list run from the register's Goals command: its lines and layout, the buttons that the
// number of goals and the permission leave, the selection it keeps, and Add, Edit, Delete and a double
// click as the user meets them.
#include "goals/GoalsList.h"

#include "goals/GoalLines.h"
#include "platform/api/ListBox.h"
#include "register/RegisterScreen.h"
#include "register/Toolbar.h"
#include "resources/GoalsDialogs.h"
#include "resources/RegisterDialogs.h"
#include "tests/goals/GoalsScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tjr {
namespace {

using namespace goalslist;

// What the list showed while it waited.
struct Seen {
    std::string caption;
    std::vector<std::string> lines;
    int selectedLine = -1; // 0-based, -1 for none
    bool enabled[3] = {};  // Add Goal, Edit, Delete
    bool shown[3] = {};
    bool graphAndExitUsable = false;
};

constexpr int kChangeButtons[3] = {kAddGoal, kEdit, kDelete};

class GoalsListTest : public testing::GoalsScreenTest {
protected:
    static Seen look() {
        Seen seen;
        const plat::Wnd dialog = active();
        seen.caption = plat::GetWindowText(dialog);
        for (int i = 0; i < plat::ListGetCount(dialog, kList); ++i)
            seen.lines.push_back(plat::ListGetText(dialog, kList, i));
        seen.selectedLine = plat::ListGetCurSel(dialog, kList);
        for (int b = 0; b < 3; ++b) {
            seen.enabled[b] = plat::IsWindowEnabled(control(kChangeButtons[b]));
            seen.shown[b] = plat::IsWindowVisible(control(kChangeButtons[b]));
        }
        seen.graphAndExitUsable = true;
        for (int id : {kGraph, kExit})
            seen.graphAndExitUsable &=
                plat::IsWindowVisible(control(id)) && plat::IsWindowEnabled(control(id));
        return seen;
    }
    // The next time the program waits: what it shows goes into `seen`.
    void whenIdleLook(Seen& seen) {
        whenIdle([&seen](plat::frontend::InputSink&) { seen = look(); });
    }
    void whenIdlePressKey(int key) {
        whenIdle([key](plat::frontend::InputSink& s) { press(s, key); });
    }
    // Opens the list from the register's toolbar command, as the Goals button does.
    void openList() { RegisterCommand(kGoalsButtonId); }
};

TEST_F(GoalsListTest, ButtonsFollowTheNumberOfGoalsAndThePermission) {
    struct ButtonsCase {
        const char* what;
        int goals;
        int childMayUpdate;
        bool supervisor;
        bool enabled[3]; // Add Goal, Edit, Delete
        bool shown;      // the three buttons that change goals
        int selectedLine;
    } cases[] = {
        {"no goal: nothing to edit or delete, no line selected", 0, 1, false, {true, false, false}, true, -1},
        {"three goals", 3, 1, false, {true, true, true}, true, 0},
        {"ten goals: no room for another", 10, 1, false, {false, true, true}, true, 0},
        {"the child may not change the account", 3, 0, false, {true, true, true}, false, 0},
        {"the supervisor may", 3, 0, true, {true, true, true}, true, 0},
    };
    for (const ButtonsCase& c : cases) {
        SCOPED_TRACE(c.what);
        giveTenGoals();
        account().goalCount = std::uint8_t(c.goals);
        account().childMayUpdate = std::uint8_t(c.childMayUpdate);
        program.supervisorMode = c.supervisor;
        enter();
        Seen seen;
        whenIdleLook(seen);
        whenIdlePressKey(plat::key::Escape);
        openList();
        EXPECT_EQ(seen.caption, "Goals");
        EXPECT_EQ(int(seen.lines.size()), c.goals);
        EXPECT_EQ(seen.selectedLine, c.selectedLine);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(seen.enabled[b], c.enabled[b]) << "button " << kChangeButtons[b];
            EXPECT_EQ(seen.shown[b], c.shown) << "button " << kChangeButtons[b];
        }
        EXPECT_TRUE(seen.graphAndExitUsable);
        DestroyRegisterControls();
    }
}

// The lines are the goals' texts in the fixed-pitch font, in a list box of 46 cells and a scroll bar
// centred where the template put it; the header's columns stand over theirs.
TEST_F(GoalsListTest, LinesAndHeaderInTheFixedPitchFont) {
    giveGoals({{"Bike", {27, 3, 5}, 12999},
               {"Kite", {27, 4, 1}, 450},
               {"A present for my sister!!", {27, 5, 9}, 0}});
    enter();
    Seen seen;
    plat::Rect list, header;
    plat::Point clientOrigin;
    plat::StockFont listFont{}, headerFont{};
    whenIdle([&](plat::frontend::InputSink&) {
        seen = look();
        clientOrigin = plat::ClientToScreen(active(), {0, 0});
        list = plat::GetWindowRect(control(kList));
        header = plat::GetWindowRect(control(kHeader));
        listFont = plat::GetWindowFont(control(kList));
        headerFont = plat::GetWindowFont(control(kHeader));
    });
    whenIdlePressKey(plat::key::Escape);
    openList();
    ASSERT_EQ(seen.lines,
              (std::vector<std::string>{GoalLine(workingCopy.goal(1)), GoalLine(workingCopy.goal(2)),
                                        GoalLine(workingCopy.goal(3))}));
    EXPECT_EQ(seen.lines[0], "Bike                      Mar  5 27    129.99");
    const ScreenMetrics& m = program.metrics;
    EXPECT_EQ(list.width(), 46 * m.fixedMaxCharWidth + plat::GetSystemMetric(plat::Metric::VScrollWidth));
    const plat::Rect templated = plat::DialogUnitsToPixels(6, 17, 222, 96);
    EXPECT_NEAR(list.left - clientOrigin.x + list.right - clientOrigin.x, templated.left + templated.right,
                2);
    EXPECT_EQ(header.left, list.left + m.fixedMaxCharWidth / 2 - 1);
    EXPECT_GE(header.width(), 45 * m.fixedCharWidth);
    EXPECT_EQ(listFont, plat::StockFont::SystemFixed);
    EXPECT_EQ(headerFont, plat::StockFont::SystemFixed);
}

// The list starts on goalSelection and gives the line the user chose back to it when it closes, so
// that it opens there again.
TEST_F(GoalsListTest, TheSelectionLivesOnWhileTheRegisterIsOpen) {
    giveGoals({{"Bike", {27, 3, 5}}, {"Kite", {27, 4, 1}}, {"Yoyo", {27, 5, 9}}});
    enter();
    program.goalSelection = 2;
    Seen first, second;
    whenIdleLook(first);
    whenIdlePressKey(plat::key::Down);
    whenIdlePressKey(plat::key::Enter); // the default button, Exit
    openList();
    EXPECT_EQ(first.selectedLine, 1);
    EXPECT_EQ(program.goalSelection, 3);
    whenIdleLook(second);
    whenIdlePressKey(plat::key::Escape);
    openList();
    EXPECT_EQ(second.selectedLine, 2);
    EXPECT_EQ(program.goalSelection, 3);
}

// Delete asks first, with the description's blanks trimmed; on OK the lines close up and the line
// above the deleted last one is selected, on Cancel nothing changes.
TEST_F(GoalsListTest, DeleteAsksAndSelectsTheLineAboveAGoneLastLine) {
    struct DeleteCase {
        int answer; // the box's button
        std::vector<std::string> left;
        int selectedLine;
    } cases[] = {{1, {"Bike", "Kite"}, 1}, {2, {"Bike", "Kite", "  Yoyo"}, 2}};
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.answer);
        giveGoals({{"Bike", {27, 3, 5}}, {"Kite", {27, 4, 1}}, {"  Yoyo", {27, 5, 9}}});
        enter();
        program.goalSelection = 3;
        boxes().clear();
        Seen seen;
        whenIdleClickControl(kDelete);
        whenIdleClick([answer = c.answer] { return control(answer); });
        whenIdleLook(seen);
        whenIdlePressKey(plat::key::Escape);
        openList();
        EXPECT_EQ(boxes(), std::vector<std::string>{"Delete: Delete Yoyo?"});
        EXPECT_EQ(goalDescriptions(), c.left);
        EXPECT_EQ(int(seen.lines.size()), int(c.left.size()));
        EXPECT_EQ(seen.selectedLine, c.selectedLine);
        EXPECT_EQ(program.goalSelection, c.selectedLine + 1);
        DestroyRegisterControls();
    }
}

TEST_F(GoalsListTest, DeletingOneOfTenGoalsMakesRoomForAnother) {
    giveTenGoals();
    enter();
    Seen before, after;
    whenIdleLook(before);
    whenIdleClickControl(kDelete);
    whenIdleClickOk();
    whenIdleLook(after);
    whenIdlePressKey(plat::key::Escape);
    openList();
    EXPECT_FALSE(before.enabled[0]);
    EXPECT_TRUE(after.enabled[0]);
    EXPECT_EQ(after.lines.size(), 9u);
    EXPECT_EQ(after.selectedLine, 0);
}

// Add Goal opens the editor; the new goal takes its date's line and is selected, and the first goal
// makes Edit and Delete usable.
TEST_F(GoalsListTest, AnAddedGoalIsSelectedOnItsLine) {
    enter();
    Seen empty, one, two;
    std::string editorCaption;
    whenIdleLook(empty);
    whenIdleClickControl(kAddGoal);
    whenIdle([&](plat::frontend::InputSink& s) {
        editorCaption = plat::GetWindowText(active());
        plat::SetControlText(active(), depositwithdraw::kDescriptionField, "Kite");
        plat::SetControlText(active(), depositwithdraw::kAmountField, "4.50");
        plat::testing::ClickAtCentre(s, control(depositwithdraw::kNextMonth)); // the first of January
        plat::testing::ClickAtCentre(s, control(1));
    });
    whenIdleLook(one);
    whenIdleClickControl(kAddGoal);
    whenIdle([](plat::frontend::InputSink& s) {
        plat::SetControlText(active(), depositwithdraw::kDescriptionField, "Book");
        plat::SetControlText(active(), depositwithdraw::kAmountField, "7");
        press(s, plat::key::Enter); // dated today, before the kite
    });
    whenIdleLook(two);
    whenIdlePressKey(plat::key::Escape);
    openList();
    EXPECT_EQ(editorCaption, "Add Goal");
    EXPECT_FALSE(empty.enabled[1] || empty.enabled[2]);
    EXPECT_EQ(one.lines, std::vector<std::string>{"Kite                      Jan  1 27      4.50"});
    EXPECT_TRUE(one.enabled[1] && one.enabled[2]);
    EXPECT_EQ(one.selectedLine, 0);
    EXPECT_EQ(two.lines, (std::vector<std::string>{"Book                      Dec 16 26      7.00",
                                                   "Kite                      Jan  1 27      4.50"}));
    EXPECT_EQ(two.selectedLine, 0);
    EXPECT_EQ(program.goalSelection, 1);
    EXPECT_EQ(dataImage.account(1).goalCount, 0) << "goals reach the slot only when the register closes";
}

// Add enables Edit and Delete before the list is filled again, and the filling takes them back when
// the editor was cancelled and the list is still empty.
TEST_F(GoalsListTest, ACancelledAddLeavesAnEmptyListWithoutEditAndDelete) {
    enter();
    Seen after;
    whenIdleClickControl(kAddGoal);
    whenIdlePressKey(plat::key::Escape); // the editor
    whenIdleLook(after);
    whenIdlePressKey(plat::key::Escape);
    openList();
    EXPECT_TRUE(after.lines.empty());
    EXPECT_TRUE(after.enabled[0]);
    EXPECT_FALSE(after.enabled[1] || after.enabled[2]);
    EXPECT_EQ(after.selectedLine, -1);
}

// An edit is refilled into the list and stays selected on its line.
TEST_F(GoalsListTest, EditShowsTheChangedGoalOnItsLine) {
    giveGoals({{"Bike", {27, 3, 5}, 12999}, {"Kite", {27, 4, 1}, 450}});
    enter();
    program.goalSelection = 2;
    std::string editorCaption, shownDescription;
    Seen after;
    whenIdleClickControl(kEdit);
    whenIdle([&](plat::frontend::InputSink& s) {
        editorCaption = plat::GetWindowText(active());
        shownDescription = plat::GetControlText(active(), depositwithdraw::kDescriptionField);
        plat::SetControlText(active(), depositwithdraw::kAmountField, "5");
        press(s, plat::key::Enter);
    });
    whenIdleLook(after);
    whenIdlePressKey(plat::key::Escape);
    openList();
    EXPECT_EQ(editorCaption, "Edit Goal");
    EXPECT_EQ(shownDescription, "Kite");
    EXPECT_EQ(after.lines[1], "Kite                      Apr  1 27      5.00");
    EXPECT_EQ(after.selectedLine, 1);
}

// With no line selected, Edit and Delete open nothing and change nothing.
TEST_F(GoalsListTest, EditAndDeleteWithoutASelectedLineDoNothing) {
    giveGoals({{"Bike", {27, 3, 5}}, {"Kite", {27, 4, 1}}});
    enter();
    program.goalSelection = 0;
    Seen seen;
    whenIdleClickControl(kEdit);
    whenIdleClickControl(kDelete);
    whenIdleLook(seen);
    whenIdlePressKey(plat::key::Escape);
    openList();
    EXPECT_EQ(seen.caption, "Goals");
    EXPECT_EQ(seen.selectedLine, -1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(goalDescriptions(), (std::vector<std::string>{"Bike", "Kite"}));
    EXPECT_EQ(program.goalSelection, 0);
}

// A double click on a line edits that goal when the account may be changed, and does nothing else.
TEST_F(GoalsListTest, ADoubleClickEditsOnlyWhenTheAccountMayBeChanged) {
    struct DoubleCase {
        int childMayUpdate;
        const char* opened;
    } cases[] = {{1, "Edit Goal"}, {0, "Goals"}};
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.childMayUpdate);
        giveGoals({{"Bike", {27, 3, 5}}, {"Kite", {27, 4, 1}}});
        account().childMayUpdate = std::uint8_t(c.childMayUpdate);
        enter();
        std::string opened, description;
        whenIdle([](plat::frontend::InputSink& s) {
            // The second line, a third of a line below the list's top line.
            const plat::Rect list = plat::GetWindowRect(control(kList));
            const plat::Point at{list.left + 20, list.top + 2 + program.metrics.fixedLineHeight * 4 / 3};
            for (int i = 0; i < 2; ++i) {
                s.mouseButton(at, true);
                s.mouseButton(at, false);
            }
        });
        whenIdle([&](plat::frontend::InputSink& s) {
            opened = plat::GetWindowText(active());
            description = plat::GetControlText(active(), depositwithdraw::kDescriptionField);
            press(s, plat::key::Escape);
        });
        if (c.childMayUpdate) whenIdlePressKey(plat::key::Escape);
        openList();
        EXPECT_EQ(opened, c.opened);
        if (c.childMayUpdate) {
            EXPECT_EQ(description, "Kite");
        }
        EXPECT_EQ(program.goalSelection, 2);
        DestroyRegisterControls();
    }
}

} // namespace
} // namespace tjr

#include "goals/GoalEditor.h"

#include "accessories/EntryAccessories.h"
#include "common/MessageBoxes.h"
#include "entry/EntryEditor.h"
#include "goals/GoalOrder.h"
#include "resources/RegisterDialogs.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"

namespace tjr {

namespace {

using namespace depositwithdraw;

constexpr int kGoalEditorHelpTopic = 33;
constexpr int kDescriptionUsed = 19;

constexpr int kHiddenControls[] = {kRecallButton};

// The template's caption "Deposit" is replaced, and its icons stay hidden.
const EntryEditorLayout kGoalLayout{
    .dialogTemplate = DepositWithdrawTemplate,
    .helpTopic = kGoalEditorHelpTopic,
    .captions = {.newDeposit = "Add Goal", .newWithdrawal = "Add Goal", .edit = "Edit Goal"},
    .hidden = kHiddenControls,
    .icons = {.newDeposit = kNoIcon, .newWithdrawal = kNoIcon, .edit = kNoIcon},
    .lowerBand = true,
    .accessories = kEntryAccessories,
};

// The goal an edit changes; none (0) for a new goal.
int EditedSlot() {
    return Editing() ? program.goalSelection : 0;
}

const GoalEntry& EditedGoal() {
    return workingCopy.goal(program.goalSelection);
}

// A new goal (entryDialogMode kNewDeposit) or the change of the goal at goalSelection.
class GoalPart : public EntryEditorPart {
public:
    GoalPart() : EntryEditorPart(kGoalLayout) {}

    EditedValues Edited() const override {
        const GoalEntry& goal = EditedGoal();
        return {goal.date, goal.description, goal.amount};
    }

    // No two goals share a description, whatever the case of its letters.
    bool CheckDescription(const Description& description) override {
        if (!GoalDescriptionTaken(workingCopy, description, EditedSlot())) return true;
        ShowError(kDescriptionUsed);
        return false;
    }

    // The goal goes in date order and becomes the selection.
    bool Store(plat::Wnd, const TypedEntry& typed) override {
        GoalEntry goal{};
        goal.description = typed.description;
        goal.amount = typed.amount;
        goal.date = program.spinnerDate;
        program.goalSelection = StoreGoal(workingCopy, goal, EditedSlot());
        SaveConfirmedChange();
        return true;
    }
};

} // namespace

bool EditGoal() {
    GoalPart part;
    return RunEntryEditor(part) == DialogResult::Ok;
}

} // namespace tjr

#include "goals/GoalsList.h"

#include "entry/ListDialog.h"
#include "goals/GoalDeletion.h"
#include "goals/GoalEditor.h"
#include "goals/GoalLines.h"
#include "goals/GraphDialog.h"
#include "resources/GoalsDialogs.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"
#include "store/Limits.h"

namespace tjr {

namespace {

using namespace goalslist;

constexpr ListAddButton kAddButtons[] = {{kAddGoal, kNewDeposit}};
// The graph is a dialog of its own with its own help topic; it changes no goal.
constexpr ListOpenButton kOpenButtons[] = {{kGraph, ShowGraph}};

// A line holds 45 characters.
constexpr ListKind kGoalsList = {
    .dialogTemplate = GoalsListTemplate,
    .helpTopic = 32,
    .controls = {.header = kHeader, .list = kList, .edit = kEdit, .remove = kDelete, .exit = kExit},
    .addButtons = kAddButtons,
    .openButtons = kOpenButtons,
    .lineLength = 45,
    .maxLines = kMaxGoals,
    .selection = &program.goalSelection,
    .lineCount = [] { return int(workingCopy.goalCount); },
    .line = [](int slot) { return GoalLine(workingCopy.goal(slot)); },
    .fill = FillGoalsList,
    .edit = [] { EditGoal(); },
    .remove = [] { DeleteGoal(); },
};

} // namespace

void FillGoalsList() {
    FillList(kGoalsList);
}

void ShowGoalsList() {
    ShowList(kGoalsList);
}

} // namespace tjr

// The goals list of the current account and its editor: add, edit and delete savings goals, and open
// the graph.
#pragma once

namespace tjr {

// Runs GOALS_LIST modally, owned by the main window.
void ShowGoalsList();

// Rebuilds the lines of the current dialog's list from the working copy, selects line goalSelection,
// and disables Edit and Delete with no goal, Add Goal with ten.
void FillGoalsList();

} // namespace tjr

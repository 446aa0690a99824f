// The goals list of the current account and its editor: add, edit and delete savings goals, and open
// the graph.
#pragma once

namespace tjr {

// Runs GOALS_LIST modally, owned by the main window.
void ShowGoalsList();

} // namespace tjr

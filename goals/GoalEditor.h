// The goal editor: the transaction dialog's template DEPOSIT_WITHDRAW run by the entry editor with a
// part of its own, adding a goal (entryDialogMode kNewDeposit) or changing the goal at goalSelection
// (kEditEntry). It sets the goal's date with the date spinner and types its description and amount.
#pragma once

namespace tjr {

// Runs the editor over the current window (the goals list). OK stores the goal in date order in the
// working copy and selects it (goalSelection); true when it did, false when the editor was cancelled.
bool EditGoal();

} // namespace tjr

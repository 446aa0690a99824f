// The memorized list (MEMORIZED_LIST): the current account's memorized transactions, one line each,
// from which a user who may change the account adds, edits and deletes them.
#pragma once

namespace tjr {

// Runs the list over the main window; the register's Memorized command opens it. memorizedSelection
// is the selected line when it opens and holds the line selected when it closes.
void ShowMemorizedList();

// Rebuilds the lines of the current dialog's list from the working copy, selects line
// memorizedSelection, and disables Edit and Delete for an empty list, the two Add buttons for a full
// one.
void FillMemorizedList();

} // namespace tjr

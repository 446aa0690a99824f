// The transaction dialog (DEPOSIT_WITHDRAW): a new deposit, a new withdrawal or the edit of the
// selected entry, as the program's entryDialogMode says. OK stores the entry in date order, folding
// the oldest entry into the opening balance when the register is full.
#pragma once

namespace tjr {

// Runs the dialog over the current window (the main window), which is current again afterwards.
void RunTransactionDialog();

} // namespace tjr

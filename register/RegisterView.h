// The register's geometry (RegisterLayout, in the program's state), computed once at start-up, and the
// running balances of the current account.
#pragma once

namespace tjr {

void ComputeRegisterLayout();
// Fills the running balances from the current account's slot, reloads the working copy from the slot
// and sets its currentBalance.
void RecomputeBalances();
// Balances recomputed and a fresh view: the latest entry not after today selected on the last screen
// row (entry 1 when all lie ahead), and the memorized and goals lists back on their first lines.
void ResetRegisterView();

} // namespace tjr

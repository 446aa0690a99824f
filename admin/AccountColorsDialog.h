// ACCOUNT_COLORS: the register-row and graph-bar colours of the account selected in the administration
// list, chosen by clicking swatches. Only OK stores the choice.
#pragma once

namespace tjr {

// Runs ACCOUNT_COLORS for `selectedAccount`, owned by the current window (the administration list).
void ShowAccountColors();

} // namespace tjr

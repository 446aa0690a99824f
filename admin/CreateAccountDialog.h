// CREATE_ACCOUNT: a new account's name and starting balance, and in its rename form a new name for
// the account selected in the administration list.
#pragma once

namespace tjr {

// Command 310. Runs CREATE_ACCOUNT owned by the main window; true when an account was created (the
// main menu screen then gives it its button).
bool ShowCreateAccount();

// Runs CREATE_ACCOUNT in its rename form for `selectedAccount`, owned by the current window (the
// administration list).
void ShowRenameAccount();

} // namespace tjr

// ACCOUNT_ADMIN: the list of accounts, from which an account is renamed, given its colours, moved up or
// down in the order, or deleted. Every change applies to the data image at once.
#pragma once

#include "platform/api/Handles.h"

namespace tjr {

// Command 320. Runs ACCOUNT_ADMIN owned by the main window and refreshes the menu bar; the main menu
// screen then rebuilds its buttons for the new names, order and number of accounts.
void ShowAccountAdmin();

// Empties the dialog's account list and adds the names of accounts 1..accountCount in slot order.
void FillAccountList(plat::Wnd dialog);

} // namespace tjr

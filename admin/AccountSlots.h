// The account slots of the data image as the administration changes them: a new account is appended,
// a deleted one closes its gap, and moving swaps two whole slots, so every field of an account (its
// password, permissions, colours, balances and all three lists) goes where the account goes.
#pragma once

#include "store/DataImage.h"
#include "values/Scalars.h"

#include <string_view>

namespace tjr {

// Appends a new account after the last one and returns its slot number. The caller keeps the count
// below six.
int AppendAccount(DataImage& image, std::string_view name, Amount startingBalance, ShortDate today);

// Moves the accounts after `account` down one slot each, in ascending order, and counts one account
// less. The slot that falls out of use keeps its old bytes.
void DeleteAccount(DataImage& image, int account);

// Exchanges two whole account slots.
void SwapAccounts(DataImage& image, int first, int second);

} // namespace tjr

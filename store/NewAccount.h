// The values an account starts with: its name, no password, the child may change it, the balance
// shown, the default colours, a zero opening balance, no memorized transactions or goals, and one entry
// dated the day it is opened that holds the starting balance ("Starting Balance", a withdrawal of the
// magnitude when the balance is negative).
#pragma once

#include "store/AccountRecord.h"
#include "values/Scalars.h"

#include <string_view>

namespace tjr {

// Writes only the fields of a new account into a slot: the unused entry, memorized and goal slots keep
// their bytes.
void FillNewAccount(AccountRecord& account, std::string_view name, Amount startingBalance, ShortDate today);

// A new account on a cleared record.
void InitialiseNewAccount(AccountRecord& account, std::string_view name, Amount startingBalance,
                          ShortDate today);

} // namespace tjr

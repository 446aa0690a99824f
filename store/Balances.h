// An account's balance from its opening balance and its register, and the folding of the oldest
// entry into the opening balance that keeps a register at 100 entries.
#pragma once

#include "store/AccountRecord.h"
#include "store/Limits.h"
#include "values/Scalars.h"

#include <array>

namespace tjr {

// The signed value an entry adds to the balance: +amount for a deposit, -amount otherwise.
Amount SignedAmount(const RegisterEntry& entry);

// The balance before every entry and after each: balances[0] is the opening balance, balances[j] the
// balance after entry j, for j up to entryCount (read as at most the register's 100 entries). Returns
// the balance after the last entry.
Amount ComputeRunningBalances(const AccountRecord& account, std::array<Amount, kMaxEntries + 1>& balances);

// The opening balance plus the signed amounts of entries 1..entryCount.
Amount ComputeCurrentBalance(const AccountRecord& account);

// Removes entry n (1-based): the later entries move down one slot and the freed last slot is cleared.
void RemoveEntry(AccountRecord& account, int n);

// Removes entry 1 and adds its signed amount to the opening balance, so the balance after the last
// entry does not change. Called before adding an entry to a full register.
void FoldOldestEntry(AccountRecord& account);

} // namespace tjr

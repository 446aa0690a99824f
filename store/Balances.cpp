/*
 * Derives balances by adding signed entries to the opening balance, and shortens the register
 * without leaving gaps.
 */
#include "store/Balances.h"

#include <algorithm>

namespace tjr {

Amount SignedAmount(const RegisterEntry& entry) {
    const Amount amount = entry.amount;
    return entry.kind == kDeposit ? amount : -amount;
}

Amount ComputeRunningBalances(const AccountRecord& account, std::array<Amount, kMaxEntries + 1>& balances) {
    const int count = std::clamp<int>(account.entryCount, 0, kMaxEntries);
    balances[0] = account.openingBalance;
    // Opening 1000, a deposit of 250 and a withdrawal of 100 give 1000, 1250, 1150. Slots past
    // count are left untouched.
    for (int n = 1; n <= count; ++n)
        balances[n] = balances[n - 1] + SignedAmount(account.entry(n));
    return balances[count];
}

Amount ComputeCurrentBalance(const AccountRecord& account) {
    std::array<Amount, kMaxEntries + 1> balances;
    return ComputeRunningBalances(account, balances);
}

void RemoveEntry(AccountRecord& account, int n) {
    const int count = account.entryCount;
    // Needs 1 <= n <= entryCount. With n = 2 of 4, entries 3 and 4 move to 2 and 3, then slot 4 is
    // cleared.
    std::copy(std::begin(account.entries) + n, std::begin(account.entries) + count,
              std::begin(account.entries) + (n - 1));
    account.entry(count) = RegisterEntry{};
    account.entryCount = std::uint16_t(count - 1);
}

void FoldOldestEntry(AccountRecord& account) {
    if (account.entryCount == 0) return;
    // Must come before the removal, which overwrites entry 1.
    account.openingBalance += SignedAmount(account.entry(1));
    RemoveEntry(account, 1);
}

} // namespace tjr

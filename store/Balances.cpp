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
    for (int n = 1; n <= count; ++n)
        balances[n] = balances[n - 1] + SignedAmount(account.entry(n));
    return balances[count];
}

Amount ComputeCurrentBalance(const AccountRecord& account) {
    std::array<Amount, kMaxEntries + 1> balances;
    return ComputeRunningBalances(account, balances);
}

void FoldOldestEntry(AccountRecord& account) {
    if (account.entryCount == 0) return;
    account.openingBalance += SignedAmount(account.entry(1));
    std::copy(std::begin(account.entries) + 1, std::begin(account.entries) + account.entryCount,
              std::begin(account.entries));
    account.entry(account.entryCount) = RegisterEntry{};
    --account.entryCount;
}

} // namespace tjr

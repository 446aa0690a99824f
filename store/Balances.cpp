#include "store/Balances.h"

#include <algorithm>

namespace tjr {

Amount SignedAmount(const RegisterEntry& entry) {
    const Amount amount = entry.amount;
    return entry.kind == kDeposit ? amount : -amount;
}

Amount ComputeCurrentBalance(const AccountRecord& account) {
    Amount balance = account.openingBalance;
    for (int n = 1; n <= account.entryCount; ++n) {
        balance += SignedAmount(account.entry(n));
    }
    return balance;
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

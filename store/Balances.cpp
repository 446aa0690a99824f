#include "store/Balances.h"

#include "store/Palette.h"

#include <algorithm>
#include <cstdlib>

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

void InitialiseNewAccount(AccountRecord& account, std::string_view name, Amount startingBalance,
                          ShortDate today) {
    account = AccountRecord{};
    account.name.assign(name);
    account.password.assign(kNoPassword);
    account.childMayUpdate = 1;
    account.hideBalance = 0;
    account.rowColor = kNewAccountRowColor;
    account.barColor = kNewAccountBarColor;
    account.openingBalance = 0;
    account.entryCount = 1;
    RegisterEntry& start = account.entry(1);
    start.kind = startingBalance < 0 ? kWithdrawal : kDeposit;
    start.date = today;
    start.description = PaddedDescription("Starting Balance");
    start.amount = std::abs(startingBalance);
    account.currentBalance = startingBalance;
}

} // namespace tjr

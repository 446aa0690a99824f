/*
 * Sets up an account record whose balance is explained entirely by its first entry: the opening
 * balance is zero, and one deposit or withdrawal carries the starting balance.
 */
#include "store/NewAccount.h"

#include "store/Entries.h"
#include "store/Palette.h"

#include <algorithm>
#include <cstdlib>

namespace tjr {

void FillNewAccount(AccountRecord& account, std::string_view name, Amount startingBalance, ShortDate today) {
    account.name.assign(name);
    account.password.assign(kNoPassword);
    account.childMayUpdate = 1;
    account.hideBalance = 0;
    account.rowColor = kNewAccountRowColor;
    account.barColor = kNewAccountBarColor;
    std::fill(std::begin(account.reserved1), std::end(account.reserved1), 0);
    std::fill(std::begin(account.reserved2), std::end(account.reserved2), 0);
    account.openingBalance = 0;
    account.currentBalance = startingBalance;
    account.memorizedCount = 0;
    account.goalCount = 0;
    account.entryCount = 1;
    RegisterEntry& start = account.entry(1);
    // The sign moves into the kind and the amount keeps the magnitude: -500 becomes a withdrawal
    // of 500, and zero a deposit of 0.
    start.kind = startingBalance < 0 ? kWithdrawal : kDeposit;
    start.date = today;
    start.description = PaddedDescription("Starting Balance");
    start.amount = std::abs(startingBalance);
    std::fill(std::begin(start.reserved), std::end(start.reserved), 0);
}

void InitialiseNewAccount(AccountRecord& account, std::string_view name, Amount startingBalance,
                          ShortDate today) {
    // Clearing first gives the slots that FillNewAccount leaves alone a defined content.
    account = AccountRecord{};
    FillNewAccount(account, name, startingBalance, today);
}

} // namespace tjr

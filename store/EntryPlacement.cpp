#include "store/EntryPlacement.h"

#include "store/Balances.h"
#include "store/Limits.h"
#include "values/Dates.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tjr {

namespace {

// Slot n (1-based) as an iterator over the account's slots; n = 101 is the end.
RegisterEntry* Slot(AccountRecord& account, int n) {
    return account.entries + (n - 1);
}

Amount OpeningAfterFold(const AccountRecord& account) {
    return Amount(account.openingBalance) + SignedAmount(account.entry(1));
}

// After every entry dated the same or earlier; position 1 when the entry is older than all others.
int DatePosition(const AccountRecord& account, int newRow) {
    const DateNumber n = ToDateNumber(account.entry(newRow).date);
    int i = newRow - 1;
    DateNumber k = ToDateNumber(account.entry(i).date);
    while (i > 1 && k > n) {
        --i;
        k = ToDateNumber(account.entry(i).date);
    }
    return k <= n ? i + 1 : i;
}

// Moves the last entry to slot p; the entries from p on move up one slot.
void MoveLastTo(AccountRecord& account, int p) {
    const int last = account.entryCount;
    std::rotate(Slot(account, p), Slot(account, last), Slot(account, last + 1));
}

} // namespace

bool FoldWouldOverflow(const AccountRecord& account, const EntryToStore& store) {
    if (store.editedRow != 0 || account.entryCount < kMaxEntries) return false;
    return std::abs(OpeningAfterFold(account)) > kMaxAmount;
}

std::optional<int> StoreRegisterEntry(AccountRecord& account, const EntryToStore& store) {
    if (FoldWouldOverflow(account, store)) return std::nullopt;
    if (store.editedRow != 0) RemoveEntry(account, store.editedRow);
    if (account.entryCount == kMaxEntries) FoldOldestEntry(account);
    account.entryCount = std::uint16_t(account.entryCount + 1);
    RegisterEntry& added = account.entry(account.entryCount);
    added = store.entry;
    std::fill(std::begin(added.reserved), std::end(added.reserved), std::uint8_t{0});
    const int count = account.entryCount;
    if (count == 1) return 1;
    int p = DatePosition(account, count);
    if (store.editedRow != 0 && store.entry.date == store.editedEntryDate) p = store.editedRow;
    if (p < count) MoveLastTo(account, p);
    return p;
}

} // namespace tjr

// Where a new or edited register entry goes: after every entry of the same or an earlier date, except
// that an edit which keeps its date keeps its place. A full register first folds its oldest entry
// into the opening balance.
#pragma once

#include "store/AccountRecord.h"

#include <optional>

namespace tjr {

// What an OK of the transaction dialog stores.
struct EntryToStore {
    RegisterEntry entry;
    // The entry an edit replaces (1-based); 0 for a new entry.
    int editedRow = 0;
    // The date the edited entry had when the dialog opened; 0/0/0 for a new entry.
    ShortDate editedEntryDate{};
};

// True when folding the oldest entry of a full register would take the opening balance's magnitude
// beyond what the data file accepts. An edit never folds.
bool FoldWouldOverflow(const AccountRecord& account, const EntryToStore& store);

// Stores the entry into the account and returns its 1-based position; nothing, with the account
// unchanged, when the register is full and its oldest entry cannot be folded.
std::optional<int> StoreRegisterEntry(AccountRecord& account, const EntryToStore& store);

} // namespace tjr

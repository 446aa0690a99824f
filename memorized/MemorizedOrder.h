// Where memorized transactions are kept: in ascending order of their descriptions, compared with the
// letters a to z taken as A to Z and otherwise byte by byte.
#pragma once

#include "store/AccountRecord.h"

namespace tjr {

// The slot (1-based) a transaction with this description takes among the account's transactions:
// after every one whose description orders before it or equals it.
int MemorizedPosition(const AccountRecord& account, const Description& description);

// Takes the transaction out of its slot; the later ones move down one.
void RemoveMemorized(AccountRecord& account, int slot);

// Stores a new transaction (editedSlot 0) or the new state of the one in editedSlot, in its place in
// the order, and returns its slot. An edit whose description equals the old one but for the case of
// a..z keeps the old slot, even where equal descriptions stand around it. The caller sees that there
// is room.
int StoreMemorized(AccountRecord& account, const MemorizedEntry& memorized, int editedSlot);

} // namespace tjr

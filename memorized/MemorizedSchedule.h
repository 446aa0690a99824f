// Scheduled memorized transactions: every occurrence that has fallen due goes into the register by
// itself, and the schedule moves on to its next date.
#pragma once

#include "store/AccountRecord.h"
#include "values/Scalars.h"

namespace tjr {

// Inserts into the working copy's register every occurrence of its scheduled memorized transactions
// that has fallen due by today, each with its own date, and moves their next dates on. Returns false
// when a transaction's catch-up stopped because the register is full and folding its oldest entry would
// take the opening balance past what the data file accepts: that transaction keeps the first date not
// placed, so the next start tries it again; the other transactions went on.
bool InsertDueMemorized();

// The same on any account and day; InsertDueMemorized runs it on the working copy and today.
bool InsertDueOccurrences(AccountRecord& account, const ShortDate& today);

// Moves a scheduled transaction's next date on by its frequency. A one-time transaction, and one whose
// next date would pass 31 December 2049 (where two-digit years wrap), loses its schedule.
void AdvanceSchedule(MemorizedEntry& memorized);

} // namespace tjr

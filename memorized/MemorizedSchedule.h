// Scheduled memorized transactions as start-up sees them.
#pragma once

namespace tjr {

// Inserts into the working copy's register every occurrence of its scheduled memorized transactions
// that has fallen due by today, and moves their next dates on.
void InsertDueMemorized();

} // namespace tjr

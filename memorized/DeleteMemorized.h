// Deleting the memorized list's selected transaction, after asking.
#pragma once

namespace tjr {

// Asks "Delete <description>?" and on OK removes the transaction at memorizedSelection from the
// working copy; the selection stays on the same line, or moves up when that was the last one. Returns
// true when it was removed.
bool DeleteMemorized();

} // namespace tjr

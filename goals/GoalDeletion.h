// Deleting the goal selected in the goals list, after the user agrees.
#pragma once

namespace tjr {

// Asks "Delete <description>?" and on OK removes the goal at goalSelection from the working copy; the
// selection stays on the same line, or on the line above when the last one went. True when deleted.
bool DeleteGoal();

} // namespace tjr

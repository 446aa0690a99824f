// Where an account's goals are kept: in ascending order of their dates, a goal placed after every goal
// of its date; and their descriptions, which no two goals share when the letters a to z are taken as
// A to Z.
#pragma once

#include "store/AccountRecord.h"

namespace tjr {

// True when a goal other than the one in `editedSlot` (0: a new goal, none excepted) has this
// description, compared byte by byte with the letters a to z taken as A to Z.
bool GoalDescriptionTaken(const AccountRecord& account, const Description& description, int editedSlot);

// Takes the goal out of its slot; the later ones move down one.
void RemoveGoal(AccountRecord& account, int slot);

// Stores a new goal (editedSlot 0) or the new state of the goal in editedSlot and returns its slot:
// after every other goal whose date is not later than its own, but an edit that keeps the goal's date
// keeps its old slot, whatever else changed. The caller sees that there is room.
int StoreGoal(AccountRecord& account, const GoalEntry& goal, int editedSlot);

} // namespace tjr

// The text of a line of the goals list, in the fixed-pitch font.
#pragma once

#include "store/Entries.h"

#include <string>

namespace tjr {

// 45 characters: columns 1-25 the description as stored (blanks for whatever bytes lie beyond its
// length), 26 a blank, 27-35 the date and 36-45 the amount, as every screen shows them.
std::string GoalLine(const GoalEntry& goal);

} // namespace tjr

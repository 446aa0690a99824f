// The text of a line of the memorized list, in the fixed-pitch font: the description, the amount in a
// withdrawal or a deposit column, and for a scheduled transaction its next date and how often it
// recurs.
#pragma once

#include "store/Entries.h"

#include <string>
#include <string_view>

namespace tjr {

// Columns 1-25 the description as stored, 26-35 a withdrawal's amount, 36-45 a deposit's, two blanks;
// a scheduled transaction goes on with its next date (48-56), a blank and its frequency label
// (58-65), 65 characters in all; one without a schedule ends with 8 blanks, 55 characters.
std::string MemorizedLine(const MemorizedEntry& memorized);

// Exactly 8 characters: the weekday of the next date for a weekly schedule, else a short name of the
// frequency; blanks for no schedule or an unknown code.
std::string_view FrequencyLabel(const MemorizedEntry& memorized);

} // namespace tjr

// The system date check at start-up: a warning when the last run lies more than a month before today.
#pragma once

#include "values/Scalars.h"

#include <cstdint>

namespace tjr {

// True when the warning is due: the last run (yymmdd, below 500000 a year 20yy) lies before the same day
// a month earlier, and there is at least one account.
bool DateWarningDue(std::int32_t lastRunDate, ShortDate date, int accountCount);
// Today as it is stored in `lastRunDate`: yymmdd without the century.
std::int32_t StoredRunDate(ShortDate date);
// Asks about the date when the warning is due; false when the user chose Cancel. Otherwise records
// today as the last run date.
bool CheckSystemDate();

} // namespace tjr

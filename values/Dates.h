// Calendar arithmetic on two-digit-year dates: years 50..99 are 1950..1999 and 00..49 are 2000..2049,
// and the years run on from 99 to 00 and back.
#pragma once

#include "values/Scalars.h"

namespace tjr {

// 30 for April, June, September and November; for February 29 when the two-digit year is divisible
// by 4 (so 2000 is a leap year) and 28 otherwise; 31 for every other month value, 0 and 13 included.
int DaysInMonth(int month, int year);

// Step values for a whole month forward and back; any other step is a number of days.
inline constexpr int kMonthForward = 100;
inline constexpr int kMonthBack = -100;

// Moves `date` by `step` days (-99..99) or by one month (kMonthForward, kMonthBack). A month step
// keeps the day even when the new month is shorter; callers that need a valid day correct it. Any
// other step leaves the date unchanged.
void StepDate(ShortDate& date, int step);

// The full year of a stored two-digit year: 1950..1999 for 50..99, 2000..2049 for 00..49.
int FullYear(int twoDigitYear);

// The date's number for ordering: (year + 100 when year < 50) * 10000 + month * 100 + day.
DateNumber ToDateNumber(const ShortDate& date);

} // namespace tjr

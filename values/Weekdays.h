// The day of the week of a two-digit-year date, numbered 1 = Sunday .. 7 = Saturday.
#pragma once

#include "values/Scalars.h"

namespace tjr {

inline constexpr int kSunday = 1;
inline constexpr int kSaturday = 7;

// The weekday of 1 January of the two-digit year: 00..49 are 2000..2049, 50..79 are 1950..1979 as
// everywhere else in the program, and 80..99 are 1980..1999.
int FirstWeekdayOfYear(int year);

int DayOfWeek(const ShortDate& date);

} // namespace tjr

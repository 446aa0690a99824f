// Dates of the weekly projection in full years (1950..2049 as stored, and on past 2049), so that the
// weeks of a year that begins late in 2049 still order after 31 December 2049. Such a date is compared
// by its number, which lets a day beyond its month's end order after the month's last day and before
// the next month's first.
#pragma once

#include "values/Scalars.h"

#include <cstdint>

namespace tjr {

struct FullDate {
    int year = 0; // 1950..2049 for a stored date; later for a week past 2049
    int month = 0;
    int day = 0;

    // year * 10000 + month * 100 + day: orders like the stored dates' DateNumber.
    std::int64_t number() const { return std::int64_t(year) * 10000 + month * 100 + day; }
    // The two-digit form in which it is shown.
    ShortDate shortDate() const;
};

// Years 50..99 are 1950..1999 and 00..49 are 2000..2049.
FullDate ToFullDate(const ShortDate& date);

// `days` later (days >= 0): past a month's end the day runs into the next month, a day already beyond
// its month's end included.
FullDate AddDays(FullDate date, int days);

// `months` one-month steps; the day is kept even where the month reached is shorter.
FullDate AddMonths(FullDate date, int months);

// The last day the two-digit years can hold.
inline constexpr std::int64_t kLastStorableDate = 20491231;

} // namespace tjr

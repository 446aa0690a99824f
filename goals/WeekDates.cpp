/*
 * Steps dates in full years by days and by whole months: a month step may leave a day its month
 * lacks, and the day step carries it over.
 */
#include "goals/WeekDates.h"

#include "values/Dates.h"

namespace tjr {

namespace {

// Leap years repeat every 4 years whether counted in two digits or in full.
int LengthOf(const FullDate& date) {
    return DaysInMonth(date.month, date.year % 100);
}

void NextMonth(FullDate& date) {
    if (date.month >= 12) {
        date.month = 1;
        ++date.year;
    } else {
        ++date.month;
    }
}

} // namespace

ShortDate FullDate::shortDate() const {
    return ShortDate{std::uint8_t(year % 100), std::uint8_t(month), std::uint8_t(day)};
}

FullDate ToFullDate(const ShortDate& date) {
    return FullDate{FullYear(date.year), date.month, date.day};
}

FullDate AddDays(FullDate date, int days) {
    date.day += days;
    // Seven days after 28 December 2049 the day is 35, beyond 31, so the date becomes 4 January
    // 2050.
    while (date.day > LengthOf(date)) {
        date.day -= LengthOf(date);
        NextMonth(date);
    }
    return date;
}

FullDate AddMonths(FullDate date, int months) {
    for (int i = 0; i < months; ++i)
        NextMonth(date);
    return date;
}

} // namespace tjr

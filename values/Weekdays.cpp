#include "values/Weekdays.h"

#include <array>

namespace tjr {

namespace {

constexpr int kDaysInWeek = 7;

// Days of the year before the first of each month (1..12) in a year that is not a leap year.
constexpr std::array<int, 13> kDaysBeforeMonth = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// 1 January 1950 was a Sunday; from there each year moves the weekday on by its length.
int FirstWeekdayOf19xx(int year) {
    const int years = year - 50;
    const int leapDays = (year - 1) / 4 - 49 / 4; // leap years 1952.. before this one
    return (years * 365 + leapDays) % kDaysInWeek + kSunday;
}

} // namespace

int FirstWeekdayOfYear(int year) {
    if (year >= 50 && year < 80) return FirstWeekdayOf19xx(year);
    const int y = year < 80 ? year + 100 : year;
    const int w = 2 + (y - 80) + (y - 77) / 4;
    return w % kDaysInWeek + 1;
}

int DayOfWeek(const ShortDate& date) {
    const int month = date.month >= 1 && date.month <= 12 ? date.month : 1;
    int s = FirstWeekdayOfYear(date.year) + kDaysBeforeMonth[month];
    if (month >= 3 && date.year % 4 == 0) ++s;
    // A day 0 (a date never set) must not give a weekday below Sunday.
    return ((s + date.day - 2) % kDaysInWeek + kDaysInWeek) % kDaysInWeek + 1;
}

} // namespace tjr

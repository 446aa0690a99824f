// Weekdays from the two-digit-year calendar, checked against days whose weekday is known.
#include "values/Weekdays.h"

#include <gtest/gtest.h>

namespace tjr {
namespace {

struct WeekdayCase {
    int yymmdd;
    int weekday; // 1 = Sunday .. 7 = Saturday
};

ShortDate Date(int yymmdd) {
    return {std::uint8_t(yymmdd / 10000), std::uint8_t(yymmdd / 100 % 100), std::uint8_t(yymmdd % 100)};
}

TEST(DayOfWeek, GivesTheWeekdayOfTheDate) {
    const WeekdayCase cases[] = {
        {101, 7},    // 1 January 2000, a Saturday
        {800101, 3}, // 1 January 1980, a Tuesday
        {960229, 5}, // 29 February 1996, a Thursday
        {960301, 6}, // the leap day counts from March on
        {991231, 6}, // 31 December 1999, a Friday
        {261216, 4}, // 16 December 2026, a Wednesday
        {491231, 6}, // 31 December 2049, a Friday
        {500101, 1}, // 1 January 1950, a Sunday: years 50..79 are the 1900s
        {690720, 1}, // 20 July 1969, a Sunday
        {791231, 2}, // 31 December 1979, a Monday
        {520301, 7}, // 1 March 1952, a Saturday, after a leap day
    };
    for (const WeekdayCase& c : cases)
        EXPECT_EQ(DayOfWeek(Date(c.yymmdd)), c.weekday) << c.yymmdd;
}

TEST(FirstWeekdayOfYear, FollowsEachYearOnFromTheLast) {
    // 1 January moves on by one weekday after a common year and by two after a leap year, across
    // 1979 to 1980, 1999 to 2000 and up to 2049.
    for (int y = 51; y != 50; y = (y + 1) % 100) {
        const int previous = (y + 99) % 100;
        const int shift = previous % 4 == 0 ? 2 : 1;
        EXPECT_EQ(FirstWeekdayOfYear(y), (FirstWeekdayOfYear(previous) - 1 + shift) % 7 + 1) << y;
    }
}

} // namespace
} // namespace tjr

/*
 * Checks calendar arithmetic on dates with two-digit years, where 50 to 99 mean 1950 to 1999 and 0
 * to 49 mean 2000 to 2049. Month lengths come first, then stepping, which depends on them, and
 * finally the numbers used to put dates in order.
 */
#include "values/Dates.h"

#include <gtest/gtest.h>
#include <string>

namespace tjr {
namespace {

TEST(DaysInMonth, FollowsTheTwoDigitYear) {
    EXPECT_EQ(DaysInMonth(2, 0), 29); // 2000
    EXPECT_EQ(DaysInMonth(2, 99), 28);
    EXPECT_EQ(DaysInMonth(2, 96), 29);
    EXPECT_EQ(DaysInMonth(2, 3), 28);
    EXPECT_EQ(DaysInMonth(2, 4), 29);
    for (int month : {4, 6, 9, 11})
        EXPECT_EQ(DaysInMonth(month, 95), 30) << month;
    // Month numbers outside 1 to 12 give 31 instead of failing.
    for (int month : {0, 1, 3, 5, 7, 8, 10, 12, 13})
        EXPECT_EQ(DaysInMonth(month, 95), 31) << month;
}

struct StepCase {
    ShortDate from;
    int step;
    ShortDate to;
};

// Converting each part to a number matters because single-byte fields would otherwise print as
// characters.
std::string Text(const ShortDate& d) {
    return std::to_string(d.day) + '/' + std::to_string(d.month) + '/' + std::to_string(d.year);
}

// Day steps carry over month ends: 20 February 96 plus 14 is day 34, less 29 gives 5 March. The
// steps 101, -101 and 150 leave the date unchanged.
TEST(StepDate, MovesByDaysAndMonthsAcrossMonthAndCenturyEnds) {
    const StepCase cases[] = {
        {{95, 1, 31}, kMonthForward, {95, 2, 31}}, // the day is kept even when the month is shorter
        {{99, 12, 31}, 1, {0, 1, 1}},
        {{0, 1, 1}, -1, {99, 12, 31}},
        {{0, 1, 15}, kMonthBack, {99, 12, 15}},
        {{99, 12, 15}, kMonthForward, {0, 1, 15}},
        {{96, 2, 20}, 14, {96, 3, 5}},
        {{95, 2, 20}, 14, {95, 3, 6}},
        {{0, 2, 28}, 1, {0, 2, 29}},
        {{0, 3, 1}, -1, {0, 2, 29}},
        {{49, 12, 31}, 1, {50, 1, 1}}, // 2049 to 2050, read back as 1950
        {{95, 3, 31}, kMonthBack, {95, 2, 31}},
        {{95, 1, 1}, 99, {95, 4, 10}},
        {{95, 4, 10}, -99, {95, 1, 1}},
        {{95, 3, 10}, -7, {95, 3, 3}},
        {{95, 3, 3}, -7, {95, 2, 24}},
        {{95, 6, 15}, 0, {95, 6, 15}},
        {{95, 6, 15}, 101, {95, 6, 15}},
        {{95, 6, 15}, -101, {95, 6, 15}},
        {{95, 6, 15}, 150, {95, 6, 15}},
    };
    for (const StepCase& c : cases) {
        ShortDate date = c.from;
        StepDate(date, c.step);
        EXPECT_EQ(Text(date), Text(c.to)) << Text(c.from) << " by " << c.step;
    }
}

// Years below 50 get 100 added, so 30 November 03 becomes 103 * 10000 + 1130 = 1031130 and sorts
// after 991231.
TEST(ToDateNumber, OrdersTwoDigitYearsFrom1950To2049) {
    EXPECT_EQ(ToDateNumber({95, 3, 7}), 950307);
    EXPECT_EQ(ToDateNumber({3, 11, 30}), 1031130);
    EXPECT_EQ(ToDateNumber({49, 12, 31}), 1491231);
    EXPECT_EQ(ToDateNumber({50, 1, 1}), 500101);
    EXPECT_GT(ToDateNumber({49, 1, 1}), ToDateNumber({99, 12, 31}));
    EXPECT_GT(ToDateNumber({0, 1, 1}), ToDateNumber({99, 12, 31}));
    EXPECT_EQ(ToDateNumber({0, 0, 0}), 1000000);
}

} // namespace
} // namespace tjr

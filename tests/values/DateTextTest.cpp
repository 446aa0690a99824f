/*
 * Checks month names and dates as whole strings, so a lost padding blank or zero fails.
 */
#include "values/DateText.h"

#include <gtest/gtest.h>

namespace tjr {
namespace {

TEST(MonthName, IsThreeLettersOrEmptyForMonth0) {
    const char* names[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 0; month <= 12; ++month)
        EXPECT_EQ(MonthName(month), names[month]);
    // A month past December gives empty text, just as month 0 does.
    EXPECT_EQ(MonthName(13), "");
}

TEST(FormatDate, PutsMonthOrDayFirst) {
    EXPECT_EQ(FormatDate(1, 5, 95, kMonthDayYear), "Jan  5 95");
    EXPECT_EQ(FormatDate(1, 5, 95, kDayMonthYear), " 5 Jan 95");
    // The day is padded with a blank and the year with a zero: 1 becomes " 1", 3 becomes "03".
    EXPECT_EQ(FormatDate(12, 1, 3, kMonthDayYear), "Dec  1 03");
    EXPECT_EQ(FormatDate(12, 31, 49, kDayMonthYear), "31 Dec 49");
    EXPECT_EQ(FormatDate(2, 29, 0, kMonthDayYear), "Feb 29 00");
    EXPECT_EQ(FormatDate(1, 5, 95, 2), " 5 Jan 95"); // any format but 0 is Day-Month-Year
    EXPECT_EQ(FormatDate(1, 5, 95, 255), " 5 Jan 95");
}

} // namespace
} // namespace tjr

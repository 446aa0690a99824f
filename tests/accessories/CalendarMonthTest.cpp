// What the month calendar shows: its caption, and each day under its weekday in six rows of 26
// characters, Sunday first.
#include "accessories/CalendarMonth.h"

#include <gtest/gtest.h>

namespace tjr {
namespace {

struct MonthCase {
    ShortDate month;
    const char* caption;
    std::array<const char*, kCalendarRows> rows;
};

TEST(CalendarMonth, PutsEachDayUnderItsWeekday) {
    const MonthCase cases[] = {
        // 31 days from a Saturday: all six rows.
        {{22, 1, 1},
         "Jan 22",
         {"                         1", " 2   3   4   5   6   7   8", " 9  10  11  12  13  14  15",
          "16  17  18  19  20  21  22", "23  24  25  26  27  28  29", "30  31                    "}},
        // 28 days from a Sunday: exactly four rows.
        {{15, 2, 1},
         "Feb 15",
         {" 1   2   3   4   5   6   7", " 8   9  10  11  12  13  14", "15  16  17  18  19  20  21",
          "22  23  24  25  26  27  28", "                          ", "                          "}},
        // A leap February of the 1990s, from a Thursday.
        {{96, 2, 1},
         "Feb 96",
         {"                 1   2   3", " 4   5   6   7   8   9  10", "11  12  13  14  15  16  17",
          "18  19  20  21  22  23  24", "25  26  27  28  29        ", "                          "}},
        // The year 2000, and a month of 1950 that starts on a Sunday.
        {{0, 1, 1},
         "Jan 00",
         {"                         1", " 2   3   4   5   6   7   8", " 9  10  11  12  13  14  15",
          "16  17  18  19  20  21  22", "23  24  25  26  27  28  29", "30  31                    "}},
        {{50, 1, 1},
         "Jan 50",
         {" 1   2   3   4   5   6   7", " 8   9  10  11  12  13  14", "15  16  17  18  19  20  21",
          "22  23  24  25  26  27  28", "29  30  31                ", "                          "}},
        {{26, 12, 1},
         "Dec 26",
         {"         1   2   3   4   5", " 6   7   8   9  10  11  12", "13  14  15  16  17  18  19",
          "20  21  22  23  24  25  26", "27  28  29  30  31        ", "                          "}},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(CalendarCaption(c.month), c.caption);
        const auto rows = CalendarRows(c.month);
        for (int r = 0; r < kCalendarRows; ++r)
            EXPECT_EQ(rows[std::size_t(r)], c.rows[std::size_t(r)]) << "row " << r + 1;
    }
}

} // namespace
} // namespace tjr

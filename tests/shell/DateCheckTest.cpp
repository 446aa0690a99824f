#include "shell/DateCheck.h"

#include "state/AccountData.h"
#include "state/ProgramState.h"

#include <gtest/gtest.h>

namespace tjr {
namespace {

struct WarningCase {
    std::int32_t lastRunDate;
    ShortDate today;
    int accounts;
    bool warned;
};

// The warning comes when the last run lies before the same day a month earlier (December of the year
// before in January); a date that went backwards, or a file without accounts, gives none.
TEST(DateWarningDue, ComesOnlyWhenTheLastRunIsMoreThanAMonthBack) {
    const WarningCase cases[] = {
        {950301, {95, 4, 6}, 1, true},   // 950301 < 950306
        {950301, {95, 4, 1}, 1, false},  // 950301 is not below 950301
        {950301, {95, 4, 6}, 0, false},  // no accounts: never a warning
        {991204, {0, 1, 5}, 3, true},    // January: threshold 991205 across the century
        {991205, {0, 1, 5}, 3, false},   //
        {951231, {96, 1, 31}, 1, false}, // threshold 951231 in January of a 1900s year
        {951230, {96, 1, 31}, 1, true},  //
        {950228, {95, 3, 31}, 1, true},  // the threshold 950231 need not be a real date
        {950301, {95, 3, 31}, 1, false}, //
        {30512, {3, 6, 13}, 1, true},    // a 2000s date stored without its century
        {30513, {3, 6, 13}, 1, false},   //
        {30512, {3, 4, 1}, 6, false},    // the system date went backwards
        {991231, {0, 1, 1}, 1, false},   // the 1900s lie before the 2000s
        {0, {0, 1, 31}, 1, false},       // never run: the start of 2000, threshold 991231
        {0, {0, 2, 2}, 1, true},         // threshold 1000102 lies after the start of 2000
        {491231, {50, 2, 1}, 1, false},  // the last run in 2049 lies after 1950
    };
    for (const WarningCase& c : cases) {
        EXPECT_EQ(DateWarningDue(c.lastRunDate, c.today, c.accounts), c.warned)
            << "last run " << c.lastRunDate << ", today " << int(c.today.year) << "-" << int(c.today.month)
            << "-" << int(c.today.day) << ", " << c.accounts << " accounts";
    }
}

TEST(StoredRunDate, IsYymmddWithoutTheCentury) {
    EXPECT_EQ(StoredRunDate({3, 5, 12}), 30512);
    EXPECT_EQ(StoredRunDate({0, 1, 5}), 105);
    EXPECT_EQ(StoredRunDate({49, 12, 31}), 491231);
    EXPECT_EQ(StoredRunDate({50, 1, 1}), 500101);
    EXPECT_EQ(StoredRunDate({95, 4, 6}), 950406);
}

// Without accounts no box is shown, and the check still records today as the last run.
TEST(CheckSystemDate, RecordsTodayWithoutAskingWhenThereAreNoAccounts) {
    dataImage.header.accountCount = 0;
    dataImage.header.lastRunDate = 950301;
    program.today = {3, 5, 12};
    EXPECT_TRUE(CheckSystemDate());
    EXPECT_EQ(dataImage.header.lastRunDate, 30512);
}

} // namespace
} // namespace tjr

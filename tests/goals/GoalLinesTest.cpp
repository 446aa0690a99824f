// A line of the goals list: the description as stored in 25 columns, a blank, the 9-character date in
// the date format in effect and the 10-character amount, 45 characters in all.
#include "goals/GoalLines.h"

#include "state/AccountData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tjr {
namespace {

GoalEntry Goal(const char* description, ShortDate date, Amount amount) {
    GoalEntry g{};
    g.description = PaddedDescription(description);
    g.date = date;
    g.amount = amount;
    return g;
}

struct LineCase {
    GoalEntry goal;
    std::uint8_t dateFormat;
    std::string line;
};

TEST(GoalLine, DescriptionBlankDateAndAmountInTheirColumns) {
    const LineCase cases[] = {
        {Goal("Bike", {27, 3, 5}, 12999), kMonthDayYear, "Bike                      Mar  5 27    129.99"},
        {Goal("Bike", {27, 3, 5}, 12999), kDayMonthYear, "Bike                       5 Mar 27    129.99"},
        {Goal("A present for my sister!!", {49, 12, 31}, 9999999), kMonthDayYear,
         "A present for my sister!! Dec 31 49 99,999.99"},
        {Goal("Free kittens", {0, 1, 1}, 0), kMonthDayYear, "Free kittens              Jan  1 00      0.00"},
        {Goal("  Indented", {95, 11, 30}, 1234567), kMonthDayYear,
         "  Indented                Nov 30 95 12,345.67"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        dateFormatInEffect = c.dateFormat;
        const std::string line = GoalLine(c.goal);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(line.size(), 45u);
    }
}

// A description shorter than its field (from a file written elsewhere) still fills its 25 columns:
// whatever bytes lie beyond its length show as blanks.
TEST(GoalLine, BytesBeyondTheDescriptionsLengthShowAsBlanks) {
    GoalEntry g = Goal("", {27, 1, 2}, 500);
    std::memcpy(g.description.text, "SkatesXXXXXXXXXXXXXXXXXXX", 25);
    g.description.length = 6;
    EXPECT_EQ(GoalLine(g), "Skates                    Jan  2 27      5.00");
}

} // namespace
} // namespace tjr

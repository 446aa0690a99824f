// The lines of the memorized list: the description, the amount in the withdrawal (26-35) or the deposit
// column (36-45), and for a schedule its next date and an 8-character frequency label; and the header
// of the list's template, whose column titles end over their columns.
#include "memorized/MemorizedLines.h"

#include "resources/MemorizedDialogs.h"
#include "state/AccountData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tjr {
namespace {

MemorizedEntry Memorized(std::uint8_t kind, const char* description, Amount amount, int frequency = 0,
                         ShortDate next = {0, 0, 0}) {
    MemorizedEntry m{};
    m.kind = kind;
    m.description = PaddedDescription(description);
    m.amount = amount;
    m.frequency = std::uint8_t(frequency);
    m.nextDate = next;
    return m;
}

// Columns count from 1, as the list's layout is given.
std::string Columns(const std::string& line, std::size_t first, std::size_t last) {
    return line.substr(first - 1, last - first + 1);
}

struct LineCase {
    MemorizedEntry memorized;
    const char* expected;
};

TEST(MemorizedLine, PutsTheAmountInItsKindsColumnAndTheScheduleAfter) {
    const LineCase cases[] = {
        // 1-25 description, 26-35 withdrawal, 36-45 deposit, 2 blanks, 48-56 date, blank, 58-65 label;
        // without a schedule the line ends after column 55
        {Memorized(kWithdrawal, "Comic", 500), //
         "Comic                          5.00                  "},
        {Memorized(kDeposit, "Allowance", 500), //
         "Allowance                                5.00        "},
        {Memorized(kDeposit, "Allowance", 1'234'567, kWeekly, {26, 12, 23}),
         "Allowance                           12,345.67  Dec 23 26 Wednesdy"},
        {Memorized(kWithdrawal, "Savings", 9'999'999, kMonthly, {27, 1, 5}),
         "Savings                   99,999.99            Jan  5 27 Monthly "},
        // Auto Insert Off: whatever the next date holds, neither it nor a label shows.
        {Memorized(kDeposit, "Gift", 2000, kNoSchedule, {26, 12, 23}),
         "Gift                                    20.00        "},
    };
    for (const LineCase& c : cases) {
        const std::string line = MemorizedLine(c.memorized);
        // The expectations above lose their trailing blanks in an editor; the lengths are the point.
        std::string expected = c.expected;
        expected.resize(c.memorized.frequency == kNoSchedule ? 55 : 65, ' ');
        EXPECT_EQ(line, expected);
    }
}

TEST(MemorizedLine, TheDateFollowsTheFormatInEffect) {
    dateFormatInEffect = kDayMonthYear;
    const std::string line = MemorizedLine(Memorized(kDeposit, "Pay", 500, kYearly, {27, 3, 1}));
    EXPECT_EQ(Columns(line, 48, 65), " 1 Mar 27 Annually");
}

struct LabelCase {
    int frequency;
    ShortDate next;
    const char* label;
};

TEST(FrequencyLabel, WeekdaysForWeeklyAndShortNamesForTheRest) {
    const LabelCase cases[] = {
        {kWeekly, {26, 12, 20}, "Sunday  "},     {kWeekly, {26, 12, 21}, "Monday  "},
        {kWeekly, {26, 12, 22}, "Tuesday "},     {kWeekly, {26, 12, 23}, "Wednesdy"},
        {kWeekly, {26, 12, 24}, "Thursday"},     {kWeekly, {26, 12, 25}, "Friday  "},
        {kWeekly, {26, 12, 26}, "Saturday"},     {kEveryTwoWeeks, {26, 12, 23}, "BiWeekly"},
        {kMonthly, {26, 12, 23}, "Monthly "},    {kEveryTwoMonths, {26, 12, 23}, "BiMonth "},
        {kQuarterly, {26, 12, 23}, "Quarter "},  {kTwiceAYear, {26, 12, 23}, "SemiAnn "},
        {kYearly, {26, 12, 23}, "Annually"},     {kOneTime, {26, 12, 23}, "One-Time"},
        {kNoSchedule, {26, 12, 23}, "        "},
    };
    for (const LabelCase& c : cases) {
        const MemorizedEntry m = Memorized(kDeposit, "Pay", 100, c.frequency, c.next);
        EXPECT_EQ(FrequencyLabel(m), c.label) << "frequency " << c.frequency << " day " << int(c.next.day);
        if (c.frequency != kNoSchedule) {
            EXPECT_EQ(Columns(MemorizedLine(m), 58, 65), c.label);
        }
    }
}

// The header is drawn in the same font a cell from the lines' left edge: each title must end in the
// last column of what it names (the date's title sits inside the date's columns).
TEST(MemorizedListHeader, TitlesEndOverTheirColumns) {
    const plat::DialogTemplate t = MemorizedListTemplate();
    const auto header = std::find_if(t.items.begin(), t.items.end(), [](const plat::DialogItem& i) {
        return i.id == memorizedlist::kHeader;
    });
    ASSERT_NE(header, t.items.end());
    const std::string& text = header->text;
    auto lastColumnOf = [&](const char* title) {
        return text.find(title) + std::char_traits<char>::length(title);
    };
    EXPECT_EQ(text.find("Description"), 0u);
    EXPECT_EQ(lastColumnOf("Withdraw"), 35u);
    EXPECT_EQ(lastColumnOf("Deposit"), 45u);
    EXPECT_GE(text.find("Next") + 1, 48u);
    EXPECT_LE(lastColumnOf("Next"), 56u);
    EXPECT_EQ(text.find("Frequency") + 1, 58u);
}

} // namespace
} // namespace tjr

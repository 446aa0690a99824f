// The weekly projection: today's balance from the entries not after today, later entries and goals
// taken off week by week, each scheduled memorized transaction counted on its own copy of its next date
// (at most once a week, month ends not shortened), values held to 32 bits, and weeks past 2049.
#include "goals/WeeklyProjection.h"

#include "state/AccountData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tjr {
namespace {

constexpr ShortDate kToday{26, 12, 16};
constexpr Amount kOpening = 10000;
// The lower bound used in these tests is -kLargest, not the type's own minimum, so balances are
// held to a symmetric range.
constexpr Amount kLargest = std::numeric_limits<Amount>::max();

// An account with an opening balance of 100.00 and nothing else. The adders return the account
// itself, so a case can chain several of them in one statement.
struct Account {
    std::unique_ptr<AccountRecord> record = std::make_unique<AccountRecord>();
    Account() {
        *record = AccountRecord{};
        record->openingBalance = kOpening;
    }
    // Slots are numbered from 1: the first entry goes into slot 1 and the count then becomes 1.
    // Entries keep the order of the calls; nothing here sorts them by date.
    Account& entry(std::uint8_t kind, ShortDate date, Amount amount) {
        RegisterEntry& e = record->entry(record->entryCount + 1);
        record->entryCount = std::uint16_t(record->entryCount + 1);
        e.kind = kind;
        e.date = date;
        e.amount = amount;
        return *this;
    }
    Account& goal(ShortDate date, Amount amount) {
        GoalEntry& g = record->goal(++record->goalCount);
        g.date = date;
        g.amount = amount;
        return *this;
    }
    Account& memorized(std::uint8_t kind, Amount amount, std::uint8_t frequency, ShortDate next) {
        MemorizedEntry& m = record->memorizedEntry(++record->memorizedCount);
        m.kind = kind;
        m.amount = amount;
        m.frequency = frequency;
        m.nextDate = next;
        return *this;
    }
};

using Expected = std::function<std::int64_t(int week)>;

// Each case gives its expectation as a function of the week, so all 53 weeks are checked and not
// just those where the balance changes.
struct ProjectionCase {
    const char* name;
    std::function<void(Account&)> fill;
    ShortDate today;
    Expected value; // the projected balance of week w before it is held to 32 bits
};

// Weeks from `first` on hold `amount` more.
Expected StepAt(int first, std::int64_t amount, std::int64_t base = kOpening) {
    // Captured by value, because the returned function outlives the parameters.
    return [=](int w) { return base + (w >= first ? amount : 0); };
}

// The weeks in which the balance grows by `amount`, one occurrence each.
Expected StepsAt(std::vector<int> weeks, std::int64_t amount) {
    // Keeps its own copy of the week list. With weeks {1, 2} and amount 100, week 0 gives 10000,
    // week 1 gives 10100 and every later week 10200.
    return [=](int w) {
        std::int64_t value = kOpening;
        for (int step : weeks)
            value += step <= w ? amount : 0;
        return value;
    };
}

const ProjectionCase kCases[] = {
    {"nothing ahead: 53 equal values", [](Account&) {}, kToday, StepAt(1, 0)},
    {"entries up to today make week 0, the later ones count in their week",
     [](Account& a) {
         // An entry dated today already belongs to week 0: 10000 + 500 - 200 = 10300. Week 2 takes
         // off 300, leaving 10000 until week 52, day 364, adds 700. The last entry falls on day
         // 365 and is left out.
         a.entry(kDeposit, {26, 12, 1}, 500)
             .entry(kWithdrawal, {26, 12, 16}, 200)
             .entry(kWithdrawal, {26, 12, 30}, 300) // week 2 (30 December)
             .entry(kDeposit, {27, 12, 15}, 700)    // week 52 exactly
             .entry(kDeposit, {27, 12, 16}, 900);   // after the last week
     },
     kToday, [](int w) { return kOpening + 500 - 200 - (w >= 2 ? 300 : 0) + (w == 52 ? 700 : 0); }},
    {"an entry 17 days ahead counts from week 3",
     [](Account& a) {
         // Day 17 lies past the end of week 2 (day 14) and before the end of week 3 (day 21).
         a.entry(kDeposit, {27, 1, 2}, 400);
     },
     kToday, StepAt(3, 400)},
    {"a goal before today is spent in week 1, one 400 days ahead never",
     [](Account& a) {
         a.goal({0, 11, 1}, 2000).goal({28, 1, 20}, 5000);
     },
     kToday, StepAt(1, -2000)},
    {"goals in the week of their date, today's included in week 1",
     [](Account& a) {
         // Unlike an entry, a goal dated today leaves week 0 alone. Week 1 runs through 23
         // December, so it takes 100 + 200; the goal of the 24th, one day later, waits for week 2.
         a.goal(kToday, 100).goal({26, 12, 23}, 200).goal({26, 12, 24}, 400);
     },
     kToday, [](int w) { return kOpening - (w >= 1 ? 300 : 0) - (w >= 2 ? 400 : 0); }},
    {"a weekly allowance of 2.00 due in 3 days adds 2.00 a week",
     [](Account& a) {
         a.memorized(kDeposit, 200, kWeekly, {26, 12, 19});
     },
     kToday, [](int w) { return kOpening + 200 * w; }},
    {"a one-time deposit due in 10 days counts once, from week 2",
     [](Account& a) {
         a.memorized(kDeposit, 1000, kOneTime, {26, 12, 26});
     },
     kToday, StepAt(2, 1000)},
    {"a schedule without a frequency never counts",
     [](Account& a) {
         // The next date is 4 days ahead and would land in week 1 if the missing frequency were
         // ignored.
         a.memorized(kDeposit, 1000, kNoSchedule, {26, 12, 20});
     },
     kToday, StepAt(1, 0)},
    {"a weekly withdrawal three weeks overdue is spread one a week from week 1",
     [](Account& a) {
         // Four occurrences are due by today (25 November, 2, 9 and 16 December), yet week 1 takes
         // only one: 10000 - 150 = 9850. The backlog therefore never catches up within the year.
         a.memorized(kWithdrawal, 150, kWeekly, {26, 11, 25});
     },
     kToday, [](int w) { return kOpening - 150 * w; }},
    {"bi-weekly due today: week 1, then every second week from week 2",
     [](Account& a) { a.memorized(kDeposit, 50, kEveryTwoWeeks, kToday); }, kToday,
     [](int w) { return kOpening + (w >= 1 ? 50 * (1 + w / 2) : 0); }},
    {"monthly on the 31st: the first week on or after each month's end, never shortened",
     [](Account& a) {
         // 31 December is day 15, so week 3. The next month but one gives 31 February, which is
         // kept as such: it sorts after 24 February (week 10) and before 3 March (week 11), so it
         // counts in week 11. Shortened to 28 February it would give the same week, but later
         // dates would lose the 31st.
         a.memorized(kDeposit, 100, kMonthly, {26, 12, 31});
     },
     kToday, StepsAt({3, 7, 11, 15, 20, 24, 29, 33, 37, 42, 46, 50}, 100)},
    {"quarterly on 30 November, overdue: week 1, then 30 February, May, August and November",
     [](Account& a) {
         // The overdue date counts in week 1 and the schedule then moves on from 30 November, not
         // from today. 30 February falls between the ends of weeks 10 and 11, and 30 May is day
         // 165, in week 24.
         a.memorized(kDeposit, 100, kQuarterly, {26, 11, 30});
     },
     kToday, StepsAt({1, 11, 24, 37, 50}, 100)},
    {"yearly and half-yearly",
     [](Account& a) {
         // The yearly one counts once, as its next date, 20 December 2027, is after week 52 ends
         // on the 15th. The half-yearly one counts on 1 February (day 47, week 7) and 1 August
         // (day 228, week 33).
         a.memorized(kDeposit, 100, kYearly, {26, 12, 20}).memorized(kDeposit, 10, kTwiceAYear, {27, 2, 1});
     },
     kToday, [](int w) { return kOpening + (w >= 1 ? 100 : 0) + (w >= 7 ? 10 : 0) + (w >= 33 ? 10 : 0); }},
    {"20 weekly deposits of 99,999.99 pass 32 bits: held to 2,147,483,647",
     [](Account& a) {
         // Each week adds 199,999,980. Week 10 still fits at 2,009,999,799; week 11 would be
         // 2,209,999,779 and is held, as are all weeks after it.
         a.record->openingBalance = 9999999;
         for (int i = 0; i < 20; ++i)
             a.memorized(kDeposit, 9999999, kWeekly, kToday);
     },
     kToday, [](int w) { return 9999999 + std::int64_t(20) * 9999999 * w; }},
    {"20 weekly withdrawals of 99,999.99: held to -2,147,483,647",
     [](Account& a) {
         a.record->openingBalance = -9999999;
         for (int i = 0; i < 20; ++i)
             a.memorized(kWithdrawal, 9999999, kWeekly, kToday);
     },
     kToday, [](int w) { return -9999999 - std::int64_t(20) * 9999999 * w; }},
    {"today in 2049: weeks run into 2050, before which 1950's dates lie",
     [](Account& a) {
         // Two-digit years from 50 on are read as 19xx, so these January dates lie before today
         // rather than two weeks ahead. Week 0 is 10100, and from week 1 the goal's 30 and the
         // deposit's 40 make it 10110.
         a.entry(kDeposit, {50, 1, 2}, 100);  // 2 January 1950: before today
         a.goal({50, 1, 10}, 30);             // 1950: spent in week 1
         a.entry(kDeposit, {49, 12, 25}, 40); // week 1
     },
     {49, 12, 20},
     [](int w) { return kOpening + 100 - (w >= 1 ? 30 - 40 : 0); }},
    {"today in 2049: a weekly schedule ends at 31 December 2049",
     [](Account& a) {
         // Occurrences fall on 21 and 28 December. The following one would be 4 January 2050,
         // which a stored date cannot express, so the balance stays level from week 2.
         a.memorized(kDeposit, 100, kWeekly, {49, 12, 21});
     },
     {49, 12, 20},
     StepsAt({1, 2}, 100)},
    {"today in 2049: a monthly schedule on the 31st ends after December's",
     [](Account& a) {
         // 31 October is day 11 (week 2), 31 November counts by 1 December (week 6), and 31
         // December is day 72 (week 11).
         a.memorized(kDeposit, 100, kMonthly, {49, 10, 31});
     },
     {49, 10, 20},
     StepsAt({2, 6, 11}, 100)},
};

TEST(ProjectWeeks, FollowsEntriesGoalsAndSchedules) {
    for (const ProjectionCase& c : kCases) {
        Account account;
        c.fill(account);
        // Copied after the case is filled in, so the byte comparison below covers just what
        // ProjectWeeks does.
        const AccountRecord before = *account.record;
        const WeeklyProjection projection = ProjectWeeks(*account.record, c.today);
        for (int w = 0; w < kProjectionWeeks; ++w) {
            // Worked out in 64 bits and clamped only here, so the expected value itself cannot
            // overflow.
            const std::int64_t expected = std::clamp<std::int64_t>(c.value(w), -kLargest, kLargest);
            // A mismatch ends the whole test, so the cases after it are not run.
            ASSERT_EQ(projection[std::size_t(w)], expected) << c.name << ", week " << w;
        }
        EXPECT_EQ(std::memcmp(&before, account.record.get(), sizeof before), 0)
            << c.name << ": the account is not changed";
    }
}

TEST(ComputeWeeklyProjection, ProjectsTheWorkingCopyFromToday) {
    // The working copy is shared global state; resetting it keeps leftovers of other tests out of
    // the projection.
    workingCopy = AccountRecord{};
    workingCopy.openingBalance = 300;
    workingCopy.memorizedCount = 1;
    workingCopy.memorizedEntry(1).kind = kDeposit;
    workingCopy.memorizedEntry(1).amount = 25;
    workingCopy.memorizedEntry(1).frequency = kWeekly;
    // Exactly 7 days after today, the last day that still belongs to week 1.
    workingCopy.memorizedEntry(1).nextDate = {27, 2, 27};
    program.today = {27, 2, 20};
    ComputeWeeklyProjection();
    EXPECT_EQ(program.weeklyProjection[0], 300);
    EXPECT_EQ(program.weeklyProjection[1], 325); // 27 February
    EXPECT_EQ(program.weeklyProjection[52], 300 + 25 * 52);
}

// The pairs cover 29 February in a leap year and its absence in 2027, the wrap from 99 to 0, and
// the step from 49 to 50, where the result is 2050 although a stored 50 is read as 1950.
TEST(WeekDate, CountsFullYearsAndShowsTwoDigits) {
    struct Case {
        ShortDate today;
        int week;
        ShortDate expected;
    } cases[] = {
        {kToday, 0, kToday},           {kToday, 2, {26, 12, 30}},
        {kToday, 3, {27, 1, 6}},       {kToday, 52, {27, 12, 15}},
        {{28, 2, 22}, 1, {28, 2, 29}}, {{27, 2, 22}, 1, {27, 3, 1}},
        {{99, 12, 30}, 1, {0, 1, 6}},  {{49, 12, 20}, 1, {49, 12, 27}},
        {{49, 12, 20}, 2, {50, 1, 3}}, {{49, 12, 20}, 52, {50, 12, 19}},
    };
    for (const Case& c : cases) {
        // The parts are cast to int because a std::uint8_t would be streamed as a character.
        EXPECT_EQ(WeekDate(c.today, c.week), c.expected)
            << int(c.today.year) << "/" << int(c.today.month) << "/" << int(c.today.day) << " + " << c.week;
    }
}

} // namespace
} // namespace tjr

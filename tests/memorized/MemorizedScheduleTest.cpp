// The catch-up of scheduled memorized transactions: which occurrences go into the register, with
// which dates, where they go, and where each schedule stands afterwards.
#include "memorized/MemorizedSchedule.h"

#include "store/Balances.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tjr {
namespace {

// Splits the number by integer division: 261216 gives year 26, month 12, day 16. A date in the
// year 00 is written without its leading zeros, since a literal such as 000101 would be octal, so
// 101 is 1 January 2000. 0 gives a date whose three parts are zero, the next date the cases expect
// once a schedule has ended.
ShortDate Date(int yymmdd) {
    return {std::uint8_t(yymmdd / 10000), std::uint8_t(yymmdd / 100 % 100), std::uint8_t(yymmdd % 100)};
}

// The inverse of Date, so that stored dates can be compared with the numbers in the tables. The
// results are good for equality, not for order: January 2000 gives 101, less than the 991215 of
// December 1999.
int Yymmdd(const ShortDate& d) {
    return d.year * 10000 + d.month * 100 + d.day;
}

// `next` is the next due date as yymmdd. A case that leaves out the last two members gets a
// deposit of 500 cents.
struct Scheduled {
    std::string description;
    int frequency;
    int next;
    Amount amount = 500;
    std::uint8_t kind = kDeposit;
};

// Register entries are tagged by their description's first word.
struct Placed {
    int date;
    std::string tag;
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this operator through the argument's namespace and prints a differing register
// as "261216 Allowance" rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << p.date << " " << p.tag;
}

// Fills both lists from slot 1 in the order given and sorts neither, so a test has to pass the
// register entries in date order itself. The memorized order matters too, because it decides which
// of two transactions due on the same day comes first. Each existing entry is a deposit of 100
// cents, the sum the folding tests reckon with.
std::unique_ptr<AccountRecord> AccountWith(const std::vector<Placed>& entries,
                                           const std::vector<Scheduled>& memorized) {
    auto account = std::make_unique<AccountRecord>();
    *account = AccountRecord{};
    for (const Placed& p : entries) {
        RegisterEntry& e = account->entry(++account->entryCount);
        e.kind = kDeposit;
        e.date = Date(p.date);
        e.description = PaddedDescription(p.tag);
        e.amount = 100;
    }
    for (const Scheduled& s : memorized) {
        MemorizedEntry& m = account->memorizedEntry(++account->memorizedCount);
        m.kind = s.kind;
        m.description = PaddedDescription(s.description);
        m.amount = s.amount;
        m.nextDate = Date(s.next);
        m.frequency = std::uint8_t(s.frequency);
    }
    return account;
}

// Cuts each description at its first blank, which also drops the padding; without a blank, find
// gives npos and the whole text stays. Amount and kind are not part of the result, so tests that
// care about them look at the entries directly.
std::vector<Placed> Register(const AccountRecord& account) {
    std::vector<Placed> placed;
    for (int j = 1; j <= account.entryCount; ++j) {
        std::string text(account.entry(j).description.view());
        placed.push_back({Yymmdd(account.entry(j).date), text.substr(0, text.find(' '))});
    }
    return placed;
}

// `today` and the expected next dates are yymmdd numbers. The last two vectors are read by the
// index of the memorized entry without a check, so they need one element for each element of
// `memorized`.
struct ScheduleCase {
    const char* what;
    int today;
    std::vector<Placed> existing;
    std::vector<Scheduled> memorized;
    std::vector<Placed> expectedRegister;
    std::vector<int> expectedNext; // per memorized entry
    std::vector<int> expectedFrequency;
};

// An advance counts from the occurrence just placed, not from the first one: 31 January 2025 gives
// 28 February, and that gives 28 March, not 31 March. Occurrences are placed by date across
// transactions, so Dues of 28 November 2027 stands before Fees of 30 November although Fees is
// first in the list. An advance out of 2049, such as 31 December plus seven days, leaves next date
// 0 and no schedule.
TEST(InsertDueOccurrences, CatchesUpEveryMissedOccurrence) {
    const ScheduleCase cases[] = {
        {"three weeks missed: 21, 14 and 7 days ago and today",
         261216,
         {},
         {{"Allowance", kWeekly, 261125}},
         {{261125, "Allowance"}, {261202, "Allowance"}, {261209, "Allowance"}, {261216, "Allowance"}},
         {261223},
         {kWeekly}},
        {"every two weeks across the year's end",
         270105,
         {},
         {{"Chores", kEveryTwoWeeks, 261224}},
         {{261224, "Chores"}},
         {270107},
         {kEveryTwoWeeks}},
        {"monthly on 31 January: the shortened day stays",
         250315,
         {},
         {{"Savings", kMonthly, 250131}},
         {{250131, "Savings"}, {250228, "Savings"}},
         {250328},
         {kMonthly}},
        {"monthly on 31 January of a leap year",
         240301,
         {},
         {{"Savings", kMonthly, 240131}},
         {{240131, "Savings"}, {240229, "Savings"}},
         {240329},
         {kMonthly}},
        {"every two months from 31 December",
         261231,
         {},
         {{"Club", kEveryTwoMonths, 261231}},
         {{261231, "Club"}},
         {270228},
         {kEveryTwoMonths}},
        {"quarterly on 30 November, in a common and in a leap year",
         271130,
         {},
         {{"Fees", kQuarterly, 271130}, {"Dues", kQuarterly, 231130}},
         {{231130, "Dues"},
          {240229, "Dues"},
          {240529, "Dues"},
          {240829, "Dues"},
          {241129, "Dues"},
          {250228, "Dues"},
          {250528, "Dues"},
          {250828, "Dues"},
          {251128, "Dues"},
          {260228, "Dues"},
          {260528, "Dues"},
          {260828, "Dues"},
          {261128, "Dues"},
          {270228, "Dues"},
          {270528, "Dues"},
          {270828, "Dues"},
          {271128, "Dues"},
          {271130, "Fees"}},
         {280229, 280228},
         {kQuarterly, kQuarterly}},
        {"twice a year from 31 August",
         260831,
         {},
         {{"Camp", kTwiceAYear, 260831}},
         {{260831, "Camp"}},
         {270228},
         {kTwiceAYear}},
        {"yearly on 29 February 1996",
         960229,
         {},
         {{"Birthday", kYearly, 960229}},
         {{960229, "Birthday"}},
         {970228},
         {kYearly}},
        {"one-time due today: inserted once, then no schedule",
         261216,
         {},
         {{"Gift", kOneTime, 261216}},
         {{261216, "Gift"}},
         {0},
         {kNoSchedule}},
        {"no schedule is never inserted, whatever its date",
         261216,
         {},
         {{"Old", kNoSchedule, 200101}, {"Zero", kNoSchedule, 0}},
         {},
         {200101, 0},
         {kNoSchedule, kNoSchedule}},
        {"a next date after today is not due",
         261216,
         {},
         {{"Later", kWeekly, 261217}},
         {},
         {261217},
         {kWeekly}},
        {"after every entry of the same date; older than all goes first",
         261216,
         {{261201, "a"}, {261210, "b"}, {261210, "c"}, {261215, "d"}},
         {{"Same", kOneTime, 261210}, {"Old", kOneTime, 261101}},
         {{261101, "Old"}, {261201, "a"}, {261210, "b"}, {261210, "c"}, {261210, "Same"}, {261215, "d"}},
         {0, 0},
         {kNoSchedule, kNoSchedule}},
        {"December 1999 to January 2000 orders after 1999",
         101,
         {{991215, "x"}},
         {{"Monthly", kMonthly, 991201}},
         {{991201, "Monthly"}, {991215, "x"}, {101, "Monthly"}},
         {201},
         {kMonthly}},
        {"two due the same day: the earlier in the list first",
         261216,
         {},
         {{"Allowance", kOneTime, 261216}, {"Books", kWeekly, 261216}},
         {{261216, "Allowance"}, {261216, "Books"}},
         {0, 261223},
         {kNoSchedule, kWeekly}},
        {"an advance past 31 December 2049 ends the schedule",
         491231,
         {},
         {{"Weekly", kWeekly, 491231}, {"Yearly", kYearly, 490101}, {"Monthly", kMonthly, 491201}},
         {{490101, "Yearly"}, {491201, "Monthly"}, {491231, "Weekly"}},
         {0, 0, 0},
         {kNoSchedule, kNoSchedule, kNoSchedule}},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto account = AccountWith(c.existing, c.memorized);
        // True means that no due occurrence was left out; a case with nothing due returns true as
        // well.
        EXPECT_TRUE(InsertDueOccurrences(*account, Date(c.today)));
        EXPECT_EQ(Register(*account), c.expectedRegister);
        // A transaction whose schedule has ended keeps its slot in the list, so the count must not
        // change. A mismatch stops the test here, before the loop compares slots that do not
        // belong to the case.
        ASSERT_EQ(account->memorizedCount, c.memorized.size());
        for (std::size_t i = 0; i < c.memorized.size(); ++i) {
            const MemorizedEntry& m = account->memorizedEntry(int(i) + 1);
            EXPECT_EQ(Yymmdd(m.nextDate), c.expectedNext[i]) << i;
            EXPECT_EQ(m.frequency, c.expectedFrequency[i]) << i;
        }
    }
}

// Due today and weekly, the transaction is placed exactly once, into slot 1 of the empty register.
// The byte set beforehand shows that the insertion clears the slot's reserve instead of keeping
// what was there.
TEST(InsertDueOccurrences, PlacedEntriesCarryTheTransactionAndZeroedReserve) {
    auto account = AccountWith({}, {{"Allowance", kWeekly, 261216, 1250, kWithdrawal}});
    account->entries[0].reserved[2] = 7; // a stale slot the insertion reuses
    ASSERT_TRUE(InsertDueOccurrences(*account, Date(261216)));
    const RegisterEntry& e = account->entry(1);
    EXPECT_EQ(e.kind, kWithdrawal);
    EXPECT_EQ(Amount(e.amount), 1250);
    EXPECT_EQ(e.description.view(), PaddedDescription("Allowance").view());
    EXPECT_EQ(e.reserved[2], 0);
}

// Fills the register to its limit in ascending date order, 28 entries to a month so that each day
// exists in each month: j = 27 gives 260128 and j = 28 gives 260201. The dates lie before the
// occurrences of the tests below, so the entries folded there are "old" ones.
std::vector<Placed> FullRegister() {
    std::vector<Placed> entries;
    for (int j = 0; j < kMaxEntries; ++j)
        entries.push_back({260101 + j % 28 + j / 28 * 100, "old"});
    return entries;
}

// Allowance is due four times from 25 November and Snacks three times from 2 December, so seven
// entries have to make room.
TEST(InsertDueOccurrences, AFullRegisterFoldsItsOldestEntryPerOccurrence) {
    auto account = AccountWith(FullRegister(), {{"Allowance", kWeekly, 261125, 500, kDeposit},
                                                {"Snacks", kWeekly, 261202, 300, kWithdrawal}});
    account->openingBalance = 1000;
    // Taken before the catch-up, because a fold only moves an amount from an entry into the
    // opening balance. The current balance therefore changes by the new occurrences alone: 2000 -
    // 900 = 1100.
    const Amount before = ComputeCurrentBalance(*account);
    ASSERT_TRUE(InsertDueOccurrences(*account, Date(261216)));
    EXPECT_EQ(account->entryCount, kMaxEntries);
    EXPECT_EQ(ComputeCurrentBalance(*account), before + 4 * 500 - 3 * 300);
    EXPECT_EQ(Amount(account->openingBalance), 1000 + 7 * 100);
    // Both transactions have an occurrence on 16 December; Snacks is second in the list and so
    // ends up last.
    EXPECT_EQ(Register(*account).back(), (Placed{261216, "Snacks"}));
}

// A refused fold stops the transaction it was for, not the whole run: the next transaction is
// still tried. The occurrence that failed stays due, so that a later run can place it.
TEST(InsertDueOccurrences, StopsATransactionWhoseFoldWouldPassTheOpeningBalanceLimit) {
    // Each fold adds 100 cents: the first reaches 9,999,999 exactly, the most the file accepts.
    auto account = AccountWith(FullRegister(), {{"Allowance", kWeekly, 261125}, {"Gift", kOneTime, 261216}});
    account->openingBalance = kMaxAmount - 100;
    EXPECT_FALSE(InsertDueOccurrences(*account, Date(261216)));
    EXPECT_EQ(Amount(account->openingBalance), kMaxAmount);
    // Allowance placed 25 November and waits at 2 December; the gift went on and failed the same way.
    EXPECT_EQ(Yymmdd(account->memorizedEntry(1).nextDate), 261202);
    // The schedule itself survives the stop, for the one-time gift as well; without it the next
    // run would pass the transaction over.
    EXPECT_EQ(account->memorizedEntry(1).frequency, kWeekly);
    EXPECT_EQ(Yymmdd(account->memorizedEntry(2).nextDate), 261216);
    EXPECT_EQ(account->memorizedEntry(2).frequency, kOneTime);
    // The refused occurrences left no trace in the register: the one placed before the limit is
    // still the last entry.
    EXPECT_EQ(Register(*account).back(), (Placed{261125, "Allowance"}));

    // With room made, the next run places the rest and nothing twice.
    account->openingBalance = 0;
    // Three allowances and the gift are still due. Their four folds bring the opening balance from
    // 0 to 400, far below the limit.
    EXPECT_TRUE(InsertDueOccurrences(*account, Date(261216)));
    // One allowance from the first run and three from the second make four; a fifth would mean
    // that 25 November had been placed again.
    int allowances = 0;
    for (const Placed& p : Register(*account))
        allowances += p.tag == "Allowance";
    EXPECT_EQ(allowances, 4);
}

} // namespace
} // namespace tjr

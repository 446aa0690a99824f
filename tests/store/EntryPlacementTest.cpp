// Where OK puts a new or edited register entry: after every entry of the same or an earlier date, an
// edit that keeps its date in its old place, and a full register folding its oldest entry into the
// opening balance unless that would pass what the data file accepts.
#include "store/EntryPlacement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tjr {
namespace {

// Splits the number into decimal pairs: 951203 gives 95, 12, 3. Dates of 2000 and 2001 are written
// without leading zeros, so 101 gives 0, 1, 1 and 10101 gives 1, 1, 1; a leading zero would make
// the literal octal.
ShortDate Date(int yymmdd) {
    return {std::uint8_t(yymmdd / 10000), std::uint8_t(yymmdd / 100 % 100), std::uint8_t(yymmdd % 100)};
}

RegisterEntry Entry(std::uint8_t kind, int yymmdd, const std::string& tag, Amount amount = 100) {
    RegisterEntry e{};
    e.kind = kind;
    e.date = Date(yymmdd);
    e.description = PaddedDescription(tag);
    e.amount = amount;
    return e;
}

// An account whose entries are tagged "1", "2", ... in slot order, with the given dates.
std::unique_ptr<AccountRecord> AccountWith(const std::vector<int>& dates) {
    auto account = std::make_unique<AccountRecord>();
    *account = AccountRecord{};
    for (int date : dates) {
        const int n = account->entryCount + 1;
        // Slots count from 1. The count rises only after the slot is filled, and the tag equals
        // the slot number, so a resulting order such as 2, 3, new shows which entries moved.
        account->entry(n) = Entry(kDeposit, date, std::to_string(n));
        account->entryCount = std::uint16_t(n);
    }
    return account;
}

std::vector<std::string> Tags(const AccountRecord& account) {
    std::vector<std::string> tags;
    for (int j = 1; j <= account.entryCount; ++j) {
        std::string text(account.entry(j).description.view());
        // The description is padded with spaces, so the tag is the text before the first one; a
        // tag must hold no space itself.
        tags.push_back(text.substr(0, text.find(' ')));
    }
    return tags;
}

// One placement: the register's dates in slot order, the entry to store, and the 1-based row and
// the order of tags that must result.
struct PlacementCase {
    const char* what;
    std::vector<int> dates;
    int newDate;
    int editedRow; // 0: a new entry
    int expectedRow;
    std::vector<std::string> expectedOrder;
};

// An edit that changes its date, traced: row 1 of 951201, 951203, 951203, 951205 moves to 951203.
// With its old row gone, 2 and 3 stand in rows 1 and 2, so it lands in row 3, where a new entry of
// that date would land in row 4.
TEST(StoreRegisterEntry, PlacesTheEntryInDateOrder) {
    const PlacementCase cases[] = {
        {"into an empty register", {}, 951201, 0, 1, {"new"}},
        {"after the entries of the same date",
         {951201, 951203, 951203, 951203, 951205},
         951203,
         0,
         5,
         {"1", "2", "3", "4", "new", "5"}},
        {"after every entry when it is the latest", {951201, 951203}, 951210, 0, 3, {"1", "2", "new"}},
        {"first when older than every entry", {951203, 951205}, 951201, 0, 1, {"new", "1", "2"}},
        {"2000 after 1999 and before 2001", {991231, 10101}, 101, 0, 2, {"1", "new", "2"}},
        {"an edit keeping its date keeps its place",
         {951201, 951203, 951203, 951203},
         951203,
         2,
         2,
         {"1", "new", "3", "4"}},
        {"an edit of the last entry keeping its date", {951201, 951203}, 951203, 2, 2, {"1", "new"}},
        {"an edit to a later date goes after that date",
         {951201, 951203, 951203, 951205},
         951203,
         1,
         3,
         {"2", "3", "new", "4"}},
        {"an edit to an earlier date goes after that date",
         {951201, 951203, 951203, 951205},
         951201,
         4,
         2,
         {"1", "new", "2", "3"}},
        {"an edit of the only entry", {951201}, 960101, 1, 1, {"new"}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto account = AccountWith(c.dates);
        // The stored entry is a withdrawal among deposits, so the check of its kind below proves
        // that the returned row is the one holding it.
        EntryToStore store{Entry(kWithdrawal, c.newDate, "new"), c.editedRow, {}};
        // An edit carries the date its entry had before, which tells a kept date from a changed
        // one. It must be read before the store rearranges the register.
        if (c.editedRow != 0) store.editedEntryDate = account->entry(c.editedRow).date;
        const std::optional<int> row = StoreRegisterEntry(*account, store);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(*row, c.expectedRow);
        EXPECT_EQ(Tags(*account), c.expectedOrder);
        EXPECT_EQ(account->entry(*row).kind, kWithdrawal);
    }
}

TEST(StoreRegisterEntry, ClearsTheReservedBytes) {
    auto account = AccountWith({951201});
    RegisterEntry e = Entry(kDeposit, 951202, "new");
    // Fills the reserved bytes with a nonzero pattern, so that zeros afterwards can only come from
    // the store.
    std::memset(e.reserved, 0x5A, sizeof e.reserved);
    const std::optional<int> row = StoreRegisterEntry(*account, {e, 0, {}});
    ASSERT_EQ(row, 2);
    for (std::uint8_t b : account->entry(2).reserved)
        EXPECT_EQ(b, 0);
}

// A full register: entries 1..100 dated one a day, 28 days a month, from 1 January 95 on.
std::unique_ptr<AccountRecord> FullAccount(std::uint8_t firstKind, Amount firstAmount, Amount opening) {
    std::vector<int> dates;
    // 28 days a month keeps the dates real without a calendar: entry 1 is 950101, entry 29 is
    // 950201 and entry 100 is 950416, so slot order is date order.
    for (int j = 0; j < 100; ++j)
        dates.push_back(950000 + (1 + j / 28) * 100 + 1 + j % 28);
    auto account = AccountWith(dates);
    // Only the oldest entry is folded, so only its kind and amount are set by the caller.
    account->entry(1).kind = firstKind;
    account->entry(1).amount = firstAmount;
    account->openingBalance = opening;
    return account;
}

// Amounts are in hundredths: 9'999'999 stands for 99,999.99, the largest opening balance accepted
// on either side of zero.
struct FoldCase {
    const char* what;
    std::uint8_t firstKind;
    Amount firstAmount;
    Amount opening;
    Amount expectedOpening;
};

TEST(StoreRegisterEntry, AFullRegisterFoldsItsOldestEntryIntoTheOpeningBalance) {
    const FoldCase cases[] = {
        {"a deposit is added", kDeposit, 1250, 300, 1550},
        {"a withdrawal is subtracted", kWithdrawal, 1250, 300, -950},
        {"up to the bound exactly", kDeposit, 1, 9'999'998, 9'999'999},
        {"down to the bound exactly", kWithdrawal, 1, -9'999'998, -9'999'999},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto account = FullAccount(c.firstKind, c.firstAmount, c.opening);
        const std::optional<int> row = StoreRegisterEntry(*account, {Entry(kDeposit, 991231, "new"), 0, {}});
        // Entry 1 leaves and the others move down a slot, which frees row 100 for the latest date
        // while the count stays at 100.
        ASSERT_EQ(row, 100);
        EXPECT_EQ(account->entryCount, 100);
        EXPECT_EQ(Amount(account->openingBalance), c.expectedOpening);
        EXPECT_EQ(Tags(*account).front(), "2");
        EXPECT_EQ(Tags(*account).back(), "new");
    }
}

// The sums that are refused: 9,999,998 + 2 = 10,000,000, -9,996,000 - 5,000 = -10,001,000 and 1 +
// 9,999,999 = 10,000,000.
TEST(StoreRegisterEntry, AFoldBeyondTheOpeningBalancesBoundIsRefusedWithNothingChanged) {
    const FoldCase cases[] = {
        {"a deposit past 99,999.99", kDeposit, 2, 9'999'998, 0},
        {"a withdrawal past -99,999.99", kWithdrawal, 5000, -9'996'000, 0},
        {"a large deposit from a small balance", kDeposit, 9'999'999, 1, 0},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto account = FullAccount(c.firstKind, c.firstAmount, c.opening);
        // A snapshot for the byte comparison below: a refusal has to come before an entry is moved
        // or the count touched.
        const auto before = std::make_unique<AccountRecord>(*account);
        const EntryToStore store{Entry(kDeposit, 991231, "new"), 0, {}};
        EXPECT_TRUE(FoldWouldOverflow(*account, store));
        EXPECT_FALSE(StoreRegisterEntry(*account, store).has_value());
        EXPECT_EQ(std::memcmp(account.get(), before.get(), sizeof(AccountRecord)), 0);
    }
}

TEST(StoreRegisterEntry, AnEditInAFullRegisterFoldsNothing) {
    // A fold here would give 19,999,998, past the bound, so a store that folded on an edit would
    // refuse instead of returning row 50.
    auto account = FullAccount(kDeposit, 9'999'999, 9'999'999);
    EntryToStore store{Entry(kDeposit, 0, "new"), 50, account->entry(50).date};
    // Replaces the placeholder date 0 with the entry's old one, so that the edit keeps its place.
    store.entry.date = store.editedEntryDate;
    EXPECT_FALSE(FoldWouldOverflow(*account, store));
    ASSERT_EQ(StoreRegisterEntry(*account, store), 50);
    EXPECT_EQ(account->entryCount, 100);
    EXPECT_EQ(Amount(account->openingBalance), 9'999'999);
    EXPECT_EQ(Tags(*account).front(), "1");
}

} // namespace
} // namespace tjr

/*
 * Checks the records of the data file in memory: where each field lies in the image, how the text
 * fields are cut and padded, how a balance follows from a register, and what a new account starts
 * with. The offsets and sizes are written out as plain numbers, so a change to a record's layout
 * fails here. The balance tests share one builder of sample registers, and the other tests build
 * their own records. Nothing here touches the disk.
 */
#include "store/Balances.h"
#include "store/DataImage.h"
#include "store/NewAccount.h"
#include "store/Palette.h"

#include <cstring>
#include <gtest/gtest.h>

namespace tjr {
namespace {

// Subtracts the start of the image's bytes from the field's address, so the field must lie inside
// that same image; a copy of a record would give a meaningless number.
std::ptrdiff_t OffsetIn(const DataImage& image, const void* field) {
    return static_cast<const std::byte*>(field) - image.bytes().data();
}

// Slots are counted from 1, and slot n of account i sits where the file keeps it.
TEST(DataImage, OneBasedSlotsAreAtTheirFileOffsets) {
    DataImage image{};
    EXPECT_EQ(OffsetIn(image, &image.account(1)), 74);
    // Five whole accounts come before the sixth: 74 + 25575 = 25649.
    EXPECT_EQ(OffsetIn(image, &image.account(6)), 74 + 5 * 5115);
    EXPECT_EQ(OffsetIn(image, &image.account(2).memorizedEntry(1)), 74 + 5115 + 46);
    EXPECT_EQ(OffsetIn(image, &image.account(2).memorizedEntry(20)), 74 + 5115 + 46 + 19 * 39);
    EXPECT_EQ(OffsetIn(image, &image.account(3).goal(10)), 74 + 2 * 5115 + 826 + 9 * 42);
    EXPECT_EQ(OffsetIn(image, &image.account(6).entry(100)), 74 + 5 * 5115 + 1246 + 99 * 38);
    // Account 6 ends the image at 30764. Its last 69 bytes follow entry 100, and the amount starts
    // 8 bytes before that entry's end, at 30687.
    EXPECT_EQ(OffsetIn(image, &image.account(6).entry(100).amount), 30764 - 69 - 8);
}

TEST(DataImage, FileSizeIsTheHeaderAndOneBlockPerAccount) {
    EXPECT_EQ(DataFileSize(0), 74u);
    EXPECT_EQ(DataFileSize(1), 5189u);
    EXPECT_EQ(DataFileSize(6), 30764u);
}

TEST(ShortString, CountsOnlyItsLengthAndClipsAnOverlongLength) {
    Description description{};
    std::memcpy(description.text, "Allowance and more", 18);
    description.length = 9;
    EXPECT_EQ(description.view(), "Allowance");
    // A length byte read from a file can exceed the 25 characters of text; the view must stop at
    // 25 rather than run into the next field.
    description.length = 200;
    EXPECT_EQ(description.view().size(), 25u);
}

TEST(AccountName, EndsAtTheZeroOrAfter21Characters) {
    AccountName name{};
    name.assign("A name longer than twenty characters");
    // assign keeps 20 characters, one fewer than view can return when no zero is found.
    EXPECT_EQ(name.view(), "A name longer than t");
    std::memset(name.text, 'x', sizeof name.text);
    EXPECT_EQ(name.view().size(), 21u);
}

TEST(PaddedDescription, PadsWithBlanksTo25) {
    const Description description = PaddedDescription("Starting Balance");
    EXPECT_EQ(description.view(), "Starting Balance         ");
}

// Every third entry is a withdrawal and entry n is worth n * 101, so a skipped or doubled entry
// shows in the sum. The day stays within 1 to 28, valid in any month. The count may not exceed the
// register's 100 slots.
AccountRecord AccountWithEntries(int count) {
    AccountRecord account{};
    account.openingBalance = 1234;
    account.entryCount = static_cast<std::uint16_t>(count);
    for (int n = 1; n <= count; ++n) {
        RegisterEntry& entry = account.entry(n);
        entry.kind = n % 3 == 0 ? kWithdrawal : kDeposit;
        entry.date = {96, 1, static_cast<std::uint8_t>(1 + n % 28)};
        entry.amount = n * 101;
    }
    return account;
}

TEST(Balances, EmptyRegisterHasTheOpeningBalance) {
    AccountRecord account{};
    account.openingBalance = -500;
    EXPECT_EQ(ComputeCurrentBalance(account), -500);
}

TEST(Balances, DepositsAddAndWithdrawalsSubtract) {
    const AccountRecord account = AccountWithEntries(3);
    EXPECT_EQ(ComputeCurrentBalance(account), 1234 + 101 + 202 - 303);
}

// The 101st entry: the oldest is folded into the opening balance and the balance is what all 101
// entries give.
TEST(Balances, FoldingTheOldestEntryKeepsTheBalance) {
    AccountRecord account = AccountWithEntries(kMaxEntries);
    // The builder makes entry 1 a deposit; as a withdrawal it tests that folding subtracts, here
    // 1234 - 101 = 1133.
    account.entry(1).kind = kWithdrawal;
    const RegisterEntry second = account.entry(2);
    const RegisterEntry added{kDeposit, {96, 2, 1}, PaddedDescription("Gift"), 2500, {}};
    // Taken before the fold, while entry 1 still counts as an entry.
    const Amount withAll101 = ComputeCurrentBalance(account) + added.amount;

    FoldOldestEntry(account);
    EXPECT_EQ(account.entryCount, 99);
    EXPECT_EQ(account.openingBalance, 1234 - 101);
    // The remaining entries move down one slot, so the former second is now first.
    EXPECT_EQ(std::memcmp(&account.entry(1), &second, sizeof second), 0);
    // Folding only frees slot 100; the caller fills it and raises the count from 99 itself.
    account.entry(100) = added;
    account.entryCount = 100;
    EXPECT_EQ(ComputeCurrentBalance(account), withAll101);
}

TEST(NewAccount, NegativeStartingBalanceIsOneWithdrawal) {
    AccountRecord account;
    // Filling the record with junk first exposes any checked field, reserved bytes included, that
    // the initialiser fails to set.
    std::memset(&account, 0xCC, sizeof account);
    InitialiseNewAccount(account, "Robin", -1250, {96, 3, 1});
    EXPECT_EQ(account.name.view(), "Robin");
    EXPECT_EQ(account.password.view(), "    ");
    EXPECT_EQ(account.childMayUpdate, 1);
    EXPECT_EQ(account.hideBalance, 0);
    EXPECT_EQ(account.rowColor, 11);
    EXPECT_EQ(account.barColor, 12);
    EXPECT_EQ(account.openingBalance, 0);
    EXPECT_EQ(account.memorizedCount, 0);
    EXPECT_EQ(account.goalCount, 0);
    ASSERT_EQ(account.entryCount, 1);
    EXPECT_EQ(account.entry(1).kind, kWithdrawal);
    // The amount is stored without its sign; the kind carries it, so 0 - 1250 gives the balance of
    // -1250.
    EXPECT_EQ(account.entry(1).amount, 1250);
    EXPECT_EQ(account.entry(1).description.view(), "Starting Balance         ");
    EXPECT_EQ(account.entry(1).date, (ShortDate{96, 3, 1}));
    EXPECT_EQ(account.currentBalance, -1250);
    EXPECT_EQ(ComputeCurrentBalance(account), -1250);
    for (std::uint8_t b : account.reserved1)
        EXPECT_EQ(b, 0);
    for (std::uint8_t b : account.reserved2)
        EXPECT_EQ(b, 0);
    for (std::uint8_t b : account.entry(1).reserved)
        EXPECT_EQ(b, 0);
}

TEST(NewAccount, ZeroOrPositiveStartingBalanceIsADeposit) {
    AccountRecord account{};
    InitialiseNewAccount(account, "Lee", 0, {0, 1, 1});
    EXPECT_EQ(account.entry(1).kind, kDeposit);
    InitialiseNewAccount(account, "Lee", 9'999'999, {0, 1, 1});
    EXPECT_EQ(account.entry(1).kind, kDeposit);
    EXPECT_EQ(account.currentBalance, 9'999'999);
}

TEST(AccountRecord, AnyNonZeroHideBalanceHidesIt) {
    AccountRecord account{};
    EXPECT_FALSE(account.balanceHidden());
    account.hideBalance = 1;
    EXPECT_TRUE(account.balanceHidden());
    // A value other than 1 shows that the flag is tested against zero, not compared with 1.
    account.hideBalance = 2;
    EXPECT_TRUE(account.balanceHidden());
}

TEST(Palette, RowAndBarColoursHaveTheirOwnCodes) {
    // The loop runs past 15 so that codes 16 to 19 are refused for both uses. Codes 7, 10 and 11
    // serve as both row and bar colours.
    for (PaletteCode code = 0; code < 20; ++code) {
        const bool row = code == 7 || code == 10 || code == 11 || code == 14 || code == 15;
        const bool bar = (code >= 1 && code <= 4) || code == 7 || (code >= 9 && code <= 13);
        EXPECT_EQ(IsRowColor(code), row) << int(code);
        EXPECT_EQ(IsBarColor(code), bar) << int(code);
    }
    EXPECT_EQ(PaletteColor(1), plat::Rgb(0, 0, 128));
    EXPECT_EQ(PaletteColor(7), plat::Rgb(192, 192, 192));
    EXPECT_EQ(PaletteColor(11), plat::Rgb(0, 255, 255));
    EXPECT_EQ(PaletteColor(12), plat::Rgb(255, 0, 0));
    EXPECT_EQ(PaletteColor(14), plat::Rgb(255, 255, 0));
}

} // namespace
} // namespace tjr

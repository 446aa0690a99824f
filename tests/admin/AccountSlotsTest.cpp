/*
 * Checks how accounts are filled, appended, deleted and swapped in the slots of a data image,
 * whose header.accountCount tells how many slots are in use. The fill tests work on a lone record.
 * The slot tests start from three accounts, each filled with its own byte value, and compare a
 * slot with a freshly built Marked record to see whether a whole account has moved. Slots and
 * entries are numbered from 1.
 */
#include "admin/AccountSlots.h"

#include "store/Balances.h"
#include "store/NewAccount.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace tjr {
namespace {

constexpr ShortDate kToday{26, 12, 16};

// Takes in the reserved bytes and the unused entries too, which a comparison field by field could
// miss.
bool SameBytes(const AccountRecord& a, const AccountRecord& b) {
    return std::memcmp(&a, &b, sizeof(AccountRecord)) == 0;
}

// An account whose every byte says which one it is, so that moves can be traced byte for byte.
AccountRecord Marked(unsigned char mark, const char* name) {
    AccountRecord account;
    std::memset(&account, mark, sizeof account);
    // The name goes in after the memset, which would otherwise overwrite it.
    account.name.assign(name);
    return account;
}

// On a cleared slot a new account is exactly what the store's own initialisation makes.
TEST(FillNewAccount, MatchesANewAccountOnAClearedSlot) {
    for (Amount balance : {0, 1250, -500, 9'999'999, -9'999'999}) {
        // Both records start from zeros because FillNewAccount leaves unused slots as they were:
        // old bytes there would make the two differ.
        AccountRecord filled{};
        FillNewAccount(filled, "Ann", balance, kToday);
        AccountRecord expected{};
        InitialiseNewAccount(expected, "Ann", balance, kToday);
        EXPECT_TRUE(SameBytes(filled, expected)) << balance;
    }
}

TEST(FillNewAccount, ANegativeStartIsAWithdrawalOfItsMagnitude) {
    AccountRecord account{};
    FillNewAccount(account, "Bo", -500, kToday);
    // The kind carries the sign and the amount stays positive: -500 becomes a withdrawal of 500,
    // from which ComputeCurrentBalance gets back to -500.
    EXPECT_EQ(account.entry(1).kind, kWithdrawal);
    EXPECT_EQ(Amount(account.entry(1).amount), 500);
    EXPECT_EQ(Amount(account.currentBalance), -500);
    EXPECT_EQ(ComputeCurrentBalance(account), -500);
    EXPECT_EQ(account.entry(1).description.view(), "Starting Balance         ");
    EXPECT_EQ(account.entry(1).date, kToday);
}

// A slot that held another account keeps the bytes of its unused entry, memorized and goal slots;
// every field of a new account and the reserved bytes are written.
TEST(FillNewAccount, WritesOnlyTheFieldsOfANewAccount) {
    AccountRecord account = Marked(0xAB, "Old name that is long");
    FillNewAccount(account, "Ann", 0, kToday);
    EXPECT_EQ(account.name.view(), "Ann");
    EXPECT_EQ(account.password.view(), "    ");
    EXPECT_EQ(account.childMayUpdate, 1);
    EXPECT_EQ(account.hideBalance, 0);
    EXPECT_EQ(account.rowColor, 11);
    EXPECT_EQ(account.barColor, 12);
    EXPECT_EQ(Amount(account.openingBalance), 0);
    EXPECT_EQ(account.memorizedCount, 0);
    EXPECT_EQ(account.goalCount, 0);
    EXPECT_EQ(account.entryCount, 1);
    // A start of 0 still makes an entry, and it counts as a deposit.
    EXPECT_EQ(account.entry(1).kind, kDeposit);
    for (std::uint8_t b : account.reserved1)
        EXPECT_EQ(b, 0);
    for (std::uint8_t b : account.reserved2)
        EXPECT_EQ(b, 0);
    for (std::uint8_t b : account.entry(1).reserved)
        EXPECT_EQ(b, 0);
    // These samples still hold the 0xAB of the old account; the counts checked above (1, 0 and 0)
    // keep them out of use.
    EXPECT_EQ(account.entry(2).kind, 0xAB);
    EXPECT_EQ(account.entry(100).kind, 0xAB);
    EXPECT_EQ(account.memorizedEntry(1).kind, 0xAB);
    EXPECT_EQ(account.goal(10).date.day, 0xAB);
}

class AccountSlotsTest : public testing::Test {
protected:
    void SetUp() override {
        image->header.accountCount = 3;
        image->account(1) = Marked(0x11, "Ann");
        image->account(2) = Marked(0x22, "Bob");
        image->account(3) = Marked(0x33, "Cy");
    }
    std::unique_ptr<DataImage> image = std::make_unique<DataImage>();
};

TEST_F(AccountSlotsTest, AppendingFillsTheNextSlot) {
    // The result is the number of the slot filled, which is also the new count.
    EXPECT_EQ(AppendAccount(*image, "Dee", 700, kToday), 4);
    EXPECT_EQ(image->header.accountCount, 4);
    EXPECT_EQ(image->account(4).name.view(), "Dee");
    EXPECT_EQ(Amount(image->account(4).currentBalance), 700);
    EXPECT_TRUE(SameBytes(image->account(3), Marked(0x33, "Cy")));
}

TEST_F(AccountSlotsTest, DeletingClosesTheGapWithWholeAccounts) {
    // Bob moves from slot 2 to 1 and Cy from 3 to 2.
    DeleteAccount(*image, 1);
    EXPECT_EQ(image->header.accountCount, 2);
    EXPECT_TRUE(SameBytes(image->account(1), Marked(0x22, "Bob")));
    EXPECT_TRUE(SameBytes(image->account(2), Marked(0x33, "Cy")));
}

TEST_F(AccountSlotsTest, DeletingTheLastOrOnlyAccountJustCountsOneLess) {
    // No account follows slot 3, so Ann and Bob stay put. The two deletions of slot 1 then take
    // Ann and, once he has moved up, Bob.
    DeleteAccount(*image, 3);
    EXPECT_EQ(image->header.accountCount, 2);
    EXPECT_TRUE(SameBytes(image->account(2), Marked(0x22, "Bob")));
    DeleteAccount(*image, 1);
    DeleteAccount(*image, 1);
    EXPECT_EQ(image->header.accountCount, 0);
}

TEST_F(AccountSlotsTest, SwappingMovesEveryByteOfBothAccounts) {
    SwapAccounts(*image, 2, 3);
    EXPECT_TRUE(SameBytes(image->account(2), Marked(0x33, "Cy")));
    EXPECT_TRUE(SameBytes(image->account(3), Marked(0x22, "Bob")));
    EXPECT_TRUE(SameBytes(image->account(1), Marked(0x11, "Ann")));
    EXPECT_EQ(image->header.accountCount, 3);
}

} // namespace
} // namespace tjr

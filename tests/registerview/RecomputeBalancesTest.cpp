#include "registerview/RegisterView.h"

#include "state/AccountData.h"
#include "state/ProgramState.h"

#include <gtest/gtest.h>

namespace tjr {
namespace {

void SetEntry(AccountRecord& account, int n, std::uint8_t kind, Amount amount) {
    RegisterEntry& e = account.entry(n);
    e.kind = kind;
    e.date = {26, 12, 1};
    e.amount = amount;
}

class RecomputeBalancesTest : public testing::Test {
protected:
    void SetUp() override {
        dataImage = DataImage{};
        dataImage.header.accountCount = 2;
        program.currentAccount = 2;
        AccountRecord& a = dataImage.account(2);
        a.name.assign("Bob");
        a.openingBalance = 200;
        a.currentBalance = 12345; // stored wrong
    }
};

// The balances come from the opening balance and the entries, never from the stored balance; the
// working copy gets the result and the slot keeps its bytes until the working copy is copied back.
TEST_F(RecomputeBalancesTest, RunsFromTheOpeningBalanceThroughEveryEntry) {
    AccountRecord& slot = dataImage.account(2);
    slot.entryCount = 3;
    SetEntry(slot, 1, kDeposit, 1000);
    SetEntry(slot, 2, kWithdrawal, 1500);
    SetEntry(slot, 3, kDeposit, 50);
    RecomputeBalances();
    EXPECT_EQ(program.runningBalances[0], 200);
    EXPECT_EQ(program.runningBalances[1], 1200);
    EXPECT_EQ(program.runningBalances[2], -300);
    EXPECT_EQ(program.runningBalances[3], -250);
    EXPECT_EQ(Amount(workingCopy.currentBalance), -250);
    EXPECT_EQ(workingCopy.name.view(), "Bob");
    EXPECT_EQ(Amount(slot.currentBalance), 12345);
    CopyWorkingCopyToSlot(2);
    EXPECT_EQ(Amount(slot.currentBalance), -250);
}

TEST_F(RecomputeBalancesTest, AnEmptyRegisterHasTheOpeningBalance) {
    RecomputeBalances();
    EXPECT_EQ(program.runningBalances[0], 200);
    EXPECT_EQ(Amount(workingCopy.currentBalance), 200);
}

// A full register of largest deposits goes past what the main menu can show, without overflowing.
TEST_F(RecomputeBalancesTest, AFullRegisterOfLargestAmounts) {
    AccountRecord& slot = dataImage.account(2);
    slot.entryCount = kMaxEntries;
    for (int n = 1; n <= kMaxEntries; ++n)
        SetEntry(slot, n, kDeposit, kMaxAmount);
    RecomputeBalances();
    EXPECT_EQ(program.runningBalances[kMaxEntries], 200 + Amount(kMaxEntries) * kMaxAmount);
    EXPECT_EQ(Amount(workingCopy.currentBalance), program.runningBalances[kMaxEntries]);
}

} // namespace
} // namespace tjr

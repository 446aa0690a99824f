/*
 * Checks that an account slot copied to the working copy and back keeps its contents, and that
 * dates follow the global format in effect; both tests reset the globals they change.
 */
#include "state/AccountData.h"
#include "state/DateInEffect.h"

#include <cstring>
#include <gtest/gtest.h>

namespace tjr {
namespace {

TEST(WorkingCopy, IsAPlainCopyOfTheSlot) {
    dataImage.account(3) = AccountRecord{};
    dataImage.account(3).name.assign("Sam");
    // Set so that the comparison below also covers a reserved byte, not just named fields.
    dataImage.account(3).reserved2[68] = 0x42;
    CopySlotToWorkingCopy(3);
    EXPECT_EQ(std::memcmp(&workingCopy, &dataImage.account(3), sizeof(AccountRecord)), 0);
    workingCopy.entryCount = 7;
    CopyWorkingCopyToSlot(3);
    EXPECT_EQ(dataImage.account(3).entryCount, 7);
    dataImage = DataImage{};
    workingCopy = AccountRecord{};
}

TEST(FormatDate, UsesTheDateFormatInEffect) {
    const std::uint8_t saved = dateFormatInEffect;
    dateFormatInEffect = kDayMonthYear;
    EXPECT_EQ(FormatDate(7, 4, 96), " 4 Jul 96");
    dateFormatInEffect = kMonthDayYear;
    EXPECT_EQ(FormatDate(7, 4, 96), "Jul  4 96");
    dateFormatInEffect = saved;
}

} // namespace
} // namespace tjr

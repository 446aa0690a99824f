/*
 * Defines the process-wide account data. A change made in the working copy reaches its slot only
 * when the whole record is copied back over it.
 */
#include "state/AccountData.h"

namespace tjr {

DataImage dataImage{};
AccountRecord workingCopy{};
std::uint8_t dateFormatInEffect = kMonthDayYear;

void CopySlotToWorkingCopy(int account) {
    workingCopy = dataImage.account(account);
}

void ResetAccountData() {
    dataImage = DataImage{};
    workingCopy = AccountRecord{};
    dateFormatInEffect = kMonthDayYear;
}

void CopyWorkingCopyToSlot(int account) {
    dataImage.account(account) = workingCopy;
}

} // namespace tjr

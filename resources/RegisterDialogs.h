// The dialog templates of the register: the transaction dialog, on which the goal editor runs too, and
// the list that offers memorized transactions to recall into it.
#pragma once

#include "platform/api/Dialog.h"

namespace tjr {

namespace depositwithdraw {
inline constexpr int kFieldsFrame = -1;
inline constexpr int kLowerBand = 168;
inline constexpr int kDateLabel = 7147;
inline constexpr int kDateFrame = 7155;
inline constexpr int kDateText = 7152;
inline constexpr int kPreviousMonth = 7156;
inline constexpr int kDayScroll = 7158;
inline constexpr int kNextMonth = 7157;
inline constexpr int kDescriptionLabel = 141;
inline constexpr int kDescriptionField = 151;
inline constexpr int kAmountLabel = 143;
inline constexpr int kAmountField = 154;
inline constexpr int kRecallButton = 162;
inline constexpr int kToolPlaceholder = 685;
inline constexpr int kEditIcon = 712;
inline constexpr int kDepositIcon = 710;
inline constexpr int kWithdrawIcon = 711;
} // namespace depositwithdraw

plat::DialogTemplate DepositWithdrawTemplate();

namespace recalllist {
inline constexpr int kList = 351;
} // namespace recalllist

plat::DialogTemplate RecallListTemplate();

} // namespace tjr

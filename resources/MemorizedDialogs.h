// The dialog templates of the memorized transactions: the list that shows and maintains them, and the
// editor that adds or changes one.
#pragma once

#include "platform/api/Dialog.h"
#include "resources/RegisterDialogs.h"

namespace tjr {

namespace memorizedlist {
inline constexpr int kHeader = 341;
inline constexpr int kList = 343;
inline constexpr int kAddWithdrawal = 333;
inline constexpr int kAddDeposit = 332;
inline constexpr int kEdit = 172;
inline constexpr int kDelete = 173;
inline constexpr int kExit = plat::dialogid::Ok;
} // namespace memorizedlist

plat::DialogTemplate MemorizedListTemplate();

namespace memorizedadd {
inline constexpr int kAutoInsertGroup = 99;
inline constexpr int kFrequencyGroup = 235;
inline constexpr int kDescriptionLabel = 141;
inline constexpr int kAmountLabel = 143;
// The same ids as the transaction dialog's fields, so that both are read by the same routine.
inline constexpr int kDescriptionField = depositwithdraw::kDescriptionField;
inline constexpr int kAmountField = depositwithdraw::kAmountField;
inline constexpr int kOnButton = 220;
inline constexpr int kOffButton = 221;
// The frequency buttons 227..234 stand for the frequency codes 1..8 in their order.
inline constexpr int kWeeklyButton = 227;
inline constexpr int kOneTimeButton = 234;
inline constexpr int kToolPlaceholder = 685;
} // namespace memorizedadd

plat::DialogTemplate MemorizedAddTemplate();

} // namespace tjr

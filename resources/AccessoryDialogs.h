// The dialog template of the month calendar that the register and the entry dialogs open.
#pragma once

#include "platform/api/Dialog.h"

namespace tjr {

namespace calendar {
inline constexpr int kWeekdayHeader = 610;
inline constexpr int kFirstWeekRow = 611; // rows 611..616
inline constexpr int kWeekRows = 6;
inline constexpr int kLowerBand = 168;
inline constexpr int kCurrentButton = 694;
inline constexpr int kPreviousMonthButton = 156;
inline constexpr int kNextMonthButton = 157;
} // namespace calendar

plat::DialogTemplate CalendarTemplate();

} // namespace tjr

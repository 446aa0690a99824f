// The calendar and the calculator as the buttons of every entry editor open them.
#pragma once

#include "accessories/Calculator.h"
#include "accessories/Calendar.h"
#include "entry/EntryEditor.h"

namespace tjr {

inline constexpr EntryAccessories kEntryAccessories{ShowCalendar, StartCalculator};

} // namespace tjr

// What the month calendar shows for a month: its caption and six week rows, Sunday first.
#pragma once

#include "values/Scalars.h"

#include <array>
#include <string>

namespace tjr {

inline constexpr int kCalendarRows = 6;

// The month's three-letter name and its two-digit year: "Mar 05".
std::string CalendarCaption(const ShortDate& month);

// Seven cells of two characters, day numbers right-aligned, two blanks between cells: 26 characters a
// row. The 1st sits under its weekday; the cells before it and after the last day are blank.
std::array<std::string, kCalendarRows> CalendarRows(const ShortDate& month);

} // namespace tjr

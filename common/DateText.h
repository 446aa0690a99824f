// Dates as the screens show them: 9 characters such as "Jan  5 95" (Month-Day-Year) or " 5 Jan 95"
// (Day-Month-Year).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tjr {

// "Jan".."Dec" for months 1..12; the empty name for any other value.
std::string_view MonthName(int month);

// The date in the date format in effect.
std::string FormatDate(int month, int day, int year);
// The date in `dateFormat`: 0 is Month-Day-Year, any other value Day-Month-Year.
std::string FormatDate(int month, int day, int year, std::uint8_t dateFormat);

} // namespace tjr

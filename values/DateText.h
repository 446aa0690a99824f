// Dates as the screens show them: 9 characters such as "Jan  5 95" (Month-Day-Year) or " 5 Jan 95"
// (Day-Month-Year).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tjr {

// Values of the date format (the data file header's `dateFormat` and the format in effect). Any value
// other than kMonthDayYear reads as Day-Month-Year.
inline constexpr std::uint8_t kMonthDayYear = 0;
inline constexpr std::uint8_t kDayMonthYear = 1;

// "Jan".."Dec" for months 1..12; the empty name for any other value.
std::string_view MonthName(int month);

// The date in `dateFormat`.
std::string FormatDate(int month, int day, int year, std::uint8_t dateFormat);

} // namespace tjr

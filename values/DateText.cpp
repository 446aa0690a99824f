/*
 * Builds date text from a month name and two-character day and year fields, so valid two-digit
 * dates line up in columns in either order.
 */
#include "values/DateText.h"

#include <array>
#include <cstdio>

namespace tjr {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A number right-aligned in two characters, with a leading space or zero.
std::string TwoCharacters(int value, char fill) {
    char text[16];
    std::snprintf(text, sizeof text, fill == '0' ? "%02d" : "%2d", value);
    return text;
}

} // namespace

std::string_view MonthName(int month) {
    // The check must precede the lookup: month 0 would otherwise become a huge unsigned index.
    if (month < 1 || month > 12) return {};
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

std::string FormatDate(int month, int day, int year, std::uint8_t dateFormat) {
    // A month outside 1..12 adds no characters, so the result is then 6 long, not 9.
    const std::string monthPart(MonthName(month));
    const std::string dayPart = TwoCharacters(day, ' ');
    const std::string yearPart = TwoCharacters(year, '0');
    if (dateFormat == kMonthDayYear) return monthPart + ' ' + dayPart + ' ' + yearPart;
    return dayPart + ' ' + monthPart + ' ' + yearPart;
}

} // namespace tjr

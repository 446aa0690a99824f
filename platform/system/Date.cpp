/*
 * Reads a fixed-width date by position and then checks whether that day exists. The digit reader
 * does not stop a parse by itself; it marks a bad field with -1 and leaves the refusal to the
 * range check.
 */
#include "platform/system/Date.h"

namespace plat::sys {

namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be within 1..12, because it indexes kDays directly; IsValidDate tests
    // it first.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The value of a run of decimal digits, or -1 when any character is not a digit.
int Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

bool IsValidDate(const Date& date) {
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12) return false;
    return date.day >= 1 && date.day <= DaysIn(date.year, date.month);
}

std::optional<Date> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // A field with a non-digit becomes -1, so "2023-0a-01" gives month -1 and is refused below.
    const Date date{Digits(text.substr(0, 4)), Digits(text.substr(5, 2)), Digits(text.substr(8, 2))};
    if (!IsValidDate(date)) return std::nullopt;
    return date;
}

} // namespace plat::sys

/*
 * Steps two-digit-year dates by days or by one month, and turns them into numbers that sort in
 * time order. StepDate picks one helper, which changes the caller's date in place; day steps cross
 * month ends through the month helpers.
 */
#include "values/Dates.h"

#include <cstdint>

namespace tjr {

namespace {

void NextMonth(ShortDate& date) {
    if (date.month >= 12) {
        date.month = 1;
        date.year = date.year >= 99 ? 0 : static_cast<std::uint8_t>(date.year + 1);
    } else {
        ++date.month;
    }
}

void PreviousMonth(ShortDate& date) {
    if (date.month <= 1) {
        date.month = 12;
        date.year = date.year == 0 ? 99 : static_cast<std::uint8_t>(date.year - 1);
    } else {
        --date.month;
    }
}

void AddDays(ShortDate& date, int days) {
    int day = date.day + days;
    while (day > DaysInMonth(date.month, date.year)) {
        // Must come before NextMonth, since the length is that of the month being left: 31 Jan 95
        // plus 30 is 61, then 30 in February, then 2 March.
        day -= DaysInMonth(date.month, date.year);
        NextMonth(date);
    }
    date.day = static_cast<std::uint8_t>(day);
}

void SubtractDays(ShortDate& date, int days) {
    int step = -days;
    while (date.day + step <= 0) {
        // Uses up the current month; 1 March 95 minus 1 reaches 28 February with step 0.
        step += date.day;
        PreviousMonth(date);
        date.day = static_cast<std::uint8_t>(DaysInMonth(date.month, date.year));
    }
    date.day = static_cast<std::uint8_t>(date.day + step);
}

} // namespace

int DaysInMonth(int month, int year) {
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return year % 4 == 0 ? 29 : 28;
    default:
        return 31;
    }
}

void StepDate(ShortDate& date, int step) {
    if (step == kMonthForward) {
        NextMonth(date);
    } else if (step == kMonthBack) {
        PreviousMonth(date);
    } else if (step >= 0 && step <= 99) {
        AddDays(date, step);
    } else if (step >= -99 && step < 0) {
        SubtractDays(date, -step);
    }
}

int FullYear(int twoDigitYear) {
    return twoDigitYear < 50 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

DateNumber ToDateNumber(const ShortDate& date) {
    // Keeps 2000 after 1999: 31 Dec 99 gives 991231, 1 Jan 00 gives 1000101.
    const int century = date.year < 50 ? 100 : 0;
    return (date.year + century) * 10000 + date.month * 100 + date.day;
}

} // namespace tjr

/*
 * Turns a month into text by first laying its day numbers into a flat grid of 42 cells, then
 * joining each run of seven cells into a row. A cell of 0 stands for no day and prints as blanks,
 * so the columns keep their width.
 */
#include "accessories/CalendarMonth.h"

#include "values/DateText.h"
#include "values/Dates.h"
#include "values/Weekdays.h"

#include <cstddef>

namespace tjr {

namespace {

constexpr int kDaysInWeek = 7;
constexpr int kCells = kCalendarRows * kDaysInWeek;

std::string TwoDigits(int n, char padding) {
    return {n < 10 ? padding : char('0' + n / 10), char('0' + n % 10)};
}

std::string Cell(int day) {
    return day == 0 ? "  " : TwoDigits(day, ' ');
}

} // namespace

std::string CalendarCaption(const ShortDate& month) {
    return std::string(MonthName(month.month)) + " " + TwoDigits(month.year % 100, '0');
}

std::array<std::string, kCalendarRows> CalendarRows(const ShortDate& month) {
    std::array<int, kCells> cells{};
    const ShortDate first{month.year, month.month, 1};
    // A 31-day month that starts on a Saturday begins at cell 6 and ends at cell 36, which is in
    // the sixth row.
    int cell = DayOfWeek(first) - 1;
    for (int day = 1; day <= DaysInMonth(month.month, month.year) && cell < kCells; ++day)
        cells[std::size_t(cell++)] = day;
    std::array<std::string, kCalendarRows> rows;
    for (int row = 0; row < kCalendarRows; ++row) {
        for (int column = 0; column < kDaysInWeek; ++column) {
            if (column > 0) rows[std::size_t(row)] += "  ";
            rows[std::size_t(row)] += Cell(cells[std::size_t(row * kDaysInWeek + column)]);
        }
    }
    return rows;
}

} // namespace tjr

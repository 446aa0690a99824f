/*
 * Shows one month at a time in a dialog and pages through the months. The month on show is a local
 * of ShowCalendar that the handler captures by reference, so it lasts exactly as long as the
 * dialog runs. Opening sizes the text controls and fills them; the buttons change the month and
 * then share one refill, while OK and Cancel leave before it.
 */
#include "accessories/Calendar.h"

#include "accessories/CalendarMonth.h"
#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/ProgramDialog.h"
#include "entry/LowerBand.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "resources/AccessoryDialogs.h"
#include "state/ProgramState.h"
#include "values/Dates.h"

#include <cstddef>

namespace tjr {

namespace {

using namespace calendar;

constexpr int kCalendarHelpTopic = 35;
constexpr int kRowCharacters = 26;

// Pins the date to day 1, which exists in every month, so stepping from the 31st of one month
// cannot ask for a day that the next one lacks.
ShortDate MonthOf(const ShortDate& date) {
    return {date.year, date.month, 1};
}

void FillCalendar(plat::Wnd dialog, const ShortDate& calendarMonth) {
    plat::SetWindowText(dialog, CalendarCaption(calendarMonth));
    const auto rows = CalendarRows(calendarMonth);
    for (int row = 0; row < kWeekRows; ++row)
        plat::SetControlText(dialog, kFirstWeekRow + row, rows[std::size_t(row)]);
}

void Open(plat::Wnd dialog, const ShortDate& calendarMonth) {
    // The loop relies on consecutive control ids: the weekday header first, then the six week
    // rows. They get the same width so that the columns line up.
    for (int id = kWeekdayHeader; id < kFirstWeekRow + kWeekRows; ++id)
        FitControlToText(id, FitAlignment::Centred, kRowCharacters, 1);
    FillCalendar(dialog, calendarMonth);
}

} // namespace

void ShowCalendar() {
    ShortDate calendarMonth = MonthOf(program.today);
    auto handler = [&](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
        switch (id) {
        case plat::msg::InitDialog:
            Open(dialog, calendarMonth);
            return false;
        case plat::msg::EraseBackground:
            RepaintBandAfterErase(dialog);
            return false;
        case plat::msg::Paint:
            PaintLowerBand(dialog);
            return true;
        case plat::msg::Command:
            break;
        default:
            return false;
        }
        switch (int(plat::LowWord(p1))) {
        case kNextMonthButton:
            StepDate(calendarMonth, kMonthForward);
            break;
        case kPreviousMonthButton:
            StepDate(calendarMonth, kMonthBack);
            break;
        case kCurrentButton:
            calendarMonth = MonthOf(program.today);
            break;
        case plat::dialogid::Ok:
        case plat::dialogid::Cancel:
            plat::EndDialog(dialog, int(plat::LowWord(p1)));
            return true;
        default:
            return false;
        }
        // Reached only by the three buttons that set a new month.
        FillCalendar(dialog, calendarMonth);
        return true;
    };
    RunProgramDialog(CalendarTemplate(), CurrentWindow(), kCalendarHelpTopic, handler);
}

} // namespace tjr

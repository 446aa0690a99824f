#include "entry/DateSpinner.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/api/Window.h"
#include "state/DateInEffect.h"
#include "state/ProgramState.h"
#include "values/DateText.h"
#include "values/Dates.h"

namespace tjr {

namespace {

using namespace datespinner;

// A held scroll arrow repeats as fast as the scroll bar fires; the spinner lets a day pass at most
// every 120 ms so that a child can stop on the date it wants.
constexpr std::uint32_t kRepeatBrakeMs = 120;

// Metrics describe the font selected into a device context, so the fixed font is selected before
// they are read.
plat::TextMetrics FixedFontMetrics() {
    plat::ClientDC dc(CurrentWindow());
    dc.selectFont(plat::StockFont::SystemFixed);
    return dc.textMetrics();
}

// Waits, without handling messages, until the brake time is over or the left button is let go.
void BrakeAutoRepeat() {
    const std::uint32_t start = plat::GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 4294967290 to 10 it
    // gives 16 ms.
    while (plat::IsKeyDownNow(plat::key::LButton) && plat::GetTickCount() - start < kRepeatBrakeMs) {
    }
}

// Takes a step of spinnerDate unless it would leave 1 January 1950 .. 31 December 2049, which two-digit
// years wrap around: such a step leaves the date as it is and beeps.
void StepWithinYears(void (*step)(ShortDate&), bool forward) {
    ShortDate next = program.spinnerDate;
    step(next);
    const DateNumber from = ToDateNumber(program.spinnerDate);
    const DateNumber to = ToDateNumber(next);
    if (forward ? to < from : to > from) {
        plat::Beep();
        return;
    }
    program.spinnerDate = next;
}

void StepDay(int code) {
    if (code == plat::scroll::LineLeft) {
        StepWithinYears([](ShortDate& d) { StepDate(d, -1); }, false);
    } else if (code == plat::scroll::LineRight) {
        StepWithinYears([](ShortDate& d) { StepDate(d, 1); }, true);
    }
    ShowSpinnerDate();
    BrakeAutoRepeat();
}

bool FromDayScroll(plat::Wnd dialog, std::intptr_t p2) {
    // For a scroll bar control the second parameter carries the bar's window handle, which tells
    // this bar from any other in the dialog.
    return plat::GetControl(dialog, kDayScroll).value == std::uint32_t(p2);
}

} // namespace

void SetUpDateSpinner() {
    FitControlToText(kFrame, FitAlignment::LeftKept, 10, 1);
    FitControlToText(kDateText, FitAlignment::LeftKept, 9, 1);
    SetFixedFont(kDateText);
    const plat::TextMetrics fixed = FixedFontMetrics();
    const plat::Rect text = GetControlRect(kDateText);
    // Sizes the text from the fixed font's own cell and lifts it by one pixel: a cell 8 wide and
    // 15 high gives 72 x 15.
    plat::MoveWindow(plat::GetControl(CurrentWindow(), kDateText),
                     plat::Rect::fromSize(text.left, text.top - 1, 9 * fixed.maxCharWidth, fixed.height),
                     true);
    // Each control is placed against the one before it, so the frame must have its final size and
    // these three lines must keep their order.
    PlaceRightOf(kPreviousMonth, kFrame);
    PlaceRightOf(kDayScroll, kPreviousMonth);
    PlaceRightOf(kNextMonth, kDayScroll);
}

void ShowSpinnerDate() {
    const ShortDate& d = program.spinnerDate;
    plat::SetControlText(CurrentWindow(), kDateText, FormatDate(d.month, d.day, d.year));
}

void StepToPreviousMonthEnd(ShortDate& date) {
    StepDate(date, kMonthBack);
    // Set after the month step, since the length depends on the month and year reached: 15 March
    // of a common year becomes 28 February.
    date.day = std::uint8_t(DaysInMonth(date.month, date.year));
}

void StepToNextMonthStart(ShortDate& date) {
    StepDate(date, kMonthForward);
    date.day = 1;
}

void HandleDateSpinner(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (id == plat::msg::HScroll && FromDayScroll(dialog, p2)) {
        StepDay(int(plat::LowWord(p1)));
    } else if (id == plat::msg::Command && plat::LowWord(p1) == unsigned(kPreviousMonth)) {
        StepWithinYears(StepToPreviousMonthEnd, false);
        ShowSpinnerDate();
    } else if (id == plat::msg::Command && plat::LowWord(p1) == unsigned(kNextMonth)) {
        StepWithinYears(StepToNextMonthStart, true);
        ShowSpinnerDate();
    }
}

} // namespace tjr

// The date spinner of the entry dialogs: a date text in a frame, "<" and ">" for a month back and
// forward, and a small scroll bar whose arrows step one day. It shows and changes the program's
// spinnerDate. Every template that carries the spinner uses the control ids below.
#pragma once

#include "platform/api/Handles.h"
#include "platform/api/Messages.h"
#include "values/Scalars.h"

#include <cstdint>

namespace tjr {

namespace datespinner {
inline constexpr int kLabel = 7147;
inline constexpr int kFrame = 7155;
inline constexpr int kDateText = 7152;
inline constexpr int kPreviousMonth = 7156;
inline constexpr int kDayScroll = 7158;
inline constexpr int kNextMonth = 7157;
} // namespace datespinner

// Sizes the frame and the date text to the fixed-pitch font and lines up "<", the scroll bar and ">"
// after the frame. Called while the current dialog is initialised.
void SetUpDateSpinner();
// Shows spinnerDate in the current dialog's date text.
void ShowSpinnerDate();
// Every message of the dialog goes through here first; the spinner's scroll bar and buttons change
// spinnerDate, within 1 January 1950 .. 31 December 2049 (a step beyond beeps). It never consumes a
// message: the dialog goes on handling the same one.
void HandleDateSpinner(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2);

// The steps of "<" and ">": the last day of the previous month, the first day of the next.
void StepToPreviousMonthEnd(ShortDate& date);
void StepToNextMonthStart(ShortDate& date);

} // namespace tjr

// The month calendar: looks dates up, a month at a time, and gives nothing back to its caller.
#pragma once

namespace tjr {

// Runs CALENDAR modally, owned by the current window, starting at today's month.
void ShowCalendar();

} // namespace tjr

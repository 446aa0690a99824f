// OPTIONS: the date format, which applies at once to every date shown and entered.
#pragma once

namespace tjr {

// Command 333. Runs OPTIONS owned by the main window, then repaints the main window.
void ShowOptions();

} // namespace tjr

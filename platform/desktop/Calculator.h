// The Calculator, one of the desktop's own programs: a top-level window titled "Calculator" with a display
// and the keys of a small calculator (digits, decimal point, + - × ÷, =, C, CE, ± and Back). It also takes
// the keyboard: digits, "." or ",", + - * /, = or Enter, Escape (C), Delete (CE) and Backspace; Ctrl+C and
// Ctrl+Insert copy the display, Ctrl+V and Shift+Insert paste a number into it. It can be minimized and
// restored, and closes like any window.
#pragma once

#include "platform/api/Window.h"

namespace plat::desktop {

inline constexpr const char* CalculatorTitle = "Calculator";
inline constexpr const char* CalculatorClass = "PlatformCalculator";
// The display: a child that shows the number and passes typed keys on to the calculator, so a UI script
// can `type` into it and `expect text` of it.
inline constexpr int CalculatorDisplayId = 120;

void RegisterCalculatorClasses();

// The Calculator's window, or none while it is not open.
Wnd FindCalculator();

// Opens the Calculator, or brings its window forward when it is open, and shows it as asked.
Wnd OpenCalculator(Show how);

} // namespace plat::desktop

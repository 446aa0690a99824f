// The calculator button: the desktop's Calculator, brought forward when it runs, started otherwise.
#pragma once

namespace tjr {

// Brings every window titled "Calculator" to the front, restored when it was minimized; or starts
// calc.exe, with error 21 when it cannot be started. Waits for nothing.
void StartCalculator();

} // namespace tjr

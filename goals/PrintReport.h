// The printed one-page report of the current account: its name, the savings graph in black, the
// weekly table of projected balances and the goals, on the default printer.
#pragma once

namespace tjr {

// The register's Print command: asks first, then prints while a small dialog offers to cancel.
void PrintReport();

// Judges a printer escape's result: true when the job must stop, after the message the failure has
// (-1 "Printer Error.", -4 and -5 "Not enough memory or disk space to print."; a cancel shows none).
bool CheckPrintResult(int result);

} // namespace tjr

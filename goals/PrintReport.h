// The printed one-page report of the current account: its name, the savings graph in black, the
// weekly table of projected balances and the goals, on the default printer.
#pragma once

namespace tjr {

// The register's Print command: asks first, then prints while a small dialog offers to cancel.
void PrintReport();

} // namespace tjr

// The family's registers as a plain-text accounting journal that hledger and Ledger read: for each
// child an opening transaction for the opening balance, then one transaction per register entry
// between the child's account (Assets:Kids:NAME) and an income or spending account of the child's.
// The balance of each child's account is the program's current balance.
#pragma once

#include "export/ExportSelection.h"

#include <string>
#include <string_view>

namespace tjr::exporting {

std::string LedgerOfFamily(const ExportSelection& selection);

// A name that cannot break a journal line: '%', ':', ';', '|', '#', '*', '!', '@', '=', brackets,
// tabs, control characters, and blanks at either end or next to another blank are written as %XX, so
// two different names stay different.
std::string LedgerName(std::string_view utf8);

} // namespace tjr::exporting

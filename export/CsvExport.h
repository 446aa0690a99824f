// The family's data as comma-separated values (RFC 4180: fields quoted where they must be, quotes
// doubled, lines ended with CR LF), one table at a time.
#pragma once

#include "export/ExportSelection.h"

#include <string>
#include <string_view>

namespace tjr::exporting {

// Every register entry of each account, after a first row for its opening balance: account, date,
// description, withdrawal, deposit, running balance.
std::string CsvOfEntries(const ExportSelection& selection);
// Every memorized transaction: account, description, kind, amount, frequency, next date.
std::string CsvOfMemorized(const ExportSelection& selection);
// Every savings goal: account, description, date, amount.
std::string CsvOfGoals(const ExportSelection& selection);

// One field as RFC 4180 writes it: quoted when it holds a comma, a quote, a line break or blanks at
// either end, with its quotes doubled.
std::string CsvField(std::string_view text);

} // namespace tjr::exporting

// The whole family as one JSON document, in a stable key order: the date format, then each account
// with its colours and permissions (never a password), its balances, entries, memorized transactions
// and goals. Amounts are integers in cents; a date whose month or day is 0 is null.
#pragma once

#include "export/ExportSelection.h"

#include <string>
#include <string_view>

namespace tjr::exporting {

std::string JsonOfFamily(const ExportSelection& selection);

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view utf8);

} // namespace tjr::exporting

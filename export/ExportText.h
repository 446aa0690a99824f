// The pieces every export format is made of: texts in UTF-8 without their padding, amounts in two
// decimals, dates in ISO 8601, and the names of kinds and schedules.
#pragma once

#include "values/Scalars.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tjr::exporting {

// A stored text (Windows-1252, padded with blanks) in UTF-8 without its trailing blanks.
std::string PlainText(std::string_view stored);
// Cents as a decimal number with two decimals: -1234 is "-12.34".
std::string DecimalAmount(Amount cents);
// YYYY-MM-DD; none for a date whose month or day is 0, which the data file lets pass.
std::optional<std::string> IsoDate(const ShortDate& date);
// "deposit" or "withdrawal".
std::string_view KindName(std::uint8_t kind);
// "weekly", "every two weeks", ... "one time", "none"; "code N" for a code no schedule has.
std::string FrequencyName(std::uint8_t frequency);

} // namespace tjr::exporting

// Dates as the screens show them, in the date format in effect (Options).
#pragma once

#include "values/DateText.h"

#include <string>

namespace tjr {

// The date in the date format in effect.
std::string FormatDate(int month, int day, int year);

} // namespace tjr

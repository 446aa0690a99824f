// The reading of what the user typed into an amount field, with the error box of a rejected amount.
#pragma once

#include "values/AmountText.h"

namespace tjr {

// Reads a typed amount into `destination`; on rejection shows the numbered error, leaves
// `destination` as it was and returns false.
bool ParseAmount(const char* text, bool allowNegative, double largestMagnitude, Amount& destination);

} // namespace tjr

// Amounts as text: the fixed 10-character form the screens and the report show, and the reading of
// what the user typed into an amount field.
#pragma once

#include "values/Scalars.h"

#include <string>
#include <string_view>

namespace tjr {

// Right-aligned in 10 characters with a comma before the thousands and two decimals, such as
// " 12,345.67" or "     -0.05"; magnitudes above 99,999.99 show as asterisks.
std::string FormatAmount(Amount value);

// The largest magnitude every amount field accepts, in currency units.
inline constexpr double kLargestAmountUnits = 99999.99;

// The message numbers of a rejected amount, in the order they are tested.
inline constexpr int kAmountBlank = 15;
inline constexpr int kAmountNotANumber = 12;
inline constexpr int kAmountNegative = 13;
inline constexpr int kAmountTooLarge = 14;

struct AmountReading {
    int error = 0;    // 0, or the number of the message that rejects the text
    Amount cents = 0; // the value when error is 0
};

// Reads a typed amount without showing anything: blank text (15), text that is not one decimal
// number with an optional sign, point and exponent, leading spaces allowed but nothing after it
// (12), a negative number where none is allowed (13), a magnitude above `largestMagnitude` (14).
// The value is rounded to whole cents, halves away from zero.
AmountReading ReadAmount(std::string_view text, bool allowNegative, double largestMagnitude);

} // namespace tjr

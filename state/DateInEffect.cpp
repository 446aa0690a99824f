/*
 * Reads the format in effect at each call, so a changed option shows in the next date formatted.
 */
#include "state/DateInEffect.h"

#include "state/AccountData.h"

namespace tjr {

std::string FormatDate(int month, int day, int year) {
    return FormatDate(month, day, year, dateFormatInEffect);
}

} // namespace tjr

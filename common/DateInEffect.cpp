/*
 * Reads dateFormatInEffect on each call, so a changed format applies at once.
 */
#include "common/DateInEffect.h"

#include "store/AccountData.h"

namespace tjr {

std::string FormatDate(int month, int day, int year) {
    return FormatDate(month, day, year, dateFormatInEffect);
}

} // namespace tjr

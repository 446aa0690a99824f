/*
 * Gives the local calendar date, unless the settings fix one.
 */
#include "platform/system/Clock.h"

#include <ctime>

namespace plat::sys {

Date HostToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Date Today(const Settings& settings) {
    return settings.today ? *settings.today : HostToday();
}

} // namespace plat::sys

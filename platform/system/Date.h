// A calendar date as the platform reports it: four-digit year, month 1..12, day 1..31.
#pragma once

#include <optional>
#include <string_view>

namespace plat::sys {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

// True for a day that exists in the Gregorian calendar, years 1..9999.
bool IsValidDate(const Date& date);

// Reads exactly YYYY-MM-DD; empty for any other form or for a day that does not exist.
std::optional<Date> ParseIsoDate(std::string_view text);

} // namespace plat::sys

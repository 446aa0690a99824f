// The 74 bytes at the start of the data file: the account count, the date format, the supervisor
// password and a few fields that every load resets.
#pragma once

#include "store/Limits.h"
#include "store/Unaligned.h"
#include "values/Scalars.h"

#include <cstddef>
#include <cstdint>

namespace tjr {

struct DataFileHeader {
    std::uint8_t loadMark;   // set to 1 by every load
    std::uint8_t dateFormat; // 0: Month-Day-Year; anything else: Day-Month-Year
    std::uint8_t accountCount;
    Unaligned<std::int16_t> windowLeft;
    Unaligned<std::int16_t> windowTop;
    ShortString<kPasswordLength> supervisorPassword;
    std::uint8_t reserved12;
    std::uint8_t reserved13;
    ShortString<30> calculatorPath;
    Unaligned<std::int32_t> lastRunDate; // yymmdd; below 500000 means a year 20yy
    std::uint8_t reserved49[4];          // kept as read
    std::uint8_t reserved53[20];
    std::uint8_t reserved73; // kept as read
};

static_assert(sizeof(DataFileHeader) == 74);
static_assert(offsetof(DataFileHeader, loadMark) == 0);
static_assert(offsetof(DataFileHeader, dateFormat) == 1);
static_assert(offsetof(DataFileHeader, accountCount) == 2);
static_assert(offsetof(DataFileHeader, windowLeft) == 3);
static_assert(offsetof(DataFileHeader, windowTop) == 5);
static_assert(offsetof(DataFileHeader, supervisorPassword) == 7);
static_assert(offsetof(DataFileHeader, reserved12) == 12);
static_assert(offsetof(DataFileHeader, reserved13) == 13);
static_assert(offsetof(DataFileHeader, calculatorPath) == 14);
static_assert(offsetof(DataFileHeader, lastRunDate) == 45);
static_assert(offsetof(DataFileHeader, reserved49) == 49);
static_assert(offsetof(DataFileHeader, reserved53) == 53);
static_assert(offsetof(DataFileHeader, reserved73) == 73);

} // namespace tjr

// The three kinds of entry an account holds: register entries (the check-register), memorized
// transactions and savings goals. Each is stored byte for byte as in the data file.
#pragma once

#include "store/Limits.h"
#include "store/Unaligned.h"
#include "values/Scalars.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace tjr {

// `kind` of register and memorized entries: the sign of the amount.
inline constexpr std::uint8_t kDeposit = 1;
inline constexpr std::uint8_t kWithdrawal = 2;

// `frequency` of a memorized entry: when it is inserted into the register by itself.
enum Frequency : std::uint8_t {
    kNoSchedule = 0,
    kWeekly = 1,
    kEveryTwoWeeks = 2,
    kMonthly = 3,
    kEveryTwoMonths = 4,
    kQuarterly = 5,
    kTwiceAYear = 6,
    kYearly = 7,
    kOneTime = 8,
};
inline constexpr std::uint8_t kMaxFrequency = kOneTime;

using Description = ShortString<kDescriptionLength>;

// Descriptions are stored padded with blanks to exactly 25 characters.
inline Description PaddedDescription(std::string_view text) {
    Description description;
    description.assign(text.substr(0, kDescriptionLength));
    std::fill(description.text + description.length, std::end(description.text), ' ');
    description.length = kDescriptionLength;
    return description;
}

struct RegisterEntry {
    std::uint8_t kind; // kDeposit or kWithdrawal
    ShortDate date;
    Description description;
    Unaligned<Amount> amount; // magnitude 0..kMaxAmount; the sign comes from `kind`
    std::uint8_t reserved[4];
};

struct MemorizedEntry {
    std::uint8_t kind; // kDeposit or kWithdrawal
    Description description;
    Unaligned<Amount> amount;
    ShortDate nextDate; // 0/0/0 once a one-time entry has been inserted
    std::uint8_t frequency;
    std::uint8_t reserved[4];
};

struct GoalEntry {
    Description description;
    std::uint8_t reserved1[3];
    ShortDate date;
    Unaligned<Amount> amount;
    std::uint8_t reserved2[6];
};

static_assert(sizeof(RegisterEntry) == 38);
static_assert(offsetof(RegisterEntry, kind) == 0);
static_assert(offsetof(RegisterEntry, date) == 1);
static_assert(offsetof(RegisterEntry, description) == 4);
static_assert(offsetof(RegisterEntry, amount) == 30);
static_assert(offsetof(RegisterEntry, reserved) == 34);

static_assert(sizeof(MemorizedEntry) == 39);
static_assert(offsetof(MemorizedEntry, kind) == 0);
static_assert(offsetof(MemorizedEntry, description) == 1);
static_assert(offsetof(MemorizedEntry, amount) == 27);
static_assert(offsetof(MemorizedEntry, nextDate) == 31);
static_assert(offsetof(MemorizedEntry, frequency) == 34);
static_assert(offsetof(MemorizedEntry, reserved) == 35);

static_assert(sizeof(GoalEntry) == 42);
static_assert(offsetof(GoalEntry, description) == 0);
static_assert(offsetof(GoalEntry, reserved1) == 26);
static_assert(offsetof(GoalEntry, date) == 29);
static_assert(offsetof(GoalEntry, amount) == 32);
static_assert(offsetof(GoalEntry, reserved2) == 36);

} // namespace tjr

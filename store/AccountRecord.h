// One child's account: its settings, its opening and current balance and its three fixed arrays of
// entries. Entries are addressed 1-based (entry 1..entryCount), as everywhere in the program.
#pragma once

#include "store/Entries.h"
#include "store/Limits.h"
#include "store/Unaligned.h"
#include "values/Scalars.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tjr {

using Password = ShortString<kPasswordLength>;
// Passwords always have four characters; four spaces mean that none is set.
inline constexpr std::string_view kNoPassword = "    ";

struct AccountRecord {
    AccountName name;
    Password password;           // four upper-case characters; four spaces mean none
    std::uint8_t childMayUpdate; // 1: the child may change the account; 0: the supervisor only
    std::uint8_t hideBalance;    // non-zero: the main menu shows asterisks instead of the balance
    PaletteCode rowColor;
    PaletteCode barColor;
    std::uint8_t reserved1[4];
    Unaligned<Amount> openingBalance;
    Unaligned<Amount> currentBalance;
    std::uint8_t memorizedCount;
    std::uint8_t goalCount;
    Unaligned<std::uint16_t> entryCount;
    MemorizedEntry memorized[kMaxMemorized];
    GoalEntry goals[kMaxGoals];
    RegisterEntry entries[kMaxEntries];
    std::uint8_t reserved2[69];

    RegisterEntry& entry(int n) { return entries[checked(n, kMaxEntries)]; }
    const RegisterEntry& entry(int n) const { return entries[checked(n, kMaxEntries)]; }
    MemorizedEntry& memorizedEntry(int n) { return memorized[checked(n, kMaxMemorized)]; }
    const MemorizedEntry& memorizedEntry(int n) const { return memorized[checked(n, kMaxMemorized)]; }
    GoalEntry& goal(int n) { return goals[checked(n, kMaxGoals)]; }
    const GoalEntry& goal(int n) const { return goals[checked(n, kMaxGoals)]; }

    bool balanceHidden() const { return hideBalance != 0; }

private:
    static std::size_t checked(int n, int slots) {
        assert(n >= 1 && n <= slots);
        (void)slots;
        return static_cast<std::size_t>(n - 1);
    }
};

static_assert(sizeof(AccountRecord) == 5115);
static_assert(offsetof(AccountRecord, name) == 0);
static_assert(offsetof(AccountRecord, password) == 21);
static_assert(offsetof(AccountRecord, childMayUpdate) == 26);
static_assert(offsetof(AccountRecord, hideBalance) == 27);
static_assert(offsetof(AccountRecord, rowColor) == 28);
static_assert(offsetof(AccountRecord, barColor) == 29);
static_assert(offsetof(AccountRecord, reserved1) == 30);
static_assert(offsetof(AccountRecord, openingBalance) == 34);
static_assert(offsetof(AccountRecord, currentBalance) == 38);
static_assert(offsetof(AccountRecord, memorizedCount) == 42);
static_assert(offsetof(AccountRecord, goalCount) == 43);
static_assert(offsetof(AccountRecord, entryCount) == 44);
static_assert(offsetof(AccountRecord, memorized) == 46);
static_assert(offsetof(AccountRecord, goals) == 826);
static_assert(offsetof(AccountRecord, entries) == 1246);
static_assert(offsetof(AccountRecord, reserved2) == 5046);

} // namespace tjr

// Where the current account's balance is heading: its projected balance today and on each of the
// next 52 weeks, out of today's balance, the later register entries, the scheduled memorized
// transactions and the goals, each goal spent in the week of its date.
#pragma once

#include "state/ProgramState.h"
#include "store/AccountRecord.h"
#include "values/Scalars.h"

#include <array>

namespace tjr {

using WeeklyProjection = std::array<Amount, kProjectionWeeks>;

// The projection of any account on any day. Computed in 64 bits; each week's value is held to
// -2,147,483,647..2,147,483,647 before it becomes an Amount.
WeeklyProjection ProjectWeeks(const AccountRecord& account, const ShortDate& today);

// Fills program.weeklyProjection from the working copy and today's date.
void ComputeWeeklyProjection();

// The date of week w (0..52): today + 7 x w days, computed in full years so that weeks past 31
// December 2049 still order after it; shown in its two-digit form.
ShortDate WeekDate(const ShortDate& today, int week);

} // namespace tjr

// The fixed capacities of the records (the largest amount an entry may hold is kMaxAmount).
#pragma once

#include "values/Scalars.h"

namespace tjr {

inline constexpr int kMaxAccounts = 6;
inline constexpr int kMaxEntries = 100;
inline constexpr int kMaxMemorized = 20;
inline constexpr int kMaxGoals = 10;
inline constexpr int kAccountNameLength = 20;
inline constexpr int kDescriptionLength = 25;
inline constexpr int kPasswordLength = 4;

} // namespace tjr

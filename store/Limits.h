// The fixed capacities of the records and the largest amount an entry may hold.
#pragma once

#include "store/Scalars.h"

namespace tjr {

inline constexpr int kMaxAccounts = 6;
inline constexpr int kMaxEntries = 100;
inline constexpr int kMaxMemorized = 20;
inline constexpr int kMaxGoals = 10;
inline constexpr int kAccountNameLength = 20;
inline constexpr int kDescriptionLength = 25;
inline constexpr int kPasswordLength = 4;
// 99,999.99: the largest amount of one entry or goal and the largest magnitude of an opening balance.
inline constexpr Amount kMaxAmount = 9'999'999;

} // namespace tjr

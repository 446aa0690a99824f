// The dialog template of the savings goals: the list that shows and maintains the current account's
// goals. The goal editor has no template of its own: it runs on DEPOSIT_WITHDRAW.
#pragma once

#include "platform/api/Dialog.h"

namespace tjr {

namespace goalslist {
inline constexpr int kHeader = 363;
inline constexpr int kList = 365;
inline constexpr int kAddGoal = 171;
inline constexpr int kEdit = 172;
inline constexpr int kDelete = 173;
inline constexpr int kGraph = 337;
inline constexpr int kExit = plat::dialogid::Ok;
} // namespace goalslist

plat::DialogTemplate GoalsListTemplate();

} // namespace tjr

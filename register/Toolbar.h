// The register's toolbar: six owner-drawn icon buttons with labels, the ones that change the account
// only when it may be changed.
#pragma once

#include "platform/api/Controls.h"

namespace tjr {

inline constexpr int kWithdrawButtonId = 333;
inline constexpr int kDepositButtonId = 332;
inline constexpr int kGoalsButtonId = 335;
inline constexpr int kEditButtonId = 172;
inline constexpr int kDeleteButtonId = 173;
inline constexpr int kGraphButtonId = 337;

void CreateToolButtons();
void DestroyToolButtons();
void DrawToolButton(const plat::DrawItemInfo& request);

} // namespace tjr

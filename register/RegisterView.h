// The register's geometry, computed once at start-up, and the running balances of the current account.
#pragma once

#include "store/Limits.h"
#include "store/Scalars.h"

#include <array>

namespace tjr {

struct RegisterLayout {
    int rowHeight = 0;
    int gridLeft = 0;
    int descriptionX = 0;
    int withdrawX = 0;
    int depositX = 0;
    int balanceX = 0;
    int gridRight = 0;
    std::array<int, 12> lineY{}; // lineY[1..11]; lineY[0] unused
    int toolbarTop = 0;
    int toolbarSecondTop = 0;
    int toolButtonHeight = 0;
    int lineCount = 0;
    int rowsPerPage = 0;
};

extern RegisterLayout registerLayout;
// Index 0 is the opening balance; index j the balance after entry j.
extern std::array<Amount, kMaxEntries + 1> runningBalances;

void ComputeRegisterLayout();
// Fills runningBalances from the current account's slot, reloads the working copy from the slot and
// sets its currentBalance.
void RecomputeBalances();

} // namespace tjr

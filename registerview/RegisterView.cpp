#include "registerview/RegisterView.h"

#include "state/AccountData.h"
#include "state/ProgramState.h"
#include "store/Balances.h"
#include "values/Dates.h"

#include <algorithm>

namespace tjr {

void ComputeRegisterLayout() {
    const ScreenMetrics& m = program.metrics;
    RegisterLayout& r = program.registerLayout;
    int fw = m.fixedCharWidth;
    r.rowHeight = (11 * m.fixedLineHeight) / 8;
    r.gridLeft = (m.clientWidth() - (67 * fw + m.scrollBarWidth)) / 2;
    r.descriptionX = r.gridLeft + 10 * fw;
    r.withdrawX = r.descriptionX + 26 * fw;
    r.depositX = r.withdrawX + 10 * fw;
    r.balanceX = r.depositX + 10 * fw;
    r.gridRight = r.balanceX + 11 * fw;
    r.lineY[1] = m.fixedLineHeight / 2;
    r.lineY[2] = r.lineY[1] + r.rowHeight + 3;
    for (int k = 3; k <= 11; ++k)
        r.lineY[k] = r.lineY[2] + (k - 2) * r.rowHeight;
    r.toolbarTop = m.clientHeight() - 7 * m.sysLineHeight;
    r.toolbarSecondTop = m.clientHeight() - (7 * m.sysLineHeight) / 2;
    r.toolButtonHeight = 3 * m.sysLineHeight;
    r.lineCount = std::min(11, (r.toolbarTop - m.sysLineHeight - r.lineY[2]) / r.rowHeight + 2);
    r.rowsPerPage = r.lineCount - 2;
}

void RecomputeBalances() {
    Amount balance =
        ComputeRunningBalances(dataImage.account(program.currentAccount), program.runningBalances);
    CopySlotToWorkingCopy(program.currentAccount);
    workingCopy.currentBalance = balance;
}

namespace {

// The latest entry dated no later than today, or entry 1 when every entry lies ahead.
int LatestEntryUpToToday(const AccountRecord& account, const ShortDate& today) {
    int j = account.entryCount;
    while (j > 1 && ToDateNumber(account.entry(j).date) > ToDateNumber(today))
        --j;
    return j;
}

} // namespace

void ResetRegisterView() {
    RecomputeBalances();
    int rows = program.registerLayout.rowsPerPage;
    if (workingCopy.entryCount > 0) {
        int selected = LatestEntryUpToToday(workingCopy, program.today);
        program.selectedRow = std::uint16_t(selected);
        program.topRow = std::uint16_t(rows < selected ? selected - rows + 1 : 1);
    } else {
        program.selectedRow = 0;
        program.topRow = 0;
    }
    program.memorizedSelection = workingCopy.memorizedCount > 0 ? 1 : 0;
    program.goalSelection = workingCopy.goalCount > 0 ? 1 : 0;
}

} // namespace tjr

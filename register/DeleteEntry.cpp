/*
 * Asks for confirmation, removes the selected entry from the working copy, then adjusts selection
 * and scroll position before copying the account back to its slot, recomputing balances and
 * saving. Declining returns before any entry is touched.
 */
#include "register/DeleteEntry.h"

#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "platform/api/Window.h"
#include "registerview/RegisterView.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "store/Balances.h"
#include "values/TrimSpaces.h"

#include <string>

namespace tjr {

void DeleteSelectedEntry() {
    const int selected = program.selectedRow;
    const std::string description(TrimSpaces(workingCopy.entry(selected).description.padded()));
    PrepareMessage("Delete", "Delete " + description + "?");
    if (!AskOkCancel(kPreparedMessage)) return;
    RemoveEntry(workingCopy, selected);
    // Removing the bottom entry leaves the selection past the end: row 5 with 4 entries left
    // becomes row 4.
    if (program.selectedRow > workingCopy.entryCount) --program.selectedRow;
    const int rows = program.registerLayout.rowsPerPage;
    if (program.topRow > 1 && program.topRow + rows - 1 > program.selectedRow) --program.topRow;
    CopyWorkingCopyToSlot(program.currentAccount);
    RecomputeBalances();
    KeepSelectionVisible();
    plat::InvalidateRect(program.mainWindow, nullptr, false);
    SaveConfirmedChange();
}

} // namespace tjr

#include "memorized/DeleteMemorized.h"

#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "memorized/MemorizedOrder.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "values/TrimSpaces.h"

#include <string>

namespace tjr {

bool DeleteMemorized() {
    const Description& description = workingCopy.memorizedEntry(program.memorizedSelection).description;
    PrepareMessage("Delete", "Delete " + std::string(TrimSpaces(description.padded())) + "?");
    if (!AskOkCancel(kPreparedMessage)) return false;
    RemoveMemorized(workingCopy, program.memorizedSelection);
    SaveConfirmedChange();
    if (workingCopy.memorizedCount < program.memorizedSelection) --program.memorizedSelection;
    return true;
}

} // namespace tjr

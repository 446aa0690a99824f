/*
 * Resets the shared services through their own functions, keeping no state here.
 */
#include "common/CommonState.h"

#include "common/CurrentWindow.h"
#include "common/DataFileRoutines.h"
#include "common/DialogPlumbing.h"
#include "common/PreparedMessage.h"

namespace tjr {

void ResetCommonState() {
    // Clears `loaded`, so SaveChangedDataFile writes nothing until LoadDataFile succeeds again.
    ResetDataFileRoutines();
    RemoveHelpHook();
    SetCurrentWindow({});
    PrepareMessage("", "");
}

} // namespace tjr

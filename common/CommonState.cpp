#include "common/CommonState.h"

#include "common/CurrentWindow.h"
#include "common/DataFileRoutines.h"
#include "common/DialogPlumbing.h"
#include "common/PreparedMessage.h"
#include "store/AccountData.h"

namespace tjr {

void ResetCommonState() {
    ResetAccountData();
    ResetDataFileRoutines();
    RemoveHelpHook();
    SetCurrentWindow({});
    PrepareMessage("", "");
}

} // namespace tjr

#include "common/CommonState.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/PreparedMessage.h"

namespace tjr {

void ResetCommonState() {
    RemoveHelpHook();
    SetCurrentWindow({});
    PrepareMessage("", "");
}

} // namespace tjr

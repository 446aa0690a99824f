/*
 * Judges by the account last copied into workingCopy, not by program.currentAccount.
 */
#include "state/Permissions.h"

#include "state/AccountData.h"
#include "state/ProgramState.h"

namespace tjr {

bool MayUpdate() {
    return workingCopy.childMayUpdate == 1 || program.supervisorMode;
}

} // namespace tjr

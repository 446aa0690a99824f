/*
 * Grants an update from either workingCopy's flag or supervisor mode, recomputed on each call.
 */
#include "state/Permissions.h"

#include "state/ProgramState.h"
#include "store/AccountData.h"

namespace tjr {

bool MayUpdate() {
    return workingCopy.childMayUpdate == 1 || program.supervisorMode;
}

} // namespace tjr

/*
 * Saves a snapshot of the data image, with the open register's working copy laid over its account
 * slot.
 */
#include "state/ConfirmedChange.h"

#include "common/DataFileRoutines.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"

#include <memory>

namespace tjr {

void SaveConfirmedChange() {
    // The overlay goes into this copy, so the slot in dataImage keeps its older contents.
    const auto image = std::make_unique<DataImage>(dataImage);
    if (program.mode == kRegisterMode) image->account(program.currentAccount) = workingCopy;
    SaveChangedDataFile(*image, dateFormatInEffect);
}

} // namespace tjr

#include "state/ConfirmedChange.h"

#include "common/DataFileRoutines.h"
#include "state/ProgramState.h"
#include "store/AccountData.h"

#include <memory>

namespace tjr {

void SaveConfirmedChange() {
    const auto image = std::make_unique<DataImage>(dataImage);
    if (program.mode == kRegisterMode) image->account(program.currentAccount) = workingCopy;
    SaveChangedDataFile(*image);
}

} // namespace tjr

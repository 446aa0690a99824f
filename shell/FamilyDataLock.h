// One Tallyjar per family's data: the single-instance check of start-up and the lock on the folder of
// the data file, taken before the file is read and held until the program ends; the data file and its
// backup are then protected from the printer's file port.
#pragma once

#include "platform/api/Window.h"

namespace tjr {

// False, after its message, when the program must end without touching the data: another Tallyjar
// runs (for this home, or on this data), or a lock could not be taken at all.
bool ClaimFamilyData(const plat::StartInfo& start);

} // namespace tjr

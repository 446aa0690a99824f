// Every dialog template of the program in one list, for checks that must hold for all of them.
#pragma once

#include "platform/api/Dialog.h"

#include <vector>

namespace tjr {

std::vector<plat::DialogTemplate> AllDialogTemplates();

} // namespace tjr

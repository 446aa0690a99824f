// The dialog of the printed report: PRINT_ABORT, shown while the report prints, whose Cancel stops it.
#pragma once

#include "platform/api/Dialog.h"

namespace tjr {

namespace printabort {
inline constexpr int kCancelButton = plat::dialogid::Cancel;
} // namespace printabort

// Caption "Printing" without a system menu, so that Cancel is the one way to stop the job.
plat::DialogTemplate PrintAbortTemplate();

} // namespace tjr

// The program's account data in memory: the data image that the data file is read into and written
// from, the working copy of the current account, and the date format in effect. They live for the
// whole run and are shared by every screen, so they are process-wide variables.
#pragma once

#include "store/AccountRecord.h"
#include "store/DataImage.h"
#include "values/DateText.h"

#include <cstdint>

namespace tjr {

extern DataImage dataImage;
// The current account's live data while its register is open; copied from and back to its slot.
extern AccountRecord workingCopy;
// Taken from the header when the file is read, put back into it when the file is written; the
// Options dialog changes only this value.
extern std::uint8_t dateFormatInEffect;

// Plain copies of all 5115 bytes between account slot `account` (1-based) and the working copy.
void CopySlotToWorkingCopy(int account);
void CopyWorkingCopyToSlot(int account);

// The data image, working copy and date format as they are before the file is read.
void ResetAccountData();

} // namespace tjr

// The checks a freshly read data image must pass, in their fixed order, and the resets of the fields
// that are not kept from run to run.
#pragma once

#include "store/DataImage.h"

#include <cstddef>

namespace tjr {

// The data error codes; the first check that fails gives the code shown to the user.
namespace dataerror {
inline constexpr int kAccountCount = 3;
inline constexpr int kFileTooShort = 5; // a file cut short of the accounts its header counts
inline constexpr int kChildMayUpdate = 12;
inline constexpr int kOpeningBalance = 15;
inline constexpr int kMemorizedCount = 17;
inline constexpr int kGoalCount = 18;
inline constexpr int kEntryCount = 19;
inline constexpr int kMemorizedKind = 32;
inline constexpr int kMemorizedDescription = 34;
inline constexpr int kMemorizedAmount = 36;
inline constexpr int kMemorizedYear = 38;
inline constexpr int kMemorizedMonth = 40;
inline constexpr int kMemorizedDay = 42;
inline constexpr int kMemorizedFrequency = 44;
inline constexpr int kGoalDescription = 52;
inline constexpr int kGoalYear = 54;
inline constexpr int kGoalMonth = 56;
inline constexpr int kGoalDay = 58;
inline constexpr int kGoalAmount = 60;
inline constexpr int kEntryKind = 72;
inline constexpr int kEntryYear = 74;
inline constexpr int kEntryMonth = 76;
inline constexpr int kEntryDay = 78;
inline constexpr int kEntryDescription = 80;
inline constexpr int kEntryAmount = 82;
} // namespace dataerror

// Returns 0 when the image holds valid data, otherwise the code of the first failing check: the
// account count, then the file's length (`fileLength` bytes were read; an empty file is a family
// without accounts, but one cut short of the accounts its header counts would be saved as complete),
// then for each account in turn its own fields, its used memorized entries, goals and register
// entries. Month 0 and day 0 pass (an unscheduled memorized entry keeps 0/0/0).
int CheckDataImage(const DataImage& image, std::size_t fileLength);

// Clears what a load does not keep: the window position, the reserved header bytes 12, 13 and
// 53..72, the reserved bytes of every used account and entry; sets `loadMark` to 1 and the calculator
// path to "C:\WINDOWS". The image must have passed CheckDataImage.
void ResetUnkeptFields(DataImage& image);

} // namespace tjr

// The installer's dialog templates: INSTALL, where everything happens, and the ICON_ADD question.
#pragma once

#include "platform/api/Dialog.h"

#include <vector>

namespace tjr::install {

namespace installdlg {
inline constexpr int kDiskette = 202;
inline constexpr int kArrow = 204;
inline constexpr int kHardDisk = 206;
inline constexpr int kInstruction = 211;
inline constexpr int kTargetField = 212;
inline constexpr int kStatusCopying = 230;
inline constexpr int kStatusTo = 232;
inline constexpr int kStatusFilesLeft = 233;
inline constexpr int kProgressFrame = 236;
inline constexpr int kFirstTick = 251;    // ticks 251..255
inline constexpr int kFirstPercent = 256; // "0%", "50%", "100%": 256..258
inline constexpr int kLastProgressItem = 258;
inline constexpr int kCancel = plat::dialogid::Cancel;
} // namespace installdlg

namespace iconadd {
inline constexpr int kCreateIcon = plat::dialogid::Ok;
inline constexpr int kSkip = plat::dialogid::Cancel;
} // namespace iconadd

plat::DialogTemplate InstallTemplate();
plat::DialogTemplate IconAddTemplate();

// Both, for the check that every dialog text fits its control.
std::vector<plat::DialogTemplate> InstallerDialogTemplates();

} // namespace tjr::install

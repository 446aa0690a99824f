// The calculator (697) and calendar (692) buttons: owner-drawn 38 x 38 icon buttons in the register's
// toolbar and in every entry dialog, and the raised and pressed faces the toolbar's buttons share.
#pragma once

#include "platform/api/Controls.h"
#include "platform/api/Handles.h"

namespace tjr {

inline constexpr int kCalendarButtonId = 692;
inline constexpr int kCalculatorButtonId = 697;
// The control of an entry dialog's template that marks where the two buttons go.
inline constexpr int kAccessoryPlaceholderId = 685;

// In the main window they sit at the toolbar's left; in a dialog at its placeholder, which the dialog
// hides afterwards.
void CreateAccessoryButtons(plat::Wnd window, bool inMainWindow);
// Destroys the two buttons of the window when they still exist.
void DestroyAccessoryButtons(plat::Wnd window);
// Answers an owner-draw request of either button; other controls are left alone.
void DrawAccessoryButton(plat::Wnd window, bool inMainWindow, const plat::DrawItemInfo& request);

} // namespace tjr

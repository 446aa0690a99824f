// The dialog templates of the shell and the About box.
#pragma once

#include "platform/api/Dialog.h"

namespace tjr {

// Control ids shared by PASSWORD and PASSWORD_CONFIRM.
inline constexpr int kPromptTextId = 191;
inline constexpr int kPasswordFieldId = 193;

plat::DialogTemplate PasswordTemplate();
plat::DialogTemplate PasswordConfirmTemplate();
plat::DialogTemplate AboutBoxTemplate();

} // namespace tjr

// Supervisor mode: logging the supervisor in and out, the menu bar that follows the supervisor
// password, the password prompts and the master reset code.
#pragma once

#include "store/PasswordEntry.h"

#include <string>
#include <string_view>

namespace tjr {

// The master reset code a ResetCode setting gives: the value itself when it is exactly four letters
// A-Z, else empty (unset: then no entry is taken for a reset code).
std::string ResetCodeFromSetting(std::string_view value);
// The master reset code from the profile ([Tallyjar] ResetCode), as ResetCodeFromSetting reads it.
std::string MasterResetCode();

void ToggleSupervisorMode();
void RefreshMainMenu();
// Runs the PASSWORD prompt owned by the main window; true when it ended with OK.
bool AskPassword(std::string_view promptName, std::string_view expectedPassword);
// Runs PASSWORD_CONFIRM owned by the current window; true when the entry matched and the supervisor
// password was set to it.
bool ConfirmSupervisorPassword();
// Draws the KEY bitmap at the key position of the main window.
void DrawKey();

} // namespace tjr

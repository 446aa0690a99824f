// The register screen as the shell sees it: entering it, its controls and its message handler.
#pragma once

#include "platform/api/Messages.h"

namespace tjr {

// Called by the main window when the mode has become 1: shows the current account's register.
void EnterRegister();
// true creates the scroll bar, the calculator and calendar buttons, the toolbar and Exit; false
// destroys them (DestroyRegisterControls).
void CreateRegisterControls(bool create);
// Destroys the register's controls when the main menu screen comes back.
void DestroyRegisterControls();
// The main window's input in mode 1; may set the mode back to 0.
void RegisterHandler(plat::MessageId id, std::uintptr_t p1, std::intptr_t p2);
void RegisterCommand(int id);

} // namespace tjr

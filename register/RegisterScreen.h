// The register screen as the shell sees it: entering it, its message handler and its painting.
#pragma once

#include "platform/api/Messages.h"

namespace tjr {

// Called by the main window when the mode has become 1: shows the current account's register.
void EnterRegister();
// The main window's input in mode 1; may set the mode back to 0.
void RegisterHandler(plat::MessageId id, std::uintptr_t p1, std::intptr_t p2);
void PaintRegister();
// Removes the register's controls when the main menu screen comes back.
void RemoveRegisterControls();

} // namespace tjr

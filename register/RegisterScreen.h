// The register screen as the shell sees it: entering it, its controls and its message handler.
#pragma once

#include "platform/api/Messages.h"
#include "state/Screen.h"

namespace tjr {

// Called by the main window when the mode has become 1: shows the current account's register in place
// of the main menu screen, whose account buttons `leaving` takes down.
void EnterRegister(Screen& leaving);
// true creates the scroll bar, the calculator and calendar buttons, the toolbar and Exit; false
// destroys them (DestroyRegisterControls).
void CreateRegisterControls(bool create);
// Destroys the register's controls when the main menu screen comes back.
void DestroyRegisterControls();
// The main window's input in mode 1; may set the mode back to 0.
void RegisterHandler(plat::MessageId id, std::uintptr_t p1, std::intptr_t p2);
void RegisterCommand(int id);

// The register screen as the main window holds it.
class RegisterScreen final : public Screen {
public:
    void Enter(Screen& leaving) override { EnterRegister(leaving); }
    void Leave() override { CreateRegisterControls(false); }
    void Paint() override;
    void Handle(plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) override {
        RegisterHandler(id, p1, p2);
    }
};

} // namespace tjr

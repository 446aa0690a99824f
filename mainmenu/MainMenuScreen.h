// The main menu screen: the picture, one button and balance per account, the date box, the Exit button
// and the key while the supervisor is logged in.
#pragma once

#include "platform/api/Messages.h"
#include "state/Screen.h"

#include <string>

namespace tjr {

inline constexpr int kExitButtonId = 1;
inline constexpr int kFirstAccountButtonId = 501;

void CreateAccountButtons();
// Adds the button of one account (a newly created one), kept with the others.
void CreateAccountButton(int account);
void DestroyAccountButtons();
// Destroys the Exit button and the buttons of accounts 1..accountCount (a count that has just changed).
void DestroyAccountButtons(int accountCount);
void MainMenuHandler(plat::MessageId id, std::uintptr_t p1, std::intptr_t p2);
void PaintMainMenu();
// Brings the main menu screen back in place of the register, whose controls `leaving` takes down.
void ReturnToMainMenu(Screen& leaving);

// The main menu screen as the main window holds it.
class MainMenuScreen final : public Screen {
public:
    void Enter(Screen& leaving) override { ReturnToMainMenu(leaving); }
    void Leave() override { DestroyAccountButtons(); }
    void Paint() override { PaintMainMenu(); }
    void Handle(plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) override {
        MainMenuHandler(id, p1, p2);
    }
};

// The balance as the main menu shows it: asterisks when hidden, else the amount's 10 characters.
std::string MainMenuBalanceText(int account);

} // namespace tjr

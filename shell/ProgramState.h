// The program-wide state of the shell: the screen mode, the current account, the main window and
// today's date (read once at start-up), and the menus loaded at start-up.
#pragma once

#include "platform/api/Handles.h"
#include "platform/api/Menu.h"
#include "store/Scalars.h"

namespace tjr {

inline constexpr int kMainMenuMode = 0;
inline constexpr int kRegisterMode = 1;

// 0: the main menu screen; 1: the register screen of the current account.
extern int mode;
// The account whose register is or was last open (1-based); 0 before any was chosen.
extern int currentAccount;
extern plat::Wnd mainWindow;
extern ShortDate today;
extern plat::Menu mainMenu;
extern plat::Menu registerMenu;

} // namespace tjr

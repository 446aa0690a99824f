/*
 * The shell starts on the main menu with no account chosen.
 */
#include "shell/ProgramState.h"

namespace tjr {

int mode = kMainMenuMode;
int currentAccount = 0;
plat::Wnd mainWindow;
ShortDate today{};
plat::Menu mainMenu;
plat::Menu registerMenu;

} // namespace tjr

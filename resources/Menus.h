// The program's menu bars: MAIN_MENU on the main menu screen, REGISTER_MENU on the register screen.
#pragma once

#include "platform/api/Menu.h"

namespace tjr {

// Command ids of the menus.
namespace cmd {
inline constexpr int Supervisor = 302;
inline constexpr int NewAccount = 310;
inline constexpr int AccountAdmin = 320;
inline constexpr int Permissions = 330;
inline constexpr int Options = 333;
inline constexpr int HelpIndex = 382;
inline constexpr int About = 387;
inline constexpr int Print = 393;
inline constexpr int Memorized = 395;
} // namespace cmd

plat::MenuTemplate MainMenuTemplate();
plat::MenuTemplate RegisterMenuTemplate();

} // namespace tjr

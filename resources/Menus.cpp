/*
 * Builds the two menu bars as plain data; choosing an item yields its cmd id, which the window
 * showing the menu has to handle.
 */
#include "resources/Menus.h"

namespace tjr {

namespace {
// Shared by both bars, so a change to Help appears on both screens.
plat::MenuItemTemplate HelpPopup() {
    return plat::menu::Popup("&Help", {plat::menu::Command("&Index", cmd::HelpIndex),
                                       plat::menu::Command("&About Tallyjar...", cmd::About)});
}
} // namespace

plat::MenuTemplate MainMenuTemplate() {
    using namespace plat::menu;
    return {"MAIN_MENU",
            {Command("&Supervisor", cmd::Supervisor),
             Popup("&Administration", {Command("&New Bank Account...", cmd::NewAccount),
                                       Command("Bank Account &Administration...", cmd::AccountAdmin),
                                       Command("&Passwords and Permissions...", cmd::Permissions),
                                       Separator(), Command("Program &Options...", cmd::Options)}),
             HelpPopup()}};
}

plat::MenuTemplate RegisterMenuTemplate() {
    using namespace plat::menu;
    // Print and Memorized sit directly on the bar as commands and act at once, without opening a
    // popup.
    return {"REGISTER_MENU",
            {Command("&Print", cmd::Print), Command("&Memorized", cmd::Memorized), HelpPopup()}};
}

} // namespace tjr

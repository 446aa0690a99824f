/*
 * Passes the two Help commands on to their windows and does nothing for other commands, so callers
 * may offer it unrelated ones.
 */
#include "accessories/HelpMenu.h"

#include "accessories/About.h"
#include "common/DialogPlumbing.h"
#include "resources/Menus.h"

namespace tjr {

void RunHelpMenuCommand(int command) {
    switch (command) {
    case cmd::HelpIndex:
        ShowHelpIndex();
        break;
    case cmd::About:
        ShowAbout();
        break;
    default:
        break;
    }
}

} // namespace tjr

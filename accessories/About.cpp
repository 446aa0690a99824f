/*
 * Runs the About box over the main window with a handler that answers only commands 1 and 2,
 * ending the dialog with that command as its result and reporting everything else as unhandled.
 */
#include "accessories/About.h"

#include "common/ProgramDialog.h"
#include "resources/ShellDialogs.h"
#include "state/ProgramState.h"

namespace tjr {

void ShowAbout() {
    RunProgramDialog(AboutBoxTemplate(), program.mainWindow, kNoHelpTopic,
                     [](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
                         int command = int(plat::LowWord(p1));
                         if (id != plat::msg::Command || (command != 1 && command != 2)) return false;
                         plat::EndDialog(dialog, command);
                         return true;
                     });
}

} // namespace tjr

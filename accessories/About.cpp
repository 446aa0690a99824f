#include "accessories/About.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "platform/api/Dialog.h"
#include "resources/ShellDialogs.h"
#include "shell/ProgramState.h"

namespace tjr {

void ShowAbout() {
    plat::Wnd caller = CurrentWindow();
    plat::DialogBox(AboutBoxTemplate(), mainWindow,
                    [](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
                        SetCurrentWindow(dialog);
                        if (id == plat::msg::InitDialog) {
                            CentreDialog();
                            return false;
                        }
                        if (id == plat::msg::Command && (plat::LowWord(p1) == 1 || plat::LowWord(p1) == 2)) {
                            plat::EndDialog(dialog, int(plat::LowWord(p1)));
                            return true;
                        }
                        return false;
                    });
    SetCurrentWindow(caller);
}

} // namespace tjr

// The register screen's frame: its menu, caption and Exit button. The grid of entries, the toolbar
// and the register's commands are built on this.
#include "register/RegisterScreen.h"

#include "common/DialogPlumbing.h"
#include "platform/api/Keys.h"
#include "platform/api/Window.h"
#include "shell/HelpMenu.h"
#include "shell/MainMenuScreen.h"
#include "shell/ProgramState.h"
#include "shell/ScreenButtons.h"
#include "store/AccountData.h"

namespace tjr {

namespace {
constexpr int kExitId = 1;
constexpr int kRegisterHelpTopic = 28;
} // namespace

void EnterRegister() {
    DestroyAccountButtons();
    CopySlotToWorkingCopy(program.currentAccount);
    plat::SetWindowMenu(program.mainWindow, program.registerMenu);
    plat::SetWindowText(program.mainWindow, workingCopy.name.view());
    const ScreenMetrics& m = program.metrics;
    program.exitButton = CreateScreenButton(
        "Exit", kExitId,
        plat::Rect::fromSize(71 * m.sysCharWidth, m.clientHeight() - (7 * m.sysLineHeight) / 2,
                             m.clientWidth() - 73 * m.sysCharWidth, 3 * m.sysLineHeight));
    plat::InvalidateRect(program.mainWindow, nullptr, true);
}

void RegisterHandler(plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
    if (id == plat::msg::KeyDown && int(p1) == plat::key::F1) {
        ShowHelpTopic(kRegisterHelpTopic);
        return;
    }
    if (id != plat::msg::Command || plat::HighWord(p1) != 0) return;
    int command = int(plat::LowWord(p1));
    switch (command) {
    case kExitId:
        program.mode = kMainMenuMode;
        break;
    default:
        RunHelpMenuCommand(command);
        break;
    }
}

void PaintRegister() {
    plat::PaintDC dc(program.mainWindow);
}

void RemoveRegisterControls() {
    DestroyScreenButton(program.exitButton);
}

} // namespace tjr

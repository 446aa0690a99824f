/*
 * Routes the main window's messages to the screen that is showing and carries out the change from
 * one screen to the other. A handler asks for the other screen by setting program.mode;
 * HandleInMode compares the mode before and after the call and runs the matching transition. The
 * Exit button and the destruction of the window both end in Shutdown.
 */
#include "shell/MainWindow.h"

#include "common/CurrentWindow.h"
#include "common/DataFileRoutines.h"
#include "common/DialogPlumbing.h"
#include "platform/api/Help.h"
#include "platform/api/Menu.h"
#include "register/RegisterScreen.h"
#include "register/RegisterView.h"
#include "shell/MainMenuScreen.h"
#include "state/ProgramState.h"
#include "state/SharedDrawing.h"
#include "store/AccountData.h"

namespace tjr {

namespace {

bool GoesToModeHandler(plat::MessageId id) {
    using namespace plat::msg;
    return id == Command || id == VScroll || id == DrawItem || id == LButtonDown || id == LButtonDblClk ||
           id == KeyDown;
}

void HandleInMode(plat::Wnd w, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (id == plat::msg::LButtonDown) plat::SetFocus(w);
    int before = program.mode;
    if (program.mode == kMainMenuMode) {
        MainMenuHandler(id, p1, p2);
    } else {
        RegisterHandler(id, p1, p2);
    }
    // A dialog run by the handler may have made another window current, so the main window is put
    // back before any transition.
    SetCurrentWindow(program.mainWindow);
    if (program.mode == before) return;
    if (program.mode == kMainMenuMode) {
        ReturnToMainMenu();
    } else {
        EnterRegister();
    }
}

} // namespace

plat::WindowClass MainWindowClass() {
    plat::WindowClass c;
    c.name = kMainWindowClass;
    c.style = plat::classstyle::DoubleClicks;
    c.procedure = MainWindowProc;
    c.iconName = "_TJRICON";
    c.cursor = plat::CursorShape::Arrow;
    c.background = plat::stock::LightGrayBrush;
    return c;
}

void Shutdown() {
    // Shutdown can be reached by more than one message; the flag keeps a second call from saving
    // and releasing again.
    if (program.shutDown) return;
    program.shutDown = true;
    // An open register is edited in the working copy, so it must be back in its slot before the
    // file is saved.
    if (program.mode == kRegisterMode) CopyWorkingCopyToSlot(program.currentAccount);
    SaveDataFile();
    plat::ShowHelp(program.mainWindow, helpFileName, plat::HelpCommand::Quit);
    DestroyAccountButtons();
    ReleaseSharedDrawing();
    plat::SetWindowMenu(program.mainWindow, {});
    plat::DestroyMenu(program.mainMenu);
    plat::DestroyMenu(program.registerMenu);
    plat::PostQuitMessage(0);
}

plat::LResult MainWindowProc(plat::Wnd w, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    SetCurrentWindow(w);
    if (id == plat::msg::Destroy) {
        Shutdown();
        return 0;
    }
    // Tested before the mode handler sees the command, and only on the main menu, so the register
    // screen can receive the same id.
    if (id == plat::msg::Command && plat::LowWord(p1) == kExitButtonId && program.mode == kMainMenuMode) {
        Shutdown();
        return 0;
    }
    if (GoesToModeHandler(id)) HandleInMode(w, id, p1, p2);
    if (id == plat::msg::Paint) {
        if (program.mode == kMainMenuMode) {
            PaintMainMenu();
        } else {
            PaintRegister();
        }
    }
    return plat::DefaultWindowProc(w, id, p1, p2);
}

} // namespace tjr

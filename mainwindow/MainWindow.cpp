#include "mainwindow/MainWindow.h"

#include "common/CurrentWindow.h"
#include "common/DataFileRoutines.h"
#include "common/DialogPlumbing.h"
#include "mainmenu/MainMenuScreen.h"
#include "platform/api/Help.h"
#include "platform/api/Menu.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"
#include "state/SharedDrawing.h"

namespace tjr {

namespace {

Screen* mainMenuScreen = nullptr;
Screen* registerScreen = nullptr;

Screen& ScreenOfMode(int mode) {
    return mode == kMainMenuMode ? *mainMenuScreen : *registerScreen;
}

bool GoesToModeHandler(plat::MessageId id) {
    using namespace plat::msg;
    return id == Command || id == VScroll || id == DrawItem || id == LButtonDown || id == LButtonDblClk ||
           id == KeyDown;
}

void HandleInMode(plat::Wnd w, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (id == plat::msg::LButtonDown) plat::SetFocus(w);
    Screen& before = ScreenOfMode(program.mode);
    before.Handle(id, p1, p2);
    SetCurrentWindow(program.mainWindow);
    Screen& after = ScreenOfMode(program.mode);
    if (&after != &before) after.Enter(before);
}

} // namespace

void AttachScreens(const MainWindowScreens& screens) {
    mainMenuScreen = &screens.mainMenu;
    registerScreen = &screens.accountRegister;
}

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
    if (program.shutDown) return;
    program.shutDown = true;
    if (program.mode == kRegisterMode) CopyWorkingCopyToSlot(program.currentAccount);
    SaveDataFile(dataImage, dateFormatInEffect);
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
    if (id == plat::msg::Command && plat::LowWord(p1) == kExitButtonId && program.mode == kMainMenuMode) {
        Shutdown();
        return 0;
    }
    if (GoesToModeHandler(id)) HandleInMode(w, id, p1, p2);
    if (id == plat::msg::Paint) ScreenOfMode(program.mode).Paint();
    return plat::DefaultWindowProc(w, id, p1, p2);
}

} // namespace tjr

// For benchmarks: the register screen of account 1 in the main window of a headless session, its paint
// and input going to the register as the program's main window sends them.
#pragma once

#include "mainmenu/MainMenuScreen.h"
#include "platform/api/Window.h"
#include "register/RegisterScreen.h"
#include "registerview/RegisterView.h"
#include "resources/Pictures.h"
#include "state/Metrics.h"
#include "state/ProgramState.h"
#include "state/SharedDrawing.h"

namespace tjr::bench {

inline plat::LResult RegisterMainWindowProc(plat::Wnd w, plat::MessageId id, std::uintptr_t p1,
                                            std::intptr_t p2) {
    if (id == plat::msg::Paint) {
        PaintRegister();
        return 0;
    }
    if (id == plat::msg::DrawItem || id == plat::msg::VScroll) RegisterHandler(id, p1, p2);
    return plat::DefaultWindowProc(w, id, p1, p2);
}

// Creates the 640 x 480 main window of a class of that name, measures the screen and enters the register
// of the account the benchmark has given.
inline void OpenRegisterScreen(const char* className) {
    RegisterTallyjarPictures();
    plat::WindowClass c;
    c.name = className;
    c.procedure = RegisterMainWindowProc;
    c.background = plat::stock::LightGrayBrush;
    plat::RegisterWindowClass(c);
    plat::CreateParams p;
    p.className = c.name;
    p.text = "Ann";
    p.style = plat::style::Overlapped | plat::style::Visible;
    p.rect = {0, 0, 640, 480};
    program.mainWindow = plat::CreateWindow(p);
    MeasureScreen(program.mainWindow);
    ComputeRegisterLayout();
    CreateSharedDrawing(program.metrics.windowColor);
    program.mode = kRegisterMode;
    MainMenuScreen mainMenu;
    EnterRegister(mainMenu);
}

} // namespace tjr::bench

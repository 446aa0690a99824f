// The main window: its class, its procedure, which hands paint and input to the screen of the current
// mode, and the shutdown sequence.
#pragma once

#include "platform/api/Messages.h"
#include "platform/api/Window.h"
#include "state/Screen.h"

namespace tjr {

inline constexpr const char* kMainWindowClass = "Tallyjar";

// The screens of the two modes; they live as long as the main window, which keeps them from here on.
struct MainWindowScreens {
    Screen& mainMenu;
    Screen& accountRegister;
};
void AttachScreens(const MainWindowScreens& screens);

plat::WindowClass MainWindowClass();
plat::LResult MainWindowProc(plat::Wnd w, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2);
// Saves the data and releases what start-up made; runs once per run.
void Shutdown();

} // namespace tjr

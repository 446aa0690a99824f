// The main window: its class, its procedure with the two screen modes, and the shutdown sequence.
#pragma once

#include "platform/api/Messages.h"
#include "platform/api/Window.h"

namespace tjr {

inline constexpr const char* kMainWindowClass = "Tallyjar";

plat::WindowClass MainWindowClass();
plat::LResult MainWindowProc(plat::Wnd w, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2);
// Saves the data and releases what start-up made; runs once per run.
void Shutdown();

} // namespace tjr

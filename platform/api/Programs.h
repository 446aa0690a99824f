// Other programs: looking up a running one by its file name and starting one.
//
// The programs this platform knows are the desktop's own; "calc.exe" is the Calculator, a top-level
// window titled "Calculator" on the same screen. Its window is found among GetTopLevelWindows by title.
#pragma once

#include "platform/api/Window.h"

#include <string_view>

namespace plat {

// True while a program loaded from that file runs (a name with or without a DOS path, in any case).
bool FindModule(std::string_view fileName);

// Starts the program a command line names and shows its window as asked. A result above 32 means it
// started (or, for a program that runs only once, that its window was brought forward); 32 or less is the
// failure: 2 for a program that cannot be found.
int LaunchProgram(std::string_view commandLine, Show how);

} // namespace plat

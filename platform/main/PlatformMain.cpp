// The process entry point of every program on the platform: reads the settings, starts the session
// with its front end, runs the program's ProgramMain and reports how it ended.
#include "platform/api/Window.h"

int ProgramMain(const plat::StartInfo& start);

int main() {
    plat::StartInfo start;
    return ProgramMain(start);
}

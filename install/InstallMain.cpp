// The program tjr-install: one instance at a time, the INSTALL dialog, and the end.
#include "install/Installer.h"
#include "platform/api/Window.h"
#include "resources/Pictures.h"

const char* ProgramTitle() {
    return "Tallyjar Install";
}

int ProgramMain(const plat::StartInfo& start) {
    if (start.previousInstance || !start.instanceLockFailure.empty()) return 0;
    tjr::RegisterTallyjarPictures();
    tjr::install::RunInstaller();
    return 0;
}

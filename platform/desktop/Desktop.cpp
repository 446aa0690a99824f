/*
 * Registers the window classes of the desktop's programs first, so that they exist when the
 * Program Manager starts.
 */
#include "platform/desktop/Desktop.h"

#include "platform/desktop/Calculator.h"
#include "platform/desktop/HelpViewer.h"
#include "platform/desktop/ProgramManager.h"

namespace plat::desktop {

void StartDesktop() {
    RegisterHelpViewerClass();
    RegisterCalculatorClasses();
    RegisterProgramManagerClass();
    StartProgramManager(DefaultProgramManagerHost());
}

} // namespace plat::desktop

/*
 * Registers the window classes first and starts the Program Manager last, so its class already
 * exists when it starts.
 */
#include "platform/accessories/Accessories.h"

#include "platform/accessories/Calculator.h"
#include "platform/accessories/HelpViewer.h"
#include "platform/accessories/ProgramManager.h"

namespace plat::accessories {

void StartAccessories() {
    RegisterHelpViewerClass();
    RegisterCalculatorClasses();
    RegisterProgramManagerClass();
    StartProgramManager(DefaultProgramManagerHost());
}

} // namespace plat::accessories

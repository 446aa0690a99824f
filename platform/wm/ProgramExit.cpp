/*
 * EndProgram never returns: it throws the exit code up the stack.
 */
#include "platform/wm/ProgramExit.h"

#include "platform/api/Window.h"

namespace plat {

void EndProgram(int exitCode) {
    throw wm::ProgramExit{exitCode};
}

} // namespace plat

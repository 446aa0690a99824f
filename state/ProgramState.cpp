/*
 * Holds the shared program record and resets it together with the common state.
 */
#include "state/ProgramState.h"

#include "common/CommonState.h"

namespace tjr {

ProgramState program;

void ResetProgramState() {
    program = ProgramState{};
    ResetCommonState();
}

} // namespace tjr

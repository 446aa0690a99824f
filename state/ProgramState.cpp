/*
 * Owns the program record; a reset replaces it whole, then resets the account data and common
 * state too.
 */
#include "state/ProgramState.h"

#include "common/CommonState.h"
#include "state/AccountData.h"

namespace tjr {

ProgramState program;

void ResetProgramState() {
    program = ProgramState{};
    ResetAccountData();
    ResetCommonState();
}

} // namespace tjr

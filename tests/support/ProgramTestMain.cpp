// Tests of the program's screens begin from the program's reset state.
#include "state/ProgramState.h"
#include "tests/support/ResetBeforeEachTest.h"

int main(int argc, char** argv) {
    return tjr::RunTestsFromResetState<tjr::ResetProgramState>(argc, argv);
}

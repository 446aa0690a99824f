// Tests of the store and the common services begin from their reset state.
#include "common/CommonState.h"
#include "tests/support/ResetBeforeEachTest.h"

int main(int argc, char** argv) {
    return tjr::RunTestsFromResetState<tjr::ResetCommonState>(argc, argv);
}

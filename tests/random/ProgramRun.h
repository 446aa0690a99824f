// One run of Tallyjar in this process, on the headless platform, driven by the random user and checked
// after every step (tests/random/StepChecks.h). A failure prints its seed and the UI script that
// replays the run, and keeps that script with the data file the run started from.
#pragma once

#include "platform/system/Date.h"

#include <cstdint>
#include <string>

namespace tjr::random {

struct RunPlan {
    std::uint64_t seed = 0; // the random run's, for the messages
    int run = 1;            // counted from 1 within the random run
    std::uint64_t actionSeed = 0;
    plat::sys::Date today;
    int steps = 0;      // random actions before the run is ended
    std::string folder; // the data folder, the current one; the platform's home is its "home"
};

// Runs the program once on the data folder; true when every check held. A failed check ends the
// process with 1 once it has been reported.
bool RunProgramOnce(const RunPlan& plan);

} // namespace tjr::random

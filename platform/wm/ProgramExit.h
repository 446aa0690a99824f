// How a program ends from anywhere: EndProgram throws this, and the platform's entry point catches it
// after the program's own objects have been cleaned up on the way out.
#pragma once

namespace plat::wm {

struct ProgramExit {
    int code = 0;
};

} // namespace plat::wm

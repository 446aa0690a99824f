// Ends the program in order once the host asks (sys::EndRequested), one step each time the program is
// idle: the topmost of the program's open dialogs and message boxes gets command 2, as its Cancel
// would, until none is open; then the main window gets the close the user's would give it, and the
// program ends as it does then (saving what it saves).
#pragma once

namespace plat::wm {

class Session;

class Ending {
public:
    // Takes the next step; false when none is left (no main window, or a program that will not end).
    bool step(Session& session);

private:
    int steps_ = 0;
};

} // namespace plat::wm

// The host's request to end the session: SIGTERM, SIGHUP or SIGINT (the desktop session ends, the
// terminal closes, Ctrl+C), or the display connection lost. The window manager then ends the program in
// order, as closing its window does; a second signal while that runs ends the process at once (exit code
// 128 + the signal), which leaves every file whole, as saves replace files in one atomic rename.
#pragma once

namespace plat::sys {

// Catches the three signals from now until the process exits. The handlers are never given back: a
// signal that comes after the program has ended, while the process exits, would otherwise end it with
// 128 + the signal in place of the program's own exit code. A second call changes nothing.
void CatchEndSignals();

// Whether the session is to end; safe from any thread.
bool EndRequested();

// Asks for the end without a signal, from the thread that then runs the ending itself (the display is
// gone): nothing is woken, since a front end's wake would go through the lost display.
void RequestEnd();

// Readable once the end is requested, for a front end that must wake from its wait; -1 before
// CatchEndSignals.
int EndWakeDescriptor();

// Forgets a request: for tests that end several sessions in one process.
void ForgetEndRequest();

} // namespace plat::sys

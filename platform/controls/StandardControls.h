// Registers the window classes of the standard controls (Button, Static, Edit and the others) with
// the current session. The session calls it once when it starts.
#pragma once

namespace plat::controls {

void RegisterStandardControls();

} // namespace plat::controls

// The state that the common services keep for the whole run: the data file's saves, the current
// window, the help hook and the prepared message.
#pragma once

namespace tjr {

// Puts it all back as it is before start-up.
void ResetCommonState();

} // namespace tjr

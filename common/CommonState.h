// The state that the store and the common services keep for the whole run: the account data, the
// data file's saves, the current window, the help hook and the prepared message.
#pragma once

namespace tjr {

// Puts it all back as it is before start-up.
void ResetCommonState();

} // namespace tjr

// What the current user may do, from the program's state and the current account's permissions.
#pragma once

namespace tjr {

// True when the account may be changed: the child may update it, or the supervisor is in.
bool MayUpdate();

} // namespace tjr

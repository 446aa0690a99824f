// A change the user confirmed goes to the data file at once, so that a crash, a kill or a power cut
// loses none of it.
#pragma once

namespace tjr {

// Saves the data as the end of the run would leave it now: the slots with the working copy in the
// current account's slot while its register is open. The program's state is left as it is.
void SaveConfirmedChange();

} // namespace tjr

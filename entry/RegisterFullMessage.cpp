#include "entry/RegisterFullMessage.h"

#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"

#include <string>

namespace tjr {

// The data file accepts no opening balance beyond 99,999.99 either way, so a fold that would pass it
// is refused rather than leaving a register that cannot be saved and loaded again.
void ShowRegisterFull(std::string_view accountName) {
    PrepareMessage("Error", "The register of " + std::string(accountName) +
                                " is full and its oldest entry cannot be folded into the opening balance. "
                                "Delete some old entries.");
    ShowError(kPreparedMessage);
}

} // namespace tjr

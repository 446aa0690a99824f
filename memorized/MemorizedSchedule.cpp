#include "memorized/MemorizedSchedule.h"

namespace tjr {

void InsertDueMemorized() {
    // FIXME: scheduled insertion arrives with the memorized transactions; nothing falls due before it.
}

} // namespace tjr

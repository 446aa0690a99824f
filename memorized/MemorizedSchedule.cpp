#include "memorized/MemorizedSchedule.h"

namespace tjr {

int memorizedSelection = 1;

void InsertDueMemorized() {
    // FIXME: scheduled insertion arrives with the memorized transactions; nothing falls due before it.
}

} // namespace tjr

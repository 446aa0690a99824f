/*
 * Confirms with the user, takes the selected goal out of the working copy, saves, then corrects
 * the selection.
 */
#include "goals/GoalDeletion.h"

#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "goals/GoalOrder.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "values/TrimSpaces.h"

#include <string>

namespace tjr {

bool DeleteGoal() {
    const Description& description = workingCopy.goal(program.goalSelection).description;
    PrepareMessage("Delete", "Delete " + std::string(TrimSpaces(description.padded())) + "?");
    if (!AskOkCancel(kPreparedMessage)) return false;
    RemoveGoal(workingCopy, program.goalSelection);
    SaveConfirmedChange();
    // Deleting slot 3 of 3 leaves a count of 2, so the selection drops to 2; deleting the only
    // goal leaves 0.
    if (workingCopy.goalCount < program.goalSelection) --program.goalSelection;
    return true;
}

} // namespace tjr

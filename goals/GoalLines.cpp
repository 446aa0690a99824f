/*
 * Joins a goal's fixed-width texts into one list line.
 */
#include "goals/GoalLines.h"

#include "state/DateInEffect.h"
#include "values/AmountText.h"
#include "values/DateText.h"

namespace tjr {

std::string GoalLine(const GoalEntry& goal) {
    // The pieces, 25 + 1 + 9 + 10 characters, must total the 45 of kGoalsList's lineLength.
    std::string line = goal.description.padded();
    line += ' ';
    line += FormatDate(goal.date.month, goal.date.day, goal.date.year);
    line += FormatAmount(goal.amount);
    return line;
}

} // namespace tjr

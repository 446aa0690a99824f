/*
 * Keeps an account's 1-based goal slots in date order by shifting entries. A store takes the
 * edited goal out first, then chooses a slot among those left and opens a gap there. The
 * description check stands apart: storing doesn't call it.
 */
#include "goals/GoalOrder.h"

#include "values/Dates.h"

#include <algorithm>
#include <string>

namespace tjr {

namespace {

char UpperAtoZ(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string UpperCased(const Description& description) {
    std::string text = description.padded();
    std::transform(text.begin(), text.end(), text.begin(), UpperAtoZ);
    return text;
}

// 1 + the number of the account's goals dated on or before `date`.
int SlotForDate(const AccountRecord& account, const ShortDate& date) {
    const DateNumber wanted = ToDateNumber(date);
    int slot = 1;
    for (int g = 1; g <= account.goalCount; ++g) {
        if (ToDateNumber(account.goal(g).date) <= wanted) ++slot;
    }
    return slot;
}

void InsertGoal(AccountRecord& account, const GoalEntry& goal, int slot) {
    // Runs from the top down, so that each goal is copied before its slot is overwritten.
    for (int g = account.goalCount; g >= slot; --g)
        account.goal(g + 1) = account.goal(g);
    account.goal(slot) = goal;
    ++account.goalCount;
}

} // namespace

bool GoalDescriptionTaken(const AccountRecord& account, const Description& description, int editedSlot) {
    const std::string wanted = UpperCased(description);
    for (int g = 1; g <= account.goalCount; ++g) {
        if (g != editedSlot && UpperCased(account.goal(g).description) == wanted) return true;
    }
    return false;
}

void RemoveGoal(AccountRecord& account, int slot) {
    for (int g = slot; g < account.goalCount; ++g)
        account.goal(g) = account.goal(g + 1);
    --account.goalCount;
}

int StoreGoal(AccountRecord& account, const GoalEntry& goal, int editedSlot) {
    bool keepsSlot = false;
    if (editedSlot != 0) {
        // Read before the removal, which changes what this slot holds.
        keepsSlot = account.goal(editedSlot).date == goal.date;
        RemoveGoal(account, editedSlot);
    }
    // Moving the first of dates 3, 5, 9 to 6 leaves 5, 9 and gives slot 2.
    const int slot = keepsSlot ? editedSlot : SlotForDate(account, goal.date);
    InsertGoal(account, goal, slot);
    return slot;
}

} // namespace tjr

// The memorized editor (MEMORIZED_ADD): a new memorized deposit, a new memorized withdrawal or the edit
// of the memorized list's selected transaction, as the program's entryDialogMode says. It sets the
// description, the amount, Auto Insert On or Off, the next date and the repeat frequency.
#pragma once

namespace tjr {

enum class EditorResult {
    Cancelled,
    Stored,
    // Stored with a schedule due on or before today, after the user agreed that the due occurrences
    // go into the register at once.
    InsertNow,
};

// Runs the editor over the current window (the memorized list). OK stores the transaction in its place
// in the list and selects it (memorizedSelection); when the result is InsertNow, the due occurrences
// are inserted into the register, which is stored and repainted before this returns.
EditorResult EditMemorized();

} // namespace tjr

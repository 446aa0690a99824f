// The list dialog of the register's lists, the memorized transactions and the goals: one line per
// entry of the working copy in the fixed-pitch font under a header that names its columns, Add buttons
// that open the list's editor on a new entry, Edit and Delete for the selected line, and buttons that
// open a dialog of their own. A user who may not change the account sees the list without the buttons
// that change it.
//
// The dialog is written once; each list says in a ListKind what a line is and which buttons it has.
// The list's own selection in the program's state is the selected line when the dialog opens, and is
// taken from the list box before every action and on closing.
#pragma once

#include "platform/api/Dialog.h"

#include <span>
#include <string>

namespace tjr {

// The controls every list's template has, by their ids there.
struct ListControls {
    int header;
    int list;
    int edit;
    int remove;
    int exit;
};

// An Add button: the editor runs with entryDialogMode `mode` (kNewDeposit or kNewWithdrawal).
struct ListAddButton {
    int id;
    int mode;
};

// A button that opens a dialog of its own and changes nothing in the list, so that it stays for a user
// who may only view.
struct ListOpenButton {
    int id;
    void (*open)();
};

struct ListKind {
    plat::DialogTemplate (*dialogTemplate)();
    int helpTopic;
    ListControls controls;
    std::span<const ListAddButton> addButtons;
    std::span<const ListOpenButton> openButtons;
    // The length of the longest line; the list box is one cell wider, beside its scroll bar.
    int lineLength;
    // The number of lines at which the Add buttons are disabled.
    int maxLines;
    // The program's 1-based selection of this list, 0 for none.
    int* selection;
    int (*lineCount)();
    // The text of line `slot` (1-based).
    std::string (*line)(int slot);
    // The list's filling, FillList on this kind, by the name the list gives it.
    void (*fill)();
    // The list's editor, run over the list in the entryDialogMode set before it.
    void (*edit)();
    // Asks and deletes the entry at the selection.
    void (*remove)();
};

// Runs the list modally over the main window.
void ShowList(const ListKind& kind);

// Rebuilds the lines of the current dialog's list from the working copy, selects the line of the
// list's selection, and disables Edit and Delete for an empty list, the Add buttons for a full one.
void FillList(const ListKind& kind);

} // namespace tjr

/*
 * Runs a modal list of accounts and applies each command to the line selected in it. HandleCommand
 * first puts the selected line's slot number into program.selectedAccount, which the rename,
 * colour, delete and move steps then work on. The list mirrors the slot order of the data image,
 * so after a rename, a delete or a move it is filled again and its selection set anew. Deleting
 * and moving change the image first, then save it, then repaint.
 */
#include "admin/AccountAdminDialog.h"

#include "admin/AccountColorsDialog.h"
#include "admin/AccountSlots.h"
#include "admin/CreateAccountDialog.h"
#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "common/ProgramDialog.h"
#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/ListBox.h"
#include "platform/api/Window.h"
#include "resources/AdminDialogs.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "supervisor/Supervisor.h"
#include "values/TrimSpaces.h"

#include <string>

namespace tjr {

namespace {

using namespace accountadmin;

constexpr int kAdminHelpTopic = 23;

int AccountCount() {
    return dataImage.header.accountCount;
}

void SelectLineOf(plat::Wnd dialog, int account) {
    plat::ListSetCurSel(dialog, kList, account - 1);
}

// The account of the selected line; 0 when no line is selected.
int SelectedLineAccount(plat::Wnd dialog) {
    int line = plat::ListGetCurSel(dialog, kList);
    return line < 0 ? 0 : line + 1;
}

// The main menu screen behind the dialog shows the balances in the accounts' new order at once; its
// buttons are made again when the dialog closes.
void RepaintBalancesBehind() {
    plat::InvalidateRect(program.mainWindow, nullptr, true);
}

void EndAdmin(plat::Wnd dialog) {
    plat::EndDialog(dialog, plat::dialogid::Ok);
}

void EditName(plat::Wnd dialog) {
    ShowRenameAccount();
    // Filling empties the list and with it the selection, so the account's line has to be selected
    // again, after a cancelled rename too.
    FillAccountList(dialog);
    SelectLineOf(dialog, program.selectedAccount);
}

void AskAndDelete(plat::Wnd dialog) {
    std::string name(TrimSpaces(dataImage.account(program.selectedAccount).name.view()));
    PrepareMessage("Delete Account", "Delete " + name + "?");
    if (!AskOkCancel(kPreparedMessage)) return;
    DeleteAccount(dataImage, program.selectedAccount);
    SaveConfirmedChange();
    RepaintBalancesBehind();
    // The account after the deleted one moves into its slot and becomes the selected one. Only
    // when the last slot was deleted does the number step back: of 4 accounts, deleting 4 selects
    // 3, while deleting 2 keeps 2.
    if (program.selectedAccount > AccountCount()) --program.selectedAccount;
    // Deleting the only account leaves selectedAccount at 0 and no line to select, so the dialog
    // closes.
    if (AccountCount() == 0) {
        EndAdmin(dialog);
        return;
    }
    FillAccountList(dialog);
    SelectLineOf(dialog, program.selectedAccount);
}

// Swaps the selected account with its neighbour `step` slots away; a beep when there is none.
void Move(plat::Wnd dialog, int step) {
    int target = program.selectedAccount + step;
    if (target < 1 || target > AccountCount()) {
        plat::Beep();
        return;
    }
    SwapAccounts(dataImage, program.selectedAccount, target);
    SaveConfirmedChange();
    RepaintBalancesBehind();
    FillAccountList(dialog);
    // The selection follows the moved account, so pressing the same button again carries it one
    // slot further.
    SelectLineOf(dialog, target);
}

void HandleCommand(plat::Wnd dialog, int command, int notification) {
    // Both buttons just close: each change was saved when it was made, and Cancel takes nothing
    // back.
    if (command == plat::dialogid::Ok || command == plat::dialogid::Cancel) {
        EndAdmin(dialog);
        return;
    }
    if (command == kList) {
        if (notification != plat::notify::DoubleClicked) return;
        // A double click on a line acts as the rename button; the list's other notifications end
        // above.
        command = kEditName;
    }
    int account = SelectedLineAccount(dialog);
    if (account == 0) return;
    switch (command) {
    case kEditName:
        program.selectedAccount = account;
        EditName(dialog);
        break;
    case kColors:
        program.selectedAccount = account;
        ShowAccountColors();
        break;
    case kDelete:
        program.selectedAccount = account;
        AskAndDelete(dialog);
        break;
    case kMoveUp:
    case kMoveDown:
        program.selectedAccount = account;
        Move(dialog, command == kMoveUp ? -1 : 1);
        break;
    }
}

bool AccountAdminProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
    switch (id) {
    case plat::msg::InitDialog:
        FillAccountList(dialog);
        SelectLineOf(dialog, 1);
        return false;
    case plat::msg::Command:
        HandleCommand(dialog, int(plat::LowWord(p1)), int(plat::HighWord(p1)));
        return true;
    default:
        return false;
    }
}

} // namespace

void FillAccountList(plat::Wnd dialog) {
    plat::ListResetContent(dialog, kList);
    for (int i = 1; i <= AccountCount(); ++i)
        plat::ListAddString(dialog, kList, dataImage.account(i).name.view());
}

void ShowAccountAdmin() {
    RunProgramDialog(AccountAdminTemplate(), program.mainWindow, kAdminHelpTopic, AccountAdminProc);
    RefreshMainMenu();
}

} // namespace tjr

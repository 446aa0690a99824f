/*
 * Runs one dialog template in two forms, creating an account or renaming one, told apart by the
 * NameForm passed in. NameDialogProc prepares the form on opening and on OK calls CreateAccount or
 * RenameAccount, which check the fields before they change the data image. A refused entry leaves
 * the dialog open with the field at fault selected. Both forms save the image at once.
 */
#include "admin/CreateAccountDialog.h"

#include "admin/AccountAdminDialog.h"
#include "admin/AccountNames.h"
#include "admin/AccountSlots.h"
#include "admin/DialogFields.h"
#include "common/AmountField.h"
#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/MessageBoxes.h"
#include "common/ProgramDialog.h"
#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "resources/AdminDialogs.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "store/Limits.h"
#include "supervisor/Supervisor.h"
#include "values/AmountText.h"

#include <string>

namespace tjr {

namespace {

using namespace createaccount;

constexpr int kCreateHelpTopic = 22;
constexpr int kRenameHelpTopic = 24;
constexpr int kNameTakenError = 11;
// The balance field is read as far as 9 characters, enough for "-99999.99".
constexpr std::size_t kBalanceFieldLength = 9;

// Which form of the dialog runs, and for renaming, which account.
struct NameForm {
    // The defaults describe the creating form; the account number counts only when renaming is
    // set.
    bool renaming = false;
    int account = 0;
};

// The fields take no more characters than are read: typing beyond beeps.
void LimitFields(plat::Wnd dialog) {
    plat::SendControlMessage(dialog, kNameField, plat::editmsg::LimitText, kAccountNameLength);
    plat::SendControlMessage(dialog, kBalanceField, plat::editmsg::LimitText, kBalanceFieldLength);
}

void OpenCreating(plat::Wnd dialog) {
    FitControlToText(kNameField, FitAlignment::LeftKept, kAccountNameLength, 1);
    FitControlToText(kBalanceField, FitAlignment::LeftKept, 8, 1);
    LimitFields(dialog);
}

void OpenRenaming(plat::Wnd dialog, int account) {
    plat::SetWindowText(dialog, "Edit Account Name");
    // Both forms share the template, so the balance controls are hidden here, and RenameAccount
    // does not read them.
    plat::ShowWindow(plat::GetControl(dialog, kBalanceLabel), plat::Show::Hide);
    plat::ShowWindow(plat::GetControl(dialog, kBalanceField), plat::Show::Hide);
    FitControlToText(kNameField, FitAlignment::LeftKept, kAccountNameLength, 1);
    LimitFields(dialog);
    plat::SetControlText(dialog, kNameField, dataImage.account(account).name.view());
    // The old name is shown selected, so typing replaces it and a cursor key keeps it for editing.
    FocusAndSelect(dialog, kNameField);
}

// The typed name, or nothing after the message that rejects it (with the name selected for retyping).
// A name is taken when another account has it without regard to the case of a..z.
bool ReadNewName(plat::Wnd dialog, int skippedAccount, std::string& name) {
    name = ReadField(dialog, kNameField, kAccountNameLength);
    // When creating, 0 is passed, which skips no account because slots start at 1. When renaming,
    // the account's own slot is skipped, so "Anna" can become "ANNA" or stay as it is.
    if (AccountNamed(dataImage, name, skippedAccount) != 0) {
        ShowError(kNameTakenError);
        FocusAndSelect(dialog, kNameField);
        return false;
    }
    if (IsBlankField(name.c_str())) {
        FocusAndSelect(dialog, kNameField);
        return false;
    }
    return true;
}

bool CreateAccount(plat::Wnd dialog) {
    std::string name;
    // The name is checked before the balance, and both before AppendAccount, so a refused entry
    // leaves the data image untouched.
    if (!ReadNewName(dialog, 0, name)) return false;
    std::string balanceText = ReadField(dialog, kBalanceField, kBalanceFieldLength);
    Amount startingBalance = 0;
    if (!ParseAmount(balanceText.c_str(), true, kLargestAmountUnits, startingBalance)) {
        FocusAndSelect(dialog, kBalanceField);
        return false;
    }
    // The number of accounts is not checked here, although AppendAccount needs a free slot: this
    // dialog may be opened only while there are fewer than six accounts.
    AppendAccount(dataImage, name, startingBalance, program.today);
    SaveConfirmedChange();
    RefreshMainMenu();
    return true;
}

bool RenameAccount(plat::Wnd dialog, int account) {
    std::string name;
    if (!ReadNewName(dialog, account, name)) return false;
    // Only the name is replaced in the slot; the password, colours and balances of the account
    // stay.
    dataImage.account(account).name.assign(name);
    SaveConfirmedChange();
    return true;
}

bool NameDialogProc(const NameForm& form, plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1) {
    switch (id) {
    case plat::msg::InitDialog:
        if (form.renaming) {
            OpenRenaming(dialog, form.account);
        } else {
            OpenCreating(dialog);
        }
        return false;
    case plat::msg::Command:
        break;
    default:
        return false;
    }
    int command = int(plat::LowWord(p1));
    // Other commands, such as the notifications the edit fields send while the user types, are
    // left unhandled.
    if (command != plat::dialogid::Ok && command != plat::dialogid::Cancel) return false;
    if (command == plat::dialogid::Ok) {
        bool done = form.renaming ? RenameAccount(dialog, form.account) : CreateAccount(dialog);
        // A refused entry returns before EndDialog, so the user can correct it. Cancel does not
        // come through here and closes without reading the fields.
        if (!done) return true;
    }
    plat::EndDialog(dialog, command);
    return true;
}

DialogResult RunNameDialog(const NameForm& form, plat::Wnd owner) {
    // The form is captured by reference, which holds because the call returns only with the
    // dialog's result: the temporary passed by the callers lives until then.
    return RunOkCancelDialog(CreateAccountTemplate(), owner,
                             form.renaming ? kRenameHelpTopic : kCreateHelpTopic,
                             [&form](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
                                 return NameDialogProc(form, dialog, id, p1);
                             });
}

} // namespace

bool ShowCreateAccount() {
    // The dialog ends with the OK code only after CreateAccount returned true, so Ok means that an
    // account was appended.
    return RunNameDialog(NameForm{}, program.mainWindow) == DialogResult::Ok;
}

void ShowRenameAccount() {
    // The result is not needed: the administration list is filled again after OK and Cancel alike.
    RunNameDialog(NameForm{true, program.selectedAccount}, CurrentWindow());
}

} // namespace tjr

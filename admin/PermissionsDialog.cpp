/*
 * Shows the supervisor password and a row for each account, and writes them back together on OK.
 * Open copies the permission bytes into PermissionMarks, FlipMark changes only those marks, and
 * StorePermissions carries them to the data image, while typed passwords wait in their fields. The
 * supervisor password is settled first, because child passwords depend on it and it decides
 * whether supervisor mode is on. The rows follow, and one save ends the work.
 */
#include "admin/PermissionsDialog.h"

#include "admin/DialogFields.h"
#include "common/DialogPlumbing.h"
#include "common/MessageBoxes.h"
#include "common/ProgramDialog.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "resources/AdminDialogs.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "store/Limits.h"
#include "supervisor/Supervisor.h"
#include "values/TrimSpaces.h"

#include <array>
#include <string>

namespace tjr {

namespace {

using namespace permissions;

constexpr int kPermissionsHelpTopic = 26;
constexpr int kSupervisorPasswordRequired = 18;

// The marks of the two check boxes of each account row (index 1..6), kept while the dialog is open.
struct PermissionMarks {
    // Entry 0 of both arrays stays unused, so that an account number serves as the index directly.
    std::array<bool, kMaxAccounts + 1> supervisorOnlyChecked{};
    std::array<bool, kMaxAccounts + 1> hideBalanceChecked{};
};

int AccountCount() {
    return dataImage.header.accountCount;
}

void SetMark(int id, bool checked) {
    if (checked) {
        CheckControl(id);
    } else {
        UncheckControl(id);
    }
}

// A password field sized for four characters and showing the stored password without its spaces.
void ShowPassword(plat::Wnd dialog, int id, std::string_view password) {
    FitControlToText(id, FitAlignment::LeftKept, kPasswordLength, 1);
    plat::SetControlText(dialog, id, TrimSpaces(password));
}

void HideRow(plat::Wnd dialog, int account) {
    for (int id :
         {NameLabel(account), PasswordField(account), SupervisorOnlyBox(account), HideBalanceBox(account)})
        plat::ShowWindow(plat::GetControl(dialog, id), plat::Show::Hide);
}

void Open(plat::Wnd dialog, PermissionMarks& marks) {
    ShowPassword(dialog, kSupervisorField, dataImage.header.supervisorPassword.view());
    for (int i = 1; i <= AccountCount(); ++i) {
        const AccountRecord& account = dataImage.account(i);
        plat::SetControlText(dialog, NameLabel(i), account.name.view());
        ShowPassword(dialog, PasswordField(i), account.password.view());
        // The box states the opposite of the stored byte: childMayUpdate 0 shows as checked.
        // StorePermissions turns it round again, so the two places must change together.
        marks.supervisorOnlyChecked[i] = account.childMayUpdate == 0;
        SetMark(SupervisorOnlyBox(i), marks.supervisorOnlyChecked[i]);
        marks.hideBalanceChecked[i] = account.hideBalance != 0;
        SetMark(HideBalanceBox(i), marks.hideBalanceChecked[i]);
    }
    // The dialog has a row for each possible slot: with 4 accounts, rows 5 and 6 are hidden.
    for (int i = AccountCount() + 1; i <= kMaxAccounts; ++i)
        HideRow(dialog, i);
}

// Flips the mark of a row's check box; false when `command` is none of the shown rows' boxes.
bool FlipMark(int command, PermissionMarks& marks) {
    for (int i = 1; i <= AccountCount(); ++i) {
        bool* mark = command == SupervisorOnlyBox(i) ? &marks.supervisorOnlyChecked[i]
                     : command == HideBalanceBox(i)  ? &marks.hideBalanceChecked[i]
                                                     : nullptr;
        if (!mark) continue;
        *mark = !*mark;
        // The value in marks is the one that counts and the box only displays it; StorePermissions
        // does not ask the boxes.
        SetMark(command, *mark);
        return true;
    }
    return false;
}

std::string PasswordText(plat::Wnd dialog, int id) {
    return ReadField(dialog, id, kPasswordLength);
}

// A child's password needs a supervisor password; a supervisor field of spaces counts as empty.
bool ChildPasswordsAllowed(plat::Wnd dialog) {
    // Any supervisor password allows every combination of child passwords. Without one, a single
    // child field holding more than spaces is enough to refuse.
    if (!TrimSpaces(PasswordText(dialog, kSupervisorField)).empty()) return true;
    for (int i = 1; i <= AccountCount(); ++i) {
        if (!TrimSpaces(PasswordText(dialog, PasswordField(i))).empty()) return false;
    }
    return true;
}

// Takes the new supervisor password: a blank one at once, another one only when it is typed again in
// PASSWORD_CONFIRM. False when that confirmation was cancelled.
bool TakeSupervisorPassword(plat::Wnd dialog) {
    // The text is normalized first because it is compared with the stored password and with
    // kNoPassword. It is kept in the program state since ConfirmSupervisorPassword is called
    // without arguments.
    program.pendingSupervisorPassword = NormalizePassword(PasswordText(dialog, kSupervisorField));
    // An unchanged password needs no confirmation, so the other settings can be changed without
    // typing it again.
    if (program.pendingSupervisorPassword == dataImage.header.supervisorPassword.view()) return true;
    if (program.pendingSupervisorPassword == kNoPassword) {
        dataImage.header.supervisorPassword.assign(kNoPassword);
        return true;
    }
    // Nothing is assigned on this path, yet StorePermissions reads the password from the header
    // next, so a confirmed password has to be there when this returns true.
    return ConfirmSupervisorPassword();
}

bool StorePermissions(plat::Wnd dialog, const PermissionMarks& marks) {
    // This test comes before anything is written, so a refusal leaves the data image as it was.
    if (!ChildPasswordsAllowed(dialog)) {
        ShowError(kSupervisorPasswordRequired);
        FocusAndSelect(dialog, kSupervisorField);
        return false;
    }
    // When the confirmation is cancelled, the child passwords and permissions are not written
    // either, and the dialog stays open with the supervisor field selected.
    if (!TakeSupervisorPassword(dialog)) {
        FocusAndSelect(dialog, kSupervisorField);
        return false;
    }
    // The mode follows the password now in the header, so this must come after
    // TakeSupervisorPassword: setting a password leaves the user in supervisor mode, clearing it
    // ends the mode.
    program.supervisorMode = dataImage.header.supervisorPassword.view() != kNoPassword;
    for (int i = 1; i <= AccountCount(); ++i)
        dataImage.account(i).password.assign(NormalizePassword(PasswordText(dialog, PasswordField(i))));
    for (int i = 1; i <= AccountCount(); ++i)
        dataImage.account(i).childMayUpdate = marks.supervisorOnlyChecked[i] ? 0 : 1;
    for (int i = 1; i <= AccountCount(); ++i)
        dataImage.account(i).hideBalance = marks.hideBalanceChecked[i] ? 1 : 0;
    // The image is saved once, after all rows are written, so the three loops reach the file
    // together.
    SaveConfirmedChange();
    return true;
}

bool PermissionsProc(PermissionMarks& marks, plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1) {
    switch (id) {
    case plat::msg::InitDialog:
        Open(dialog, marks);
        return false;
    case plat::msg::Command:
        break;
    default:
        return false;
    }
    int command = int(plat::LowWord(p1));
    // The check boxes are tried first; OK and Cancel match no box and go on to the tests below.
    if (FlipMark(command, marks)) return true;
    if (command != plat::dialogid::Ok && command != plat::dialogid::Cancel) return false;
    // Cancel skips StorePermissions, so flipped marks and typed passwords are dropped with the
    // dialog.
    if (command == plat::dialogid::Ok && !StorePermissions(dialog, marks)) return true;
    plat::EndDialog(dialog, command);
    return true;
}

} // namespace

void ShowPermissions() {
    PermissionMarks marks;
    RunProgramDialog(PermissionsTemplate(), program.mainWindow, kPermissionsHelpTopic,
                     [&marks](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
                         return PermissionsProc(marks, dialog, id, p1);
                     });
    RefreshMainMenu();
    plat::InvalidateRect(program.mainWindow, nullptr, true);
    // UpdateWindow has the invalidated window painted now instead of when the message loop next
    // gets to it.
    plat::UpdateWindow(program.mainWindow);
}

} // namespace tjr

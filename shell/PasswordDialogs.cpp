// The PASSWORD prompt and the PASSWORD_CONFIRM dialog.
#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/MessageBoxes.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "resources/ShellDialogs.h"
#include "shell/ProgramState.h"
#include "shell/Supervisor.h"
#include "store/AccountData.h"

namespace tjr {

namespace {

constexpr int kPasswordHelpTopic = 21;

// Prompt inputs, set before the PASSWORD dialog runs.
std::string promptName;
// Held as copies, so the comparison does not depend on the stored record, which BlankAllPasswords
// may change meanwhile.
std::string expectedPassword;

// Changes the data image only; the file follows when the data is next saved.
void BlankAllPasswords() {
    dataImage.header.supervisorPassword.assign(kNoPassword);
    for (int i = 1; i <= dataImage.header.accountCount; ++i)
        dataImage.account(i).password.assign(kNoPassword);
}

void ClearAndFocusField(plat::Wnd dialog) {
    plat::SetControlText(dialog, kPasswordFieldId, "");
    plat::SetFocus(plat::GetControl(dialog, kPasswordFieldId));
}

void SizePasswordField() {
    FitControlToText(kPasswordFieldId, FitAlignment::LeftKept, 4, 1);
}

// Ends with result 1 for an accepted entry and 2 for Cancel; a wrong entry shows an error and
// keeps the dialog open for another try.
bool PasswordProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
    SetCurrentWindow(dialog);
    switch (id) {
    case plat::msg::InitDialog:
        // Each path that ends the dialog removes this hook again; a new exit path has to do the
        // same.
        InstallHelpHook();
        CentreDialog();
        SizePasswordField();
        plat::SetControlText(dialog, kPromptTextId, promptName);
        return false;
    case HelpRequestMessage:
        ShowHelpTopic(kPasswordHelpTopic);
        return true;
    case plat::msg::Command:
        break;
    default:
        return false;
    }
    int command = int(plat::LowWord(p1));
    if (command == 2) {
        RemoveHelpHook();
        plat::EndDialog(dialog, 2);
        return true;
    }
    if (command != 1) return false;
    // Only the entry is normalized here, so the expected password must already be in that form, as
    // ConfirmProc stores it.
    std::string entry = NormalizePassword(plat::GetControlText(dialog, kPasswordFieldId));
    std::string resetCode = MasterResetCode();
    // An empty reset code matches nothing; without this test an empty entry would be taken for it.
    bool isResetCode = !resetCode.empty() && entry == resetCode;
    if (isResetCode) BlankAllPasswords();
    if (entry == expectedPassword || isResetCode) {
        RemoveHelpHook();
        plat::EndDialog(dialog, 1);
    } else {
        ShowError(10);
        ClearAndFocusField(dialog);
    }
    return true;
}

// Writes the new supervisor password only when the second entry equals the pending one, so Cancel
// or a mismatch leaves the old one in force. No help hook is installed, so none is removed.
bool ConfirmProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
    SetCurrentWindow(dialog);
    if (id == plat::msg::InitDialog) {
        CentreDialog();
        SizePasswordField();
        return false;
    }
    if (id != plat::msg::Command) return false;
    int command = int(plat::LowWord(p1));
    if (command == 2) {
        plat::EndDialog(dialog, 2);
        return true;
    }
    if (command != 1) return false;
    std::string entry = NormalizePassword(plat::GetControlText(dialog, kPasswordFieldId));
    if (entry == pendingSupervisorPassword) {
        dataImage.header.supervisorPassword.assign(entry);
        plat::EndDialog(dialog, 1);
    } else {
        ShowError(23);
        ClearAndFocusField(dialog);
    }
    return true;
}

} // namespace

bool AskPassword(std::string_view name, std::string_view expected) {
    // Both inputs must be set before DialogBox, which returns only after the dialog has ended. The
    // name is cut to 30 characters.
    promptName = std::string(name.substr(0, 30));
    expectedPassword = std::string(expected);
    // The dialog procedure makes its own window current, so the caller's is remembered and put
    // back afterwards.
    plat::Wnd caller = CurrentWindow();
    int result = plat::DialogBox(PasswordTemplate(), mainWindow, PasswordProc);
    SetCurrentWindow(caller);
    return result == 1;
}

// The caller must have put the new password in pendingSupervisorPassword first. The dialog belongs
// to the window that was current, where AskPassword always uses the main window.
bool ConfirmSupervisorPassword() {
    plat::Wnd caller = CurrentWindow();
    int result = plat::DialogBox(PasswordConfirmTemplate(), caller, ConfirmProc);
    SetCurrentWindow(caller);
    return result == 1;
}

} // namespace tjr

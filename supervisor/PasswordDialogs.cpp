// The PASSWORD prompt and the PASSWORD_CONFIRM dialog.
#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/MessageBoxes.h"
#include "common/ProgramDialog.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "resources/ShellDialogs.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "supervisor/Supervisor.h"

namespace tjr {

namespace {

constexpr int kPasswordHelpTopic = 21;
constexpr int kWrongPassword = 10;
constexpr int kConfirmationDiffers = 23;

// What the PASSWORD prompt shows and the password it accepts.
struct PasswordPrompt {
    std::string name;
    // Must already have the normalized form, four characters with a-z in upper case, or no typed
    // entry can equal it.
    std::string expectedPassword;
};

// Puts the no-password value into the supervisor password and those of accounts 1..accountCount,
// then saves; with a count of 3, slots 4 to 6 keep their bytes, as they are not in use.
void BlankAllPasswords() {
    dataImage.header.supervisorPassword.assign(kNoPassword);
    for (int i = 1; i <= dataImage.header.accountCount; ++i)
        dataImage.account(i).password.assign(kNoPassword);
    SaveConfirmedChange();
}

void ClearAndFocusField(plat::Wnd dialog) {
    plat::SetControlText(dialog, kPasswordFieldId, "");
    plat::SetFocus(plat::GetControl(dialog, kPasswordFieldId));
}

void SizePasswordField() {
    FitControlToText(kPasswordFieldId, FitAlignment::LeftKept, 4, 1);
}

// OK on the prompt: the expected password or the master reset code (which blanks every password) ends
// it; anything else is refused and typed again.
void CheckPassword(const PasswordPrompt& prompt, plat::Wnd dialog) {
    std::string entry = NormalizePassword(plat::GetControlText(dialog, kPasswordFieldId));
    std::string resetCode = MasterResetCode();
    // A missing or malformed setting gives an empty code, which turns the reset off; a typed entry
    // is never empty, because blanks pad it to four characters.
    bool isResetCode = !resetCode.empty() && entry == resetCode;
    if (isResetCode) BlankAllPasswords();
    if (entry == prompt.expectedPassword || isResetCode) {
        plat::EndDialog(dialog, plat::dialogid::Ok);
    } else {
        ShowError(kWrongPassword);
        ClearAndFocusField(dialog);
    }
}

// Returns true only for OK and Cancel, the two commands handled here; a refused password also
// counts as handled, though the dialog stays open.
bool PasswordProc(const PasswordPrompt& prompt, plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1) {
    if (id == plat::msg::InitDialog) {
        SizePasswordField();
        plat::SetControlText(dialog, kPromptTextId, prompt.name);
        return false;
    }
    if (id != plat::msg::Command) return false;
    int command = int(plat::LowWord(p1));
    if (command == plat::dialogid::Cancel) {
        plat::EndDialog(dialog, plat::dialogid::Cancel);
    } else if (command == plat::dialogid::Ok) {
        CheckPassword(prompt, dialog);
    } else {
        return false;
    }
    return true;
}

// Checks the second typing of a new supervisor password against program.pendingSupervisorPassword,
// which has to be set, in normalized form, before the dialog opens.
bool ConfirmProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
    if (id == plat::msg::InitDialog) {
        SizePasswordField();
        return false;
    }
    if (id != plat::msg::Command) return false;
    int command = int(plat::LowWord(p1));
    if (command == plat::dialogid::Cancel) {
        plat::EndDialog(dialog, plat::dialogid::Cancel);
        return true;
    }
    if (command != plat::dialogid::Ok) return false;
    std::string entry = NormalizePassword(plat::GetControlText(dialog, kPasswordFieldId));
    if (entry == program.pendingSupervisorPassword) {
        // Only a match reaches the header, so Cancel or a differing entry leaves its password as
        // it was; this changes the image in memory and does not save it.
        dataImage.header.supervisorPassword.assign(entry);
        plat::EndDialog(dialog, plat::dialogid::Ok);
    } else {
        ShowError(kConfirmationDiffers);
        ClearAndFocusField(dialog);
    }
    return true;
}

} // namespace

bool AskPassword(std::string_view name, std::string_view expected) {
    // Both strings are copied: `expected` can be a view of the header's password, which a reset
    // overwrites before CheckPassword compares the entry with it. The name is cut to 30
    // characters.
    PasswordPrompt prompt{std::string(name.substr(0, 30)), std::string(expected)};
    const DialogResult result =
        RunOkCancelDialog(PasswordTemplate(), program.mainWindow, kPasswordHelpTopic,
                          [&prompt](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
                              return PasswordProc(prompt, dialog, id, p1);
                          });
    return result == DialogResult::Ok;
}

bool ConfirmSupervisorPassword() {
    return RunOkCancelDialog(PasswordConfirmTemplate(), CurrentWindow(), kNoHelpTopic, ConfirmProc) ==
           DialogResult::Ok;
}

} // namespace tjr

#include "resources/ShellDialogs.h"

#include "common/DialogItems.h"

namespace tjr {

namespace {

// The icons of these dialogs share one control id.
constexpr int kIconId = 106;
// The password fields mask what is typed, and take no more than they show.
constexpr std::uint32_t kPasswordStyle = plat::editstyle::Password;

} // namespace

plat::DialogTemplate PasswordTemplate() {
    plat::DialogTemplate t = ModalDialogTemplate("PASSWORD", "Enter Password    ", {40, 40, 156, 82});
    t.items = {
        Icon("MOOSE1", kIconId, 8, 8),
        Icon("C_BANK", kIconId, 128, 8),
        CentredText("Administrator", kPromptTextId, {32, 12, 92, 10}),
        EditField(kPasswordFieldId, {62, 34, 32, 12}, kPasswordStyle),
        DefaultButton("OK", plat::dialogid::Ok, {24, 60, 48, 14}),
        PushButton("Cancel", plat::dialogid::Cancel, {84, 60, 48, 14}),
    };
    return t;
}

plat::DialogTemplate PasswordConfirmTemplate() {
    plat::DialogTemplate t =
        ModalDialogTemplate("PASSWORD_CONFIRM", "Confirm Supervisor Password Change", {40, 40, 219, 84});
    // The long Cancel button is as wide as its text, and the dialog as wide as the two buttons.
    t.items = {
        CentredText("Type the new Supervisor Password again to confirm the password change.", kPromptTextId,
                    {8, 6, 203, 20}),
        EditField(kPasswordFieldId, {93, 34, 32, 12}, kPasswordStyle),
        DefaultButton("OK", plat::dialogid::Ok, {8, 62, 44, 14}),
        PushButton("Cancel Supervisor Password Change", plat::dialogid::Cancel, {58, 62, 153, 14}),
    };
    return t;
}

plat::DialogTemplate AboutBoxTemplate() {
    plat::DialogTemplate t = ModalDialogTemplate("ABOUTBOX", "About ", {14, 29, 162, 109});
    t.items = {
        PushButton("OK", plat::dialogid::Ok, {62, 90, 38, 15}),
        CentredText("Tallyjar", 103, {42, 14, 77, 11}),
        CentredText("Version 1.0b", 109, {8, 35, 148, 12}),
        Icon("_TJRICON", kIconId, 17, 10),
        Icon("MOOSE1", kIconId, 131, 10),
    };
    return t;
}

} // namespace tjr

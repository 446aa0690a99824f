#include "resources/AdminDialogs.h"

#include "common/DialogItems.h"

namespace tjr {

namespace {

// Passwords are secrets: their fields show one mask character per character typed.
constexpr std::uint32_t kPasswordStyle = plat::editstyle::AutoHScroll | plat::editstyle::Password;

} // namespace

plat::DialogTemplate CreateAccountTemplate() {
    using namespace createaccount;
    plat::DialogTemplate t =
        ModalDialogTemplate("CREATE_ACCOUNT", "Create a New Bank Account", {40, 40, 176, 96});
    t.items = {
        Icon("C_BANK", kNoControlId, 8, 8),
        LeftText("Account Name", kNameLabel, {38, 8, 90, 10}),
        EditField(kNameField, {38, 20, 96, 12}),
        LeftText("Starting Balance", kBalanceLabel, {38, 40, 90, 10}),
        EditField(kBalanceField, {38, 52, 48, 12}),
        DefaultButton("OK", plat::dialogid::Ok, {30, 74, 48, 14}),
        PushButton("Cancel", plat::dialogid::Cancel, {98, 74, 48, 14}),
    };
    return t;
}

plat::DialogTemplate AccountAdminTemplate() {
    using namespace accountadmin;
    plat::DialogTemplate t =
        ModalDialogTemplate("ACCOUNT_ADMIN", "Bank Account Administration", {30, 30, 214, 118});
    t.items = {
        ListBox(kList, {8, 8, 100, 102}),
        PushButton("Edit Account Name...", kEditName, {116, 8, 90, 14}),
        PushButton("Account Colors...", kColors, {116, 26, 90, 14}),
        PushButton("Move Up in List", kMoveUp, {116, 44, 90, 14}),
        PushButton("Move Down in List", kMoveDown, {116, 62, 90, 14}),
        PushButton("Delete Account...", kDelete, {116, 80, 90, 14}),
        DefaultButton("OK", plat::dialogid::Ok, {116, 98, 90, 14}),
    };
    return t;
}

plat::DialogTemplate AccountColorsTemplate() {
    using namespace accountcolors;
    plat::DialogTemplate t = ModalDialogTemplate("ACCOUNT_COLORS", "Colors", {40, 40, 198, 112});
    // The swatches are painted inside the two frames, sized by the frames' height: 14 units high, a
    // frame holds swatches at a pitch of 31 pixels, ten of them in 176 units.
    t.items = {
        GroupBox("Register Row Background", kRowGroup, {6, 4, 186, 36}),
        BlackFrame(kRowSwatches, {12, 17, 88, 14}),
        GroupBox("Graph Bars", kBarGroup, {6, 46, 186, 36}),
        BlackFrame(kBarSwatches, {12, 59, 176, 14}),
        DefaultButton("OK", plat::dialogid::Ok, {40, 90, 48, 14}),
        PushButton("Cancel", plat::dialogid::Cancel, {110, 90, 48, 14}),
    };
    return t;
}

// The password fields are sized at run time to four fixed-pitch cells, their bottom near the bottom of
// the template's rectangle; the labels beside them sit two units lower than the rectangle's top.
plat::DialogTemplate PermissionsTemplate() {
    using namespace permissions;
    plat::DialogTemplate t =
        ModalDialogTemplate("PERMISSIONS", "Passwords and Permissions", {10, 10, 350, 182});
    t.items = {
        Icon("MOOSE1", kNoControlId, 8, 4),
        Icon("MOOSE1", kNoControlId, 322, 4),
        LeftText("Password", kNoControlId, {90, 26, 40, 10}),
        LeftText("Supervisor", kNoControlId, {6, 40, 80, 10}),
        EditField(kSupervisorField, {90, 38, 30, 10}, kPasswordStyle),
    };
    for (int i = 1; i <= 6; ++i) {
        int y = 58 + (i - 1) * 16;
        t.items.push_back(LeftText("", NameLabel(i), {6, y + 2, 80, 10}));
        t.items.push_back(EditField(PasswordField(i), {90, y, 30, 10}, kPasswordStyle));
        t.items.push_back(CheckBox("Supervisor Update Only", SupervisorOnlyBox(i), {118, y + 1, 110, 10}));
        t.items.push_back(CheckBox("Hide Main Menu Balance", HideBalanceBox(i), {232, y + 1, 114, 10}));
    }
    t.items.push_back(DefaultButton("OK", plat::dialogid::Ok, {110, 160, 48, 14}));
    t.items.push_back(PushButton("Cancel", plat::dialogid::Cancel, {192, 160, 48, 14}));
    return t;
}

// The calculator path controls are part of the template, under the buttons; the dialog hides them.
plat::DialogTemplate OptionsTemplate() {
    using namespace options;
    plat::DialogTemplate t = ModalDialogTemplate("OPTIONS", "Program Options", {40, 40, 160, 78});
    t.items = {
        GroupBox("Date Format", kNoControlId, {8, 4, 144, 44}),
        RadioButton("Month - Day - Year ", kMonthDayYearButton, {16, 16, 120, 12}, plat::style::Group),
        RadioButton("Day - Month - Year", kDayMonthYearButton, {16, 30, 120, 12}),
        DefaultButton("OK", plat::dialogid::Ok, {24, 56, 48, 14}),
        PushButton("Cancel", plat::dialogid::Cancel, {88, 56, 48, 14}),
        LeftText("Calculator Path", kCalculatorPathLabel, {8, 54, 80, 10}),
        EditField(kCalculatorPathField, {8, 64, 144, 12}),
    };
    return t;
}

} // namespace tjr

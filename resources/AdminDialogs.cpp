#include "resources/AdminDialogs.h"

namespace tjr {

namespace {

using plat::DialogItem;
namespace cc = plat::controlclass;

constexpr std::uint32_t kFieldStyle =
    plat::style::Border | plat::style::TabStop | plat::editstyle::AutoHScroll;
// Passwords are secrets: their fields show one mask character per character typed.
constexpr std::uint32_t kPasswordStyle = kFieldStyle | plat::editstyle::Password;
constexpr std::uint32_t kOkStyle = plat::style::TabStop | plat::buttonstyle::DefPushButton;
constexpr std::uint32_t kButtonStyle = plat::style::TabStop | plat::buttonstyle::PushButton;
constexpr std::uint32_t kCheckStyle = plat::style::TabStop | plat::buttonstyle::CheckBox;
constexpr std::uint32_t kRadioStyle = plat::style::TabStop | plat::buttonstyle::RadioButton;
constexpr int kNoId = -1;

DialogItem Icon(const char* name, int x, int y) {
    return {cc::Static, name, kNoId, x, y, 20, 20, plat::staticstyle::Icon};
}

DialogItem Label(const char* text, int id, int x, int y, int cx) {
    return {cc::Static, text, id, x, y, cx, 10, plat::staticstyle::Left};
}

DialogItem GroupBox(const char* text, int id, int x, int y, int cx, int cy) {
    return {cc::Button, text, id, x, y, cx, cy, plat::buttonstyle::GroupBox};
}

} // namespace

plat::DialogTemplate CreateAccountTemplate() {
    using namespace createaccount;
    plat::DialogTemplate t;
    t.name = "CREATE_ACCOUNT";
    t.caption = "Create a New Bank Account";
    t.x = 40;
    t.y = 40;
    t.cx = 176;
    t.cy = 96;
    t.items = {
        Icon("C_BANK", 8, 8),
        Label("Account Name", kNameLabel, 38, 8, 90),
        {cc::Edit, "", kNameField, 38, 20, 96, 12, kFieldStyle},
        Label("Starting Balance", kBalanceLabel, 38, 40, 90),
        {cc::Edit, "", kBalanceField, 38, 52, 48, 12, kFieldStyle},
        {cc::Button, "OK", 1, 30, 74, 48, 14, kOkStyle},
        {cc::Button, "Cancel", 2, 98, 74, 48, 14, kButtonStyle},
    };
    return t;
}

plat::DialogTemplate AccountAdminTemplate() {
    using namespace accountadmin;
    plat::DialogTemplate t;
    t.name = "ACCOUNT_ADMIN";
    t.caption = "Bank Account Administration";
    t.x = 30;
    t.y = 30;
    t.cx = 214;
    t.cy = 118;
    constexpr std::uint32_t listStyle =
        plat::style::Border | plat::style::VScroll | plat::style::TabStop | plat::liststyle::Notify;
    t.items = {
        {cc::ListBox, "", kList, 8, 8, 100, 102, listStyle},
        {cc::Button, "Edit Account Name...", kEditName, 116, 8, 90, 14, kButtonStyle},
        {cc::Button, "Account Colors...", kColors, 116, 26, 90, 14, kButtonStyle},
        {cc::Button, "Move Up in List", kMoveUp, 116, 44, 90, 14, kButtonStyle},
        {cc::Button, "Move Down in List", kMoveDown, 116, 62, 90, 14, kButtonStyle},
        {cc::Button, "Delete Account...", kDelete, 116, 80, 90, 14, kButtonStyle},
        {cc::Button, "OK", 1, 116, 98, 90, 14, kOkStyle},
    };
    return t;
}

plat::DialogTemplate AccountColorsTemplate() {
    using namespace accountcolors;
    plat::DialogTemplate t;
    t.name = "ACCOUNT_COLORS";
    t.caption = "Colors";
    t.x = 40;
    t.y = 40;
    t.cx = 198;
    t.cy = 112;
    // The swatches are painted inside the two frames, sized by the frames' height: 14 units high, a
    // frame holds swatches at a pitch of 31 pixels, ten of them in 176 units.
    t.items = {
        GroupBox("Register Row Background", kRowGroup, 6, 4, 186, 36),
        {cc::Static, "", kRowSwatches, 12, 17, 88, 14, plat::staticstyle::BlackFrame},
        GroupBox("Graph Bars", kBarGroup, 6, 46, 186, 36),
        {cc::Static, "", kBarSwatches, 12, 59, 176, 14, plat::staticstyle::BlackFrame},
        {cc::Button, "OK", 1, 40, 90, 48, 14, kOkStyle},
        {cc::Button, "Cancel", 2, 110, 90, 48, 14, kButtonStyle},
    };
    return t;
}

// The password fields are sized at run time to four fixed-pitch cells, their bottom near the bottom of
// the template's rectangle; the labels beside them sit two units lower than the rectangle's top.
plat::DialogTemplate PermissionsTemplate() {
    using namespace permissions;
    plat::DialogTemplate t;
    t.name = "PERMISSIONS";
    t.caption = "Passwords and Permissions";
    t.x = 10;
    t.y = 10;
    t.cx = 350;
    t.cy = 182;
    t.items = {
        Icon("MOOSE1", 8, 4),
        Icon("MOOSE1", 322, 4),
        Label("Password", kNoId, 90, 26, 40),
        Label("Supervisor", kNoId, 6, 40, 80),
        {cc::Edit, "", kSupervisorField, 90, 38, 30, 10, kPasswordStyle},
    };
    for (int i = 1; i <= 6; ++i) {
        int y = 58 + (i - 1) * 16;
        t.items.push_back(Label("", NameLabel(i), 6, y + 2, 80));
        t.items.push_back({cc::Edit, "", PasswordField(i), 90, y, 30, 10, kPasswordStyle});
        t.items.push_back(
            {cc::Button, "Supervisor Update Only", SupervisorOnlyBox(i), 118, y + 1, 110, 10, kCheckStyle});
        t.items.push_back(
            {cc::Button, "Hide Main Menu Balance", HideBalanceBox(i), 232, y + 1, 114, 10, kCheckStyle});
    }
    t.items.push_back({cc::Button, "OK", 1, 110, 160, 48, 14, kOkStyle});
    t.items.push_back({cc::Button, "Cancel", 2, 192, 160, 48, 14, kButtonStyle});
    return t;
}

// The calculator path controls are part of the template, under the buttons; the dialog hides them.
plat::DialogTemplate OptionsTemplate() {
    using namespace options;
    plat::DialogTemplate t;
    t.name = "OPTIONS";
    t.caption = "Program Options";
    t.x = 40;
    t.y = 40;
    t.cx = 160;
    t.cy = 78;
    t.items = {
        GroupBox("Date Format", kNoId, 8, 4, 144, 44),
        {cc::Button, "Month - Day - Year ", kMonthDayYearButton, 16, 16, 120, 12,
         kRadioStyle | plat::style::Group},
        {cc::Button, "Day - Month - Year", kDayMonthYearButton, 16, 30, 120, 12, kRadioStyle},
        {cc::Button, "OK", 1, 24, 56, 48, 14, kOkStyle},
        {cc::Button, "Cancel", 2, 88, 56, 48, 14, kButtonStyle},
        Label("Calculator Path", kCalculatorPathLabel, 8, 54, 80),
        {cc::Edit, "", kCalculatorPathField, 8, 64, 144, 12, kFieldStyle},
    };
    return t;
}

} // namespace tjr

#include "resources/ShellDialogs.h"

namespace tjr {

namespace {

using plat::DialogItem;
namespace cc = plat::controlclass;

constexpr std::uint32_t kFieldStyle = plat::style::Border | plat::style::TabStop | plat::editstyle::Password;
constexpr std::uint32_t kOkStyle = plat::style::TabStop | plat::buttonstyle::DefPushButton;
constexpr std::uint32_t kButtonStyle = plat::style::TabStop | plat::buttonstyle::PushButton;

DialogItem Icon(const char* name, int x, int y) {
    return {cc::Static, name, 106, x, y, 20, 20, plat::staticstyle::Icon};
}

} // namespace

plat::DialogTemplate PasswordTemplate() {
    plat::DialogTemplate t;
    t.name = "PASSWORD";
    t.caption = "Enter Password    ";
    t.x = 40;
    t.y = 40;
    t.cx = 156;
    t.cy = 82;
    t.items = {
        Icon("MOOSE1", 8, 8),
        Icon("C_BANK", 128, 8),
        {cc::Static, "Administrator", kPromptTextId, 32, 12, 92, 10, plat::staticstyle::Center},
        {cc::Edit, "", kPasswordFieldId, 62, 34, 32, 12, kFieldStyle},
        {cc::Button, "OK", 1, 24, 60, 48, 14, kOkStyle},
        {cc::Button, "Cancel", 2, 84, 60, 48, 14, kButtonStyle},
    };
    return t;
}

plat::DialogTemplate PasswordConfirmTemplate() {
    plat::DialogTemplate t;
    t.name = "PASSWORD_CONFIRM";
    t.caption = "Confirm Supervisor Password Change";
    t.x = 40;
    t.y = 40;
    t.cx = 200;
    t.cy = 84;
    t.items = {
        {cc::Static, "Type the new Supervisor Password again to confirm the password change.", kPromptTextId,
         8, 6, 184, 20, plat::staticstyle::Center},
        {cc::Edit, "", kPasswordFieldId, 84, 34, 32, 12, kFieldStyle},
        {cc::Button, "OK", 1, 8, 62, 44, 14, kOkStyle},
        {cc::Button, "Cancel Supervisor Password Change", 2, 58, 62, 134, 14, kButtonStyle},
    };
    return t;
}

plat::DialogTemplate AboutBoxTemplate() {
    plat::DialogTemplate t;
    t.name = "ABOUTBOX";
    t.caption = "About ";
    t.style =
        plat::style::Popup | plat::style::Caption | plat::style::SysMenu | plat::dialogstyle::ModalFrame;
    t.x = 14;
    t.y = 29;
    t.cx = 162;
    t.cy = 109;
    t.items = {
        {cc::Button, "OK", 1, 62, 90, 38, 15, kOkStyle},
        {cc::Static, "Tallyjar", 103, 42, 14, 77, 11, plat::staticstyle::Center},
        {cc::Static, "Version 1.0b", 109, 8, 35, 148, 12, plat::staticstyle::Center},
        Icon("_TJRICON", 17, 10),
        Icon("MOOSE1", 131, 10),
    };
    return t;
}

} // namespace tjr

/*
 * Turns supervisor mode on and off and keeps the main menu and the key picture in step with it.
 * Turning it on asks for the supervisor password when one is set; turning it off asks nothing. The
 * menu refresh reads the mode flag, the password and the account count, so it has to run after
 * they change.
 */
#include "supervisor/Supervisor.h"

#include "platform/api/Menu.h"
#include "platform/api/Profile.h"
#include "platform/api/Resources.h"
#include "platform/api/Window.h"
#include "resources/Menus.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"

namespace tjr {

namespace {

bool SupervisorPasswordSet() {
    return dataImage.header.supervisorPassword.view() != kNoPassword;
}
} // namespace

// Gives the value back only when it is exactly four letters A-Z, a form a normalized entry can
// match: "ABCD" passes, "AbCD" and "ABC" give an empty string.
std::string ResetCodeFromSetting(std::string_view value) {
    if (value.size() != kPasswordLength) return {};
    for (char c : value) {
        if (c < 'A' || c > 'Z') return {};
    }
    return std::string(value);
}

std::string MasterResetCode() {
    return ResetCodeFromSetting(plat::GetProfileString("Tallyjar", "ResetCode", ""));
}

void DrawKey() {
    plat::Bitmap key = plat::LoadBitmap("KEY");
    if (key.isNull()) return;
    plat::ClientDC dc(program.mainWindow);
    plat::MemoryDC memory(key);
    plat::Point at = program.metrics.keyPosition();
    dc.bitBlt(at.x, at.y, 64, 24, memory, 0, 0);
}

namespace {
void EraseKey() {
    plat::ClientDC dc(program.mainWindow);
    plat::Point at = program.metrics.keyPosition();
    plat::BrushGuard gray(dc, plat::stock::LightGrayBrush);
    plat::PenGuard none(dc, plat::stock::NullPen);
    // As in GDI, a rectangle without an outline pen fills one pixel less each way, so 65 by 25
    // covers the 64 by 24 picture.
    dc.rectangle(at.x, at.y, at.x + 65, at.y + 25);
}
} // namespace

void ToggleSupervisorMode() {
    if (program.supervisorMode) {
        program.supervisorMode = false;
        EraseKey();
        RefreshMainMenu();
        return;
    }
    if (SupervisorPasswordSet() && !AskPassword("Supervisor", dataImage.header.supervisorPassword.view()))
        return;
    program.supervisorMode = true;
    RefreshMainMenu();
    DrawKey();
}

void RefreshMainMenu() {
    using plat::MenuBy;
    using plat::MenuItemState;
    // Has to come before the item is deleted below: while the supervisor item holds position 0,
    // this enables the menu after it, which moves to position 0 once the item goes.
    plat::EnableMenuItem(program.mainMenu, 1, MenuBy::Position, MenuItemState::Enabled);
    plat::EnableMenuItem(program.mainMenu, cmd::NewAccount, MenuBy::Command, MenuItemState::Enabled);
    plat::EnableMenuItem(program.mainMenu, cmd::AccountAdmin, MenuBy::Command, MenuItemState::Enabled);
    bool passwordSet = SupervisorPasswordSet();
    if (passwordSet && !program.supervisorItemShown) {
        plat::InsertMenuItem(program.mainMenu, 0, "&Supervisor", cmd::Supervisor);
        program.supervisorItemShown = true;
    }
    if (!passwordSet && program.supervisorItemShown) {
        plat::DeleteMenuItem(program.mainMenu, 0);
        program.supervisorItemShown = false;
    }
    // The supervisor item now holds position 0, so position 1 is the menu that comes first without
    // it.
    if (passwordSet && !program.supervisorMode)
        plat::EnableMenuItem(program.mainMenu, 1, MenuBy::Position, MenuItemState::Grayed);
    int accounts = dataImage.header.accountCount;
    if (accounts == kMaxAccounts) {
        plat::EnableMenuItem(program.mainMenu, cmd::NewAccount, MenuBy::Command, MenuItemState::Grayed);
    }
    if (accounts == 0)
        plat::EnableMenuItem(program.mainMenu, cmd::AccountAdmin, MenuBy::Command, MenuItemState::Grayed);
    plat::SetWindowMenu(program.mainWindow, program.mainMenu);
}

} // namespace tjr

#include "mainmenu/MainMenuScreen.h"

#include "accessories/HelpMenu.h"
#include "admin/AccountAdminDialog.h"
#include "admin/CreateAccountDialog.h"
#include "admin/OptionsDialog.h"
#include "admin/PermissionsDialog.h"
#include "common/DialogPlumbing.h"
#include "entry/ScreenButtons.h"
#include "platform/api/Keys.h"
#include "platform/api/Resources.h"
#include "platform/api/System.h"
#include "platform/api/Window.h"
#include "resources/Menus.h"
#include "state/AccountData.h"
#include "state/DateInEffect.h"
#include "state/ProgramState.h"
#include "supervisor/Supervisor.h"
#include "values/AmountText.h"
#include "values/DateText.h"
#include "values/TrimSpaces.h"

#include <algorithm>
#include <array>

namespace tjr {

namespace {

constexpr int kMainMenuHelpTopic = 20;

void OpenAccount(int account) {
    const AccountRecord& slot = dataImage.account(account);
    if (slot.password.view() != kNoPassword && !program.supervisorMode) {
        if (!AskPassword(TrimSpaces(slot.name.view()), slot.password.view())) return;
    }
    program.mode = kRegisterMode;
}

void DrawDiagnostics(plat::DeviceContext& dc) {
    int cw = program.metrics.sysCharWidth;
    int ch = program.metrics.sysLineHeight;
    plat::ProcessorInfo cpu = plat::HostProcessorInfo();
    std::string processor = cpu.cpu286 ? "286" : cpu.cpu386 ? "386" : cpu.cpu486 ? "486" : "Other";
    std::string hostMode = cpu.enhancedMode ? "Enhanced" : cpu.standardMode ? "Standard" : "Not Enh/Std";
    const std::string lines[] = {"Display = " + std::to_string(program.metrics.screenWidth) + "x" +
                                     std::to_string(program.metrics.screenHeight),
                                 "CPU = " + processor, "Mode = " + hostMode};
    int widest = 0;
    int y = ch;
    for (const std::string& line : lines) {
        dc.textOut(cw, y, line);
        widest = std::max(widest, dc.textExtent(line).width);
        y += ch;
    }
    // Only the paint after Ctrl+Home draws them; the next paint does not.
    plat::MarkDrawnOnce(program.mainWindow, {cw, ch, cw + widest, y - ch + dc.textMetrics().height});
}

} // namespace

std::string MainMenuBalanceText(int account) {
    const AccountRecord& slot = dataImage.account(account);
    if (slot.balanceHidden()) return "    ******";
    return FormatAmount(slot.currentBalance);
}

void CreateAccountButton(int i) {
    int cw = program.metrics.sysCharWidth;
    int ch = program.metrics.sysLineHeight;
    plat::Rect r = plat::Rect::fromSize(42 * cw, 2 * ch + ((i - 1) * 5 * ch) / 2, 30 * cw, 2 * ch);
    program.accountButtons[i - 1] =
        CreateScreenButton(dataImage.account(i).name.view(), kFirstAccountButtonId + i - 1, r);
}

void CreateAccountButtons() {
    int cw = program.metrics.sysCharWidth;
    int ch = program.metrics.sysLineHeight;
    for (int i = 1; i <= dataImage.header.accountCount; ++i)
        CreateAccountButton(i);
    int height = program.metrics.clientHeight();
    program.exitButton =
        CreateScreenButton("Exit", kExitButtonId,
                           plat::Rect::fromSize(42 * cw, height - (7 * ch) / 2,
                                                program.metrics.clientWidth() - 44 * cw, 3 * ch));
}

void DestroyAccountButtons() {
    DestroyAccountButtons(dataImage.header.accountCount);
}

void DestroyAccountButtons(int accountCount) {
    DestroyScreenButton(program.exitButton);
    for (int i = 1; i <= accountCount; ++i)
        DestroyScreenButton(program.accountButtons[i - 1]);
}

void PaintMainMenu() {
    plat::PaintDC dc(program.mainWindow);
    int cw = program.metrics.sysCharWidth;
    int ch = program.metrics.sysLineHeight;
    int height = program.metrics.clientHeight();
    plat::Bitmap picture = plat::LoadBitmap("MAIN_PICTURE");
    if (!picture.isNull()) {
        plat::MemoryDC memory(picture);
        dc.bitBlt((42 * cw) / 2 - 128, (height - (7 * ch) / 2) / 2 - 128, 256, 256, memory, 0, 0);
    }
    dc.setBackgroundColor(plat::colors::White);
    dc.rectangle(20 * cw + 1, height - 3 * ch + 1, 34 * cw - 1, height - ch - 1);
    dc.setTextAlign(plat::TextAlign::Center);
    dc.textOut(27 * cw, height - 2 * ch - program.metrics.sysCharHeight / 2,
               FormatDate(program.today.month, program.today.day, program.today.year));

    dc.setBackgroundColor(plat::colors::LightGray);
    dc.textOut(57 * cw, ch / 2, "Account");
    dc.setTextAlign(plat::TextAlign::Right);
    dc.textOut(86 * cw, ch / 2, "Balance");
    for (int i = 1; i <= dataImage.header.accountCount; ++i) {
        const AccountRecord& slot = dataImage.account(i);
        bool red = slot.currentBalance < 0 && !slot.balanceHidden();
        dc.setTextColor(red ? plat::Rgb(128, 0, 0) : plat::colors::Black);
        dc.textOut(86 * cw, ((i - 1) * 5 * ch) / 2 + (5 * ch) / 2, MainMenuBalanceText(i));
    }
    dc.setTextColor(plat::colors::Black);
    dc.setBackgroundColor(plat::colors::White);
    dc.setTextAlign(plat::TextAlign::Left);
    if (program.showDiagnostics) {
        program.showDiagnostics = false;
        DrawDiagnostics(dc);
    }
    if (program.supervisorMode) {
        plat::Bitmap key = plat::LoadBitmap("KEY");
        if (!key.isNull()) {
            plat::MemoryDC memory(key);
            plat::Point at = program.metrics.keyPosition();
            dc.bitBlt(at.x, at.y, 64, 24, memory, 0, 0);
        }
    }
}

void MainMenuHandler(plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
    if (id == plat::msg::KeyDown) {
        int keyCode = int(p1);
        if (keyCode == plat::key::F1) ShowHelpTopic(kMainMenuHelpTopic);
        if (keyCode == plat::key::Home && plat::IsKeyDown(plat::key::Control)) {
            program.showDiagnostics = true;
            plat::InvalidateRect(program.mainWindow, nullptr, true);
        }
        return;
    }
    if (id != plat::msg::Command || plat::HighWord(p1) != 0) return;
    int command = int(plat::LowWord(p1));
    int accounts = dataImage.header.accountCount;
    if (accounts > 0) {
        program.currentAccount = 0;
        int account = command - kFirstAccountButtonId + 1;
        if (account >= 1 && account <= accounts) program.currentAccount = account;
        if (program.currentAccount != 0) {
            OpenAccount(program.currentAccount);
            return;
        }
    }
    switch (command) {
    case cmd::Supervisor:
        ToggleSupervisorMode();
        break;
    case cmd::NewAccount:
        if (ShowCreateAccount()) {
            plat::InvalidateRect(program.mainWindow, nullptr, false);
            CreateAccountButton(dataImage.header.accountCount);
        }
        break;
    case cmd::AccountAdmin: {
        const int oldCount = dataImage.header.accountCount;
        ShowAccountAdmin();
        DestroyAccountButtons(oldCount);
        plat::InvalidateRect(program.mainWindow, nullptr, true);
        CreateAccountButtons();
        break;
    }
    case cmd::Permissions:
        ShowPermissions();
        break;
    case cmd::Options:
        ShowOptions();
        break;
    default:
        RunHelpMenuCommand(command);
        break;
    }
}

void ReturnToMainMenu(Screen& leaving) {
    CopyWorkingCopyToSlot(program.currentAccount);
    RefreshMainMenu();
    leaving.Leave(); // the register's CreateRegisterControls(false)
    plat::SetWindowText(program.mainWindow, "Tallyjar");
    plat::InvalidateRect(program.mainWindow, nullptr, true);
    CreateAccountButtons();
}

} // namespace tjr

// The register screen: the main window turned into the current account's check register, with its
// menu, scroll bar, toolbar and Exit button, and the commands of that screen.
#include "register/RegisterScreen.h"

#include "accessories/Calculator.h"
#include "accessories/Calendar.h"
#include "accessories/HelpMenu.h"
#include "common/MessageBoxes.h"
#include "entry/AccessoryButtons.h"
#include "entry/ScreenButtons.h"
#include "entry/ToolbarIcons.h"
#include "goals/GoalsList.h"
#include "goals/GraphDialog.h"
#include "goals/PrintReport.h"
#include "memorized/MemorizedList.h"
#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/api/Window.h"
#include "register/DeleteEntry.h"
#include "register/RegisterColors.h"
#include "register/Toolbar.h"
#include "register/TransactionDialog.h"
#include "registerview/RegisterView.h"
#include "resources/Menus.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"

namespace tjr {

namespace {

constexpr int kExitId = 1;
constexpr int kRegisterScrollBarId = 520;
constexpr int kAccountEmpty = 20;

void CreateRegisterScrollBar() {
    const RegisterLayout& g = program.registerLayout;
    plat::CreateParams p;
    p.className = plat::controlclass::ScrollBar;
    p.style = plat::style::Child | plat::style::Visible | plat::scrollstyle::Vertical;
    // The bar starts at gridRight, inside the frame that PaintHorizontalLines widens for it. The
    // added 1 makes it cover both the line under the header and the bottom line.
    p.rect = plat::Rect::fromSize(g.gridRight, g.lineY[2], program.metrics.scrollBarWidth,
                                  g.lineY[g.lineCount] - g.lineY[2] + 1);
    p.parent = program.mainWindow;
    p.id = kRegisterScrollBarId;
    program.registerScrollBar = plat::CreateWindow(p);
}

void CreateExitButton() {
    const ScreenMetrics& m = program.metrics;
    program.exitButton = CreateScreenButton(
        "Exit", kExitId,
        plat::Rect::fromSize(71 * m.sysCharWidth, program.registerLayout.toolbarSecondTop,
                             m.clientWidth() - 73 * m.sysCharWidth, program.registerLayout.toolButtonHeight));
}

// The dialog takes no arguments, so the mode has to be stored before it runs.
void OpenEntryDialog(int mode) {
    program.entryDialogMode = mode;
    RunTransactionDialog();
}

// The scroll bar's page notifications go on as the Page keys.
void HandleRegisterScroll(std::uintptr_t p1) {
    const int code = int(plat::LowWord(p1));
    if (code == plat::scroll::PageUp || code == plat::scroll::PageDown) {
        RegisterKey(code == plat::scroll::PageUp ? plat::key::PageUp : plat::key::PageDown);
        return;
    }
    // The high word carries the thumb's position, which RegisterScroll uses only for
    // ThumbPosition.
    RegisterScroll(code, int(std::int16_t(plat::HighWord(p1))));
}

} // namespace

void EnterRegister(Screen& leaving) {
    CopySlotToWorkingCopy(program.currentAccount);
    ResetRegisterView();
    ChooseRegisterColors();
    plat::SetWindowMenu(program.mainWindow, program.registerMenu);
    leaving.Leave(); // the main menu screen's DestroyAccountButtons
    plat::SetWindowText(program.mainWindow, workingCopy.name.view());
    plat::InvalidateRect(program.mainWindow, nullptr, true);
    CreateRegisterControls(true);
    UpdateRegisterScrollBar();
}

void RegisterScreen::Paint() {
    PaintRegister();
}

void CreateRegisterControls(bool create) {
    if (!create) {
        DestroyRegisterControls();
        return;
    }
    // The tool buttons are owner-drawn and fetch their icons while drawing, so the icons are
    // loaded before any button can ask for them.
    LoadToolbarIcons();
    CreateRegisterScrollBar();
    CreateAccessoryButtons(program.mainWindow, true);
    CreateToolButtons();
    CreateExitButton();
}

void DestroyRegisterControls() {
    DestroyAccessoryButtons(program.mainWindow);
    DestroyToolButtons();
    DestroyScreenButton(program.exitButton);
    DestroyScreenButton(program.registerScrollBar);
    // Released last, once the buttons that draw with the icons have been destroyed.
    ReleaseToolbarIcons();
}

void RegisterHandler(plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    using namespace plat::msg;
    if (id == VScroll && plat::Wnd{std::uint32_t(p2)} == program.registerScrollBar &&
        program.registerScrollBar) {
        HandleRegisterScroll(p1);
    } else if (id == KeyDown) {
        RegisterKey(int(p1));
    } else if (id == LButtonDown || id == LButtonDblClk) {
        const plat::Point at = plat::UnpackPoint(p2);
        if (RegisterClick(at.x, at.y, id == LButtonDblClk)) RegisterCommand(kEditButtonId);
    } else if (id == DrawItem) {
        const plat::DrawItemInfo& request = plat::DrawItemRequest(p2);
        DrawAccessoryButton(program.mainWindow, true, request);
        DrawToolButton(request);
    } else if (id == Command && plat::HighWord(p1) == 0) {
        RegisterCommand(int(plat::LowWord(p1)));
    }
}

void RegisterCommand(int id) {
    // Edit and Delete act on the selected entry, and selectedRow is 0 in an empty account.
    // Checking before the switch covers buttons, menu and double click alike.
    if ((id == kEditButtonId || id == kDeleteButtonId) && workingCopy.entryCount == 0) {
        ShowError(kAccountEmpty);
        return;
    }
    switch (id) {
    case kExitId:
        // Only the mode changes here; the controls stay until the main menu screen comes back and
        // has them destroyed.
        program.mode = kMainMenuMode;
        break;
    case kDepositButtonId:
        OpenEntryDialog(kNewDeposit);
        break;
    case kWithdrawButtonId:
        OpenEntryDialog(kNewWithdrawal);
        break;
    case kEditButtonId:
        OpenEntryDialog(kEditEntry);
        break;
    case kDeleteButtonId:
        DeleteSelectedEntry();
        break;
    case kGraphButtonId:
        ShowGraph();
        break;
    case kGoalsButtonId:
        ShowGoalsList();
        break;
    case cmd::Memorized:
        ShowMemorizedList();
        break;
    case kCalendarButtonId:
        ShowCalendar();
        break;
    case kCalculatorButtonId:
        StartCalculator();
        break;
    case cmd::Print:
        PrintReport();
        break;
    // Ids without a case of their own are passed on as Help menu commands.
    default:
        RunHelpMenuCommand(id);
        break;
    }
}

} // namespace tjr

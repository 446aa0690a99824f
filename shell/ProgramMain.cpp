// The program tjr: start-up in its fixed order, the message loop, and the exit code.
#include "common/CurrentWindow.h"
#include "common/DataFileRoutines.h"
#include "entry/RegisterFullMessage.h"
#include "mainmenu/MainMenuScreen.h"
#include "mainwindow/MainWindow.h"
#include "memorized/MemorizedSchedule.h"
#include "platform/api/Menu.h"
#include "platform/api/System.h"
#include "platform/api/Window.h"
#include "register/RegisterScreen.h"
#include "registerview/RegisterView.h"
#include "resources/Menus.h"
#include "resources/Pictures.h"
#include "shell/DateCheck.h"
#include "shell/FamilyDataLock.h"
#include "state/AccountData.h"
#include "state/Metrics.h"
#include "state/ProgramState.h"
#include "state/SharedDrawing.h"
#include "supervisor/Supervisor.h"

#include <vector>

namespace {

constexpr int kClassRefusedExitCode = 255;

// Keeps the last two digits of the year: 2024 becomes 24.
tjr::ShortDate ReadToday() {
    plat::CalendarDate d = plat::Today();
    return {std::uint8_t(d.year % 100), std::uint8_t(d.month), std::uint8_t(d.day)};
}

// The size is provisional: the final one depends on font measurements, which need a window to be
// taken from. ProgramMain moves the window before showing it.
plat::Wnd CreateMainWindow() {
    plat::CreateParams p;
    p.className = tjr::kMainWindowClass;
    p.text = "Tallyjar";
    p.style = plat::style::Overlapped;
    p.rect = plat::Rect::fromSize(10, 10, 90, 90);
    return plat::CreateWindow(p);
}

// Runs after MeasureScreen, whose window colour it uses, and loads both menus and sets the mode
// before the main menu is refreshed.
void SetUpSharedObjects() {
    using namespace tjr;
    dataImage.header.windowLeft = 5;
    dataImage.header.windowTop = 5;
    CreateSharedDrawing(program.metrics.windowColor);
    ComputeRegisterLayout();
    program.supervisorMode = false;
    program.supervisorItemShown = true;
    program.memorizedSelection = 1;
    program.mainMenu = plat::LoadMenu(MainMenuTemplate());
    program.registerMenu = plat::LoadMenu(RegisterMenuTemplate());
    program.mode = kMainMenuMode;
    RefreshMainMenu();
}

// Brings every account's register up to date with its due memorized transactions and balances.
// Returns the accounts whose full register stopped a catch-up.
std::vector<int> BringAccountsUpToDate() {
    using namespace tjr;
    std::vector<int> stopped;
    for (int i = 1; i <= dataImage.header.accountCount; ++i) {
        // The catch-up calls take no account number, so each account in turn is made current and
        // loaded into the one working copy. After the loop the last account is still current.
        program.currentAccount = i;
        CopySlotToWorkingCopy(i);
        if (!InsertDueMemorized()) stopped.push_back(i);
        // The slot is written before the balances are recomputed, so it already holds the inserted
        // transactions, and again afterwards to take over the results. An account whose catch-up
        // stopped goes through both steps too.
        CopyWorkingCopyToSlot(i);
        RecomputeBalances();
        CopyWorkingCopyToSlot(i);
    }
    return stopped;
}

// Told once the main window is on the screen, so that each box has the window behind it.
void ReportStoppedCatchUps(const std::vector<int>& stopped) {
    for (int account : stopped)
        tjr::ShowRegisterFull(tjr::dataImage.account(account).name.view());
}

} // namespace

const char* ProgramTitle() {
    return "Tallyjar";
}

int ProgramMain(const plat::StartInfo& start) {
    using namespace tjr;
    RegisterTallyjarPictures();
    if (!ClaimFamilyData(start)) return 0;
    // The screens outlive the message loop: the main window can still be destroyed after it.
    static MainMenuScreen mainMenuScreen;
    static RegisterScreen registerScreen;
    AttachScreens({mainMenuScreen, registerScreen});
    if (!plat::RegisterWindowClass(MainWindowClass())) return kClassRefusedExitCode;
    LoadDataFile(dataImage, dateFormatInEffect);
    program.today = ReadToday();
    if (!CheckSystemDate()) return 0;

    program.mainWindow = CreateMainWindow();
    SetCurrentWindow(program.mainWindow);
    MeasureScreen(program.mainWindow);
    program.today = ReadToday();
    SetUpSharedObjects();
    const std::vector<int> stopped = BringAccountsUpToDate();
    plat::MoveWindow(
        program.mainWindow,
        plat::Rect::fromSize(5, 5, program.metrics.windowWidth(), program.metrics.windowHeight()), false);
    CreateAccountButtons();
    plat::ShowWindow(program.mainWindow, start.initialShow);
    plat::UpdateWindow(program.mainWindow);
    ReportStoppedCatchUps(stopped);

    plat::Message m;
    while (plat::GetMessage(m)) {
        plat::TranslateMessage(m);
        plat::DispatchMessage(m);
    }
    return int(m.p1);
}

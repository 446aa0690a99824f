// The program tjr: start-up in its fixed order, the message loop, and the exit code.
#include "common/CurrentWindow.h"
#include "common/MessageBoxes.h"
#include "memorized/MemorizedSchedule.h"
#include "platform/api/Menu.h"
#include "platform/api/System.h"
#include "platform/api/Window.h"
#include "register/RegisterView.h"
#include "resources/Menus.h"
#include "resources/Pictures.h"
#include "shell/DateCheck.h"
#include "shell/MainMenuScreen.h"
#include "shell/MainWindow.h"
#include "shell/Metrics.h"
#include "shell/ProgramState.h"
#include "shell/SharedDrawing.h"
#include "shell/Supervisor.h"
#include "store/AccountData.h"
#include "store/DataFile.h"

namespace {

constexpr int kClassRefusedExitCode = 255;

tjr::ShortDate ReadToday() {
    plat::CalendarDate d = plat::Today();
    return {std::uint8_t(d.year % 100), std::uint8_t(d.month), std::uint8_t(d.day)};
}

plat::Wnd CreateMainWindow() {
    plat::CreateParams p;
    p.className = tjr::kMainWindowClass;
    p.text = "Tallyjar";
    p.style = plat::style::Overlapped;
    p.rect = plat::Rect::fromSize(10, 10, 90, 90);
    return plat::CreateWindow(p);
}

void SetUpSharedObjects() {
    using namespace tjr;
    dataImage.header.windowLeft = 5;
    dataImage.header.windowTop = 5;
    CreateSharedDrawing(metrics.windowColor);
    ComputeRegisterLayout();
    supervisorMode = false;
    supervisorItemShown = true;
    memorizedSelection = 1;
    mainMenu = plat::LoadMenu(MainMenuTemplate());
    registerMenu = plat::LoadMenu(RegisterMenuTemplate());
    mode = kMainMenuMode;
    RefreshMainMenu();
}

// Brings every account's register up to date with its due memorized transactions and balances.
void BringAccountsUpToDate() {
    using namespace tjr;
    for (int i = 1; i <= dataImage.header.accountCount; ++i) {
        currentAccount = i;
        CopySlotToWorkingCopy(i);
        InsertDueMemorized();
        CopyWorkingCopyToSlot(i);
        RecomputeBalances();
        CopyWorkingCopyToSlot(i);
    }
}

} // namespace

int ProgramMain(const plat::StartInfo& start) {
    using namespace tjr;
    RegisterTallyjarPictures();
    if (start.previousInstance) {
        ShowError(99);
        return 0;
    }
    if (!plat::RegisterWindowClass(MainWindowClass())) return kClassRefusedExitCode;
    LoadDataFile();
    today = ReadToday();
    if (!CheckSystemDate()) return 0;

    mainWindow = CreateMainWindow();
    SetCurrentWindow(mainWindow);
    MeasureScreen(mainWindow);
    today = ReadToday();
    SetUpSharedObjects();
    BringAccountsUpToDate();
    plat::MoveWindow(mainWindow, plat::Rect::fromSize(5, 5, metrics.windowWidth(), metrics.windowHeight()),
                     false);
    CreateAccountButtons();
    plat::ShowWindow(mainWindow, start.initialShow);
    plat::UpdateWindow(mainWindow);

    plat::Message m;
    while (plat::GetMessage(m)) {
        plat::TranslateMessage(m);
        plat::DispatchMessage(m);
    }
    return int(m.p1);
}

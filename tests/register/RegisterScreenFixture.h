// The register screen of account 1 in a headless session: a main window whose paint and input go to the
// register as the program's main window does, with its layout, drawing objects and controls.
#pragma once

#include "mainmenu/MainMenuScreen.h"
#include "platform/tests/wm/SessionFixture.h"
#include "register/RegisterScreen.h"
#include "registerview/RegisterView.h"
#include "resources/Pictures.h"
#include "state/AccountData.h"
#include "state/Metrics.h"
#include "state/ProgramState.h"
#include "state/SharedDrawing.h"

#include <string>
#include <string_view>
#include <vector>

namespace tjr::testing {

class RegisterScreenTest : public plat::testing::SessionTest {
protected:
    // Counts the beeps and keeps the texts of the message boxes shown.
    struct Watcher : plat::wm::SessionObserver {
        int beeps = 0;
        std::vector<std::string> boxes;
        void beeped() override { ++beeps; }
        void messageBox(std::string_view caption, std::string_view text, plat::BoxIcon, plat::BoxButtons,
                        int) override {
            boxes.push_back(std::string(caption) + ": " + std::string(text));
        }
    };

    static void SetUpTestSuite() { RegisterTallyjarPictures(); }

    void SetUp() override {
        SessionTest::SetUp();
        session().observer = &beeps_;
        program.mainWindow = makeWindow("Tallyjar", plat::Rect{0, 0, 640, 480}, &MainWindowProc);
        MeasureScreen(program.mainWindow);
        const ScreenMetrics& m = program.metrics;
        plat::MoveWindow(program.mainWindow, plat::Rect::fromSize(0, 0, m.windowWidth(), m.windowHeight()));
        ComputeRegisterLayout();
        CreateSharedDrawing(m.windowColor);
        dataImage = DataImage{};
        dataImage.header.accountCount = 1;
        program.currentAccount = 1;
        account().name.assign("Ann");
        account().childMayUpdate = 1;
        account().rowColor = 11;
        account().barColor = 12;
        program.today = {26, 12, 16};
        program.mode = kRegisterMode;
    }

    void TearDown() override {
        session().observer = nullptr;
        SessionTest::TearDown();
    }

    AccountRecord& account() { return dataImage.account(1); }

    // Entries 1..count, one a day from 1 December 2026 on, deposits of 1.00 but every third a
    // withdrawal of 2.50.
    void giveEntries(int count) {
        account().entryCount = std::uint8_t(count);
        for (int j = 1; j <= count; ++j) {
            RegisterEntry& e = account().entry(j);
            e.kind = j % 3 == 0 ? kWithdrawal : kDeposit;
            e.amount = j % 3 == 0 ? 250 : 100;
            e.date = j <= 31 ? ShortDate{26, 12, std::uint8_t(j)} : ShortDate{27, 1, std::uint8_t(j - 31)};
            e.description.assign("Entry " + std::to_string(j));
        }
    }

    // The register enters in place of the main menu screen, as it does in the program.
    void enter() {
        MainMenuScreen mainMenu;
        EnterRegister(mainMenu);
        pump();
    }

    // The next message box is answered by a click on its OK button.
    void whenIdleClickOk() {
        whenIdleClick([] { return plat::GetControl(plat::GetTopLevelWindows().front(), 1); });
    }

    int beeps() const { return beeps_.beeps; }
    std::vector<std::string>& boxes() { return beeps_.boxes; }

private:
    static plat::LResult MainWindowProc(plat::Wnd w, plat::MessageId id, std::uintptr_t p1,
                                        std::intptr_t p2) {
        using namespace plat::msg;
        if (id == Paint) {
            PaintRegister();
            return 0;
        }
        if (id == Command || id == VScroll || id == DrawItem || id == LButtonDown || id == LButtonDblClk ||
            id == KeyDown)
            RegisterHandler(id, p1, p2);
        return plat::DefaultWindowProc(w, id, p1, p2);
    }

    Watcher beeps_;
};

} // namespace tjr::testing

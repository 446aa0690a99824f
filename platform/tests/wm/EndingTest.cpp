// The host ends the session while dialogs are open: the innermost gets its Cancel first, a Cancel that
// keeps its dialog open is followed by another, a box asked for meanwhile goes to standard error with
// its default answer, and the main window is closed last, as the user's close would.
#include "SessionFixture.h"

#include "platform/api/Dialog.h"
#include "platform/api/MessageBox.h"
#include "platform/system/SessionEnd.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace plat::testing {
namespace {

constexpr int OpenInner = 100;

DialogTemplate CancelDialog(const std::string& caption) {
    DialogTemplate t;
    t.caption = caption;
    t.cx = 160;
    t.cy = 60;
    t.items = {{controlclass::Button, "OK", 1, 20, 40, 40, 14, style::TabStop | buttonstyle::DefPushButton},
               {controlclass::Button, "Cancel", 2, 80, 40, 40, 14, style::TabStop}};
    return t;
}

class EndingTest : public SessionTest {
protected:
    void TearDown() override {
        sys::ForgetEndRequest();
        SessionTest::TearDown();
    }
    std::vector<std::string> seen_;
};

TEST_F(EndingTest, DialogsAreCancelledInnermostFirstUntilClosedThenTheMainWindowCloses) {
    Wnd main = makeWindow("Main", Rect::fromSize(0, 0, 600, 400),
                          [this](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
                              if (id == msg::Destroy) {
                                  seen_.push_back("main destroyed");
                                  PostQuitMessage(0);
                              }
                              return DefaultWindowProc(w, id, p1, p2);
                          });
    pump();
    auto inner = [this](Wnd d, MessageId id, std::uintptr_t p1, std::intptr_t) {
        if (id != msg::Command) return false;
        seen_.push_back("inner " + std::to_string(LowWord(p1)));
        EndDialog(d, int(LowWord(p1)));
        return true;
    };
    int innerResult = 0;
    int outerCancels = 0;
    // The outer dialog asks before it lets its Cancel through: the first one keeps it open.
    auto outer = [&](Wnd d, MessageId id, std::uintptr_t p1, std::intptr_t) {
        if (id == msg::InitDialog) PostMessage(d, msg::Command, OpenInner, 0);
        if (id != msg::Command) return false;
        if (LowWord(p1) == OpenInner) {
            innerResult = DialogBox(CancelDialog("Inner"), d, inner);
        } else if (LowWord(p1) == 2 && ++outerCancels == 1) {
            BoxResult r =
                MessageBox(d, "Discard the changes?", "Outer", {BoxButtons::OkCancel, BoxIcon::Question, 2});
            seen_.push_back(r == BoxResult::Cancel ? "outer keeps open" : "outer box said OK");
        } else {
            seen_.push_back("outer " + std::to_string(LowWord(p1)));
            EndDialog(d, int(LowWord(p1)));
        }
        return true;
    };
    whenIdle([](frontend::InputSink&) { sys::RequestEnd(); });
    ::testing::internal::CaptureStderr();
    int outerResult = DialogBox(CancelDialog("Outer"), main, outer);
    Message m;
    while (GetMessage(m))
        DispatchMessage(m);
    std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(innerResult, 2);
    EXPECT_EQ(outerResult, 2);
    EXPECT_EQ(seen_, (std::vector<std::string>{"inner 2", "outer keeps open", "outer 2", "main destroyed"}));
    EXPECT_EQ(errors, "Outer: Discard the changes?\n");
    EXPECT_FALSE(IsWindow(main));
}

// The handlers stay until the process exits: a signal that comes once the program has ended, as its
// process exits, leaves the program's exit code (it ended the process with 143 when the handlers were
// given back at the end of main); a second one during the ending still ends it at once.
TEST(EndSignalsTest, ASignalAsTheProcessExitsLeavesTheProgramsExitCode) {
    EXPECT_EXIT(
        {
            sys::CatchEndSignals();
            std::raise(SIGTERM);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            sys::CatchEndSignals();
            std::raise(SIGTERM);
            std::raise(SIGHUP);
            std::exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGHUP), "");
}

} // namespace
} // namespace plat::testing

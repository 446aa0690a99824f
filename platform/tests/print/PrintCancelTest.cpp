// The printcancel fault setting presses the Cancel button of a program's printing dialog. Here the
// program is played by the test as a report printer does it: the main window disabled, a modeless
// "Printing" dialog whose Cancel sets a flag, and an abort procedure that handles the waiting messages
// (passing the dialog's own through IsDialogMessage) and answers "stop" once the flag is set.
#include "PrintFolder.h"

#include "platform/api/Dialog.h"
#include "platform/api/Printer.h"
#include "platform/tests/wm/SessionFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat::print::test {
namespace {

DialogTemplate PrintingDialog() {
    DialogTemplate t;
    t.name = "PRINT_ABORT";
    t.caption = "Printing";
    t.style = style::Popup | style::Caption | dialogstyle::ModalFrame;
    t.x = 40;
    t.y = 40;
    t.cx = 120;
    t.cy = 64;
    t.items = {
        {controlclass::Static, "Tallyjar", -1, 0, 6, 120, 8, staticstyle::Center},
        {controlclass::Static, "Report", -1, 0, 16, 120, 8, staticstyle::Center},
        {controlclass::Button, "Cancel", 2, 40, 40, 40, 14, buttonstyle::DefPushButton | style::TabStop},
    };
    return t;
}

class PrintCancelTest : public plat::testing::SessionTest {
protected:
    // Prints one page with the fault list given; the escapes' results.
    std::vector<int> print(std::string_view faults) {
        folder_.emplace(faults);
        Wnd main = makeWindow("Tallyjar", Rect::fromSize(0, 0, 640, 480));
        pump();
        auto dc = CreatePrinterDC("PDF", "Tallyjar PDF", "TALLYJAR.PDF");
        EXPECT_NE(dc, nullptr);
        if (!dc) return {};
        EnableWindow(main, false);
        dialog_ =
            CreateDialog(PrintingDialog(), main, [this](Wnd, MessageId id, std::uintptr_t p1, std::intptr_t) {
                if (id == msg::InitDialog) return true;
                if (id != msg::Command) return false;
                commands_.push_back(LowWord(p1));
                aborted_ = true;
                return true;
            });
        ShowWindow(dialog_, Show::Normal);
        UpdateWindow(dialog_);
        std::vector<int> results;
        results.push_back(dc->setAbortProcedure([this] { return abortProcedure(); }));
        results.push_back(dc->startDocument("Tallyjar"));
        dc->textOut(0, 0, "Hello");
        results.push_back(dc->newFrame());
        results.push_back(dc->endDocument());
        EnableWindow(main, true);
        DestroyWindow(dialog_);
        return results;
    }

    bool abortProcedure() {
        ++calls_;
        Message m;
        while (!aborted_ && PeekMessage(m, Peek::Remove)) {
            if (!IsDialogMessage(dialog_, m)) {
                TranslateMessage(m);
                DispatchMessage(m);
            }
        }
        return !aborted_;
    }

    std::vector<std::string> files() const { return folder_->files(); }

    std::optional<PrintFolder> folder_;
    Wnd dialog_;
    bool aborted_ = false;
    int calls_ = 0;
    std::vector<unsigned> commands_;
};

TEST_F(PrintCancelTest, CancelPressedWhileThePageIsProducedStopsTheJob) {
    const std::vector<int> results = print("printcancel@2");
    EXPECT_EQ(results, (std::vector<int>{1, 1, printresult::Cancelled, printresult::Cancelled}));
    EXPECT_EQ(commands_, std::vector<unsigned>{2}); // the dialog saw its Cancel button clicked
    EXPECT_EQ(calls_, 2);
    EXPECT_EQ(files(), std::vector<std::string>{});
}

TEST_F(PrintCancelTest, CancelPressedAtTheEndStopsTheJob) {
    const std::vector<int> results = print("printcancel@5");
    EXPECT_EQ(results, (std::vector<int>{1, 1, 1, printresult::Cancelled}));
    EXPECT_EQ(commands_, std::vector<unsigned>{2});
    EXPECT_EQ(files(), std::vector<std::string>{});
}

TEST_F(PrintCancelTest, WithoutAPressTheJobPrints) {
    const std::vector<int> results = print("");
    EXPECT_EQ(results, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(commands_.empty());
    EXPECT_EQ(calls_, 5);
    EXPECT_EQ(files(), std::vector<std::string>{"TALLYJAR.PDF"});
}

} // namespace
} // namespace plat::print::test

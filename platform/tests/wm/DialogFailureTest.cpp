// A dialog whose template names a class nobody registered, or a control that refuses to be made, does not
// open: DialogBox gives -1, CreateDialog no window, nothing is left on the screen, and the failing item is
// named on standard error and to the observer.
#include "SessionFixture.h"

#include "platform/api/Dialog.h"

#include <string>
#include <vector>

namespace plat::testing {
namespace {

// Tries to open dialogs with a bad item among good ones and checks that nothing remains but a
// report. Set-up registers a class that refuses creation, attaches an observer and notes the open
// windows for later comparison. WithItem then builds the template, and standard error is captured
// around the call that opens the dialog.
constexpr const char* RefusingClass = "Refusing";

class FailureObserver final : public wm::SessionObserver {
public:
    // Keeps a copy, so the details can be checked after the dialog call has returned.
    void dialogFailed(const wm::DialogFailure& f) override { failures.push_back(f); }
    void dialogShown(Wnd) override { ++shown; }
    void windowClosed(Wnd) override { ++closed; }
    std::vector<wm::DialogFailure> failures;
    int shown = 0;
    int closed = 0;
};

class DialogFailureTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        WindowClass refusing;
        refusing.name = RefusingClass;
        // Answering Create with -1 makes the window's creation fail; other messages get the
        // default handling.
        refusing.procedure = [](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
            return id == msg::Create ? -1 : DefaultWindowProc(w, id, p1, p2);
        };
        ASSERT_TRUE(RegisterWindowClass(refusing));
        session().observer = &observer_;
        owner_ = makeWindow("Owner", Rect::fromSize(10, 10, 400, 300));
        windowsBefore_ = GetTopLevelWindows(); // the owner and the desktop's hidden Program Manager
    }
    void TearDown() override {
        // The session points at a member of this fixture, so it lets go before the base class
        // takes things down.
        session().observer = nullptr;
        SessionTest::TearDown();
    }

    // OK, a field and Cancel, with `bad` put in at `at`.
    static DialogTemplate WithItem(int at, DialogItem bad) {
        DialogTemplate t;
        t.name = "DEPOSIT";
        t.caption = "Deposit";
        t.cx = 160;
        t.cy = 80;
        t.items = {
            {controlclass::Button, "OK", 1, 20, 60, 40, 14, buttonstyle::DefPushButton},
            {controlclass::Edit, "", 201, 8, 8, 100, 12, style::Border},
            {controlclass::Button, "Cancel", 2, 80, 60, 40, 14, 0},
        };
        // Positions 0 to 3 are valid, 3 being behind Cancel.
        t.items.insert(t.items.begin() + at, std::move(bad));
        return t;
    }

    FailureObserver observer_;
    Wnd owner_;
    std::vector<Wnd> windowsBefore_;
};

struct FailureCase {
    const char* what;
    int at;
    DialogItem item;
    const char* reason;
};

// The bad item comes between, after and before the good ones. At 3 all the good controls precede
// it and must vanish with the dialog. An empty class name counts as an unknown class.
const FailureCase Cases[] = {
    {"unknown class", 1, {"Edti", "", 202, 8, 24, 100, 12, 0}, "no such window class"},
    {"refusing control",
     3,
     {RefusingClass, "x", 203, 8, 40, 100, 12, 0},
     "the control refused to be created"},
    {"first item", 0, {"", "", 7, 0, 0, 10, 10, 0}, "no such window class"},
};

TEST_F(DialogFailureTest, ModalDialogReturnsMinusOneAndNamesTheItem) {
    for (const FailureCase& c : Cases) {
        SCOPED_TRACE(c.what);
        observer_.failures.clear();
        // Has to stay 0: the dialog's procedure may not hear of a dialog that never opened.
        int procedureCalls = 0;
        ::testing::internal::CaptureStderr();
        int result =
            DialogBox(WithItem(c.at, c.item), owner_, [&](Wnd, MessageId, std::uintptr_t, std::intptr_t) {
                ++procedureCalls;
                return false;
            });
        std::string said = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(result, -1);
        EXPECT_EQ(procedureCalls, 0);
        EXPECT_EQ(GetTopLevelWindows(), windowsBefore_);
        // A modal dialog disables its owner while it is open, so a failed one must not leave it
        // that way.
        EXPECT_TRUE(IsWindowEnabled(owner_));
        // Neither count can be negative, so a sum of 0 means both are 0.
        EXPECT_EQ(observer_.shown + observer_.closed, 0);
        ASSERT_EQ(observer_.failures.size(), 1u);
        const wm::DialogFailure& f = observer_.failures[0];
        EXPECT_EQ(f.templateName, "DEPOSIT");
        EXPECT_EQ(f.caption, "Deposit");
        EXPECT_EQ(f.item, c.at);
        EXPECT_EQ(f.id, c.item.id);
        EXPECT_EQ(f.className, c.item.className);
        EXPECT_EQ(f.reason, c.reason);
        // For the first case this reads: item 1 (id 202, class "Edti"): no such window class.
        // Comparing the whole text also rules out further output.
        std::string expected = "platform: dialog DEPOSIT (\"Deposit\") cannot open: item " +
                               std::to_string(c.at) + " (id " + std::to_string(c.item.id) + ", class \"" +
                               c.item.className + "\"): " + c.reason + "\n";
        EXPECT_EQ(said, expected);
    }
}

TEST_F(DialogFailureTest, ModelessDialogGivesNoWindow) {
    ::testing::internal::CaptureStderr();
    // The item that sat at 1 in the table goes in at 2, so the reported number must follow its
    // place in the template.
    Wnd dialog = CreateDialog(WithItem(2, Cases[0].item), owner_, nullptr);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(GetTopLevelWindows(), windowsBefore_);
    EXPECT_EQ(observer_.failures.size(), 1u);
    EXPECT_NE(said.find("item 2 (id 202, class \"Edti\")"), std::string::npos) << said;
}

} // namespace
} // namespace plat::testing

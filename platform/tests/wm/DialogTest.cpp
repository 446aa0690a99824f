// The dialog manager: Tab order, the default push button, Enter, Escape and Close, nested modal loops
// with their owners disabled in turn, and a message filter that brings F1 to the innermost dialog.
#include "SessionFixture.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/api/MessageBox.h"

#include <vector>

namespace plat::testing {
namespace {

// The order of the items is the Tab order: 201, 202, 1 and then 2, with the label left out because
// it is no tab stop. Buttons 1 and 2 carry the command ids that Enter and Escape fall back on.
// Dropping Cancel lets a test show that Escape does not need control 2.
DialogTemplate TwoFieldDialog(bool withCancel = true) {
    DialogTemplate t;
    t.caption = "Fields";
    t.cx = 160;
    t.cy = 80;
    t.items = {
        {controlclass::Edit, "", 201, 8, 8, 100, 12, style::Border | style::TabStop},
        {controlclass::Static, "label", 300, 8, 24, 40, 10, staticstyle::Left},
        {controlclass::Edit, "", 202, 8, 36, 100, 12, style::Border | style::TabStop},
        {controlclass::Button, "OK", 1, 20, 60, 40, 14, style::TabStop | buttonstyle::DefPushButton},
    };
    if (withCancel) t.items.push_back({controlclass::Button, "Cancel", 2, 80, 60, 40, 14, style::TabStop});
    return t;
}

// Runs a dialog that ends on the first command and records the focus at each idle turn.
class DialogTest : public SessionTest {
protected:
    // DialogBox returns only after EndDialog, so a test must queue its input before calling this.
    // The procedure stores the dialog's handle on every message, which lets those queued steps
    // find its controls.
    int runDialog(const DialogTemplate& t) {
        owner_ = makeWindow("Owner", Rect::fromSize(10, 10, 500, 400));
        pump();
        return DialogBox(t, owner_, [this](Wnd dialog, MessageId id, std::uintptr_t p1, std::intptr_t) {
            dialog_ = dialog;
            if (id != msg::Command) return false;
            EndDialog(dialog, int(LowWord(p1)));
            return true;
        });
    }
    // The focus is read when the step runs, which is after the input queued before it has been
    // handled, and not when the step is queued.
    void recordFocus() {
        whenIdle([this](frontend::InputSink&) { focusIds_.push_back(GetControlId(GetFocus())); });
    }
    Wnd owner_;
    Wnd dialog_;
    std::vector<int> focusIds_;
};

// The six records are the starting field 201, then 202, 1, 2 and a wrap to 201 for the four Tabs,
// and finally 2 for the step back. The label's 300 never turns up.
TEST_F(DialogTest, TabAndShiftTabWalkTheTabStopsSkippingStatics) {
    recordFocus();
    for (int i = 0; i < 4; ++i) {
        whenIdlePress(key::Tab);
        recordFocus();
    }
    // Shift has to stay down around the whole Tab press, which whenIdlePress cannot do with its
    // single key.
    whenIdle([](frontend::InputSink& s) {
        s.key(key::Shift, true);
        s.key(key::Tab, true);
        s.key(key::Tab, false);
        s.key(key::Shift, false);
    });
    recordFocus();
    // Without a closing key the modal loop would have nothing to end it.
    whenIdlePress(key::Escape);
    runDialog(TwoFieldDialog());
    EXPECT_EQ(focusIds_, (std::vector<int>{201, 202, 1, 2, 201, 2}));
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonOrTheFocusedPushButton) {
    // The focus starts in an edit field, so Enter goes to the default button, OK, and the dialog
    // returns 1.
    whenIdlePress(key::Enter);
    EXPECT_EQ(runDialog(TwoFieldDialog()), 1);

    whenIdlePress(key::Tab);
    whenIdlePress(key::Tab);
    whenIdlePress(key::Tab); // the focus is on Cancel, which takes the default look
    whenIdle([this](frontend::InputSink& s) {
        // The button type sits in the bits under TypeMask. Cancel gains the default type and OK
        // loses it, so only one of the two is the default at a time.
        EXPECT_EQ(GetWindowStyle(GetControl(dialog_, 2)) & buttonstyle::TypeMask, buttonstyle::DefPushButton);
        EXPECT_EQ(GetWindowStyle(GetControl(dialog_, 1)) & buttonstyle::TypeMask, buttonstyle::PushButton);
        s.key(key::Enter, true);
        s.key(key::Enter, false);
    });
    EXPECT_EQ(runDialog(TwoFieldDialog()), 2);
}

TEST_F(DialogTest, EscapeAndCloseSendCommandTwoEvenWithoutAControlTwo) {
    whenIdlePress(key::Escape);
    EXPECT_EQ(runDialog(TwoFieldDialog(false)), 2);
    // The handle is read when the step runs; by then the procedure has stored the new dialog's
    // window in place of the previous one's.
    whenIdle([this](frontend::InputSink&) { PostMessage(dialog_, msg::SysCommand, syscmd::Close, 0); });
    EXPECT_EQ(runDialog(TwoFieldDialog(false)), 2);
}

TEST_F(DialogTest, ClickingAButtonEndsTheDialogWithItsId) {
    // The button is looked up late because neither it nor its dialog exists when the click is
    // queued.
    whenIdleClick([this] { return GetControl(dialog_, 2); });
    EXPECT_EQ(runDialog(TwoFieldDialog()), 2);
}

// The dialog disables the main window, and the message box then disables the dialog. Closing them
// restores the owners in reverse: first the dialog, with main still off, then main.
TEST_F(DialogTest, NestedModalLoopsDisableEachOwnerInTurn) {
    Wnd main = makeWindow("Main", Rect::fromSize(0, 0, 600, 400));
    pump();
    std::vector<std::string> seen;
    auto state = [&](const char* when, Wnd dialog) {
        seen.push_back(std::string(when) + (IsWindowEnabled(main) ? " main:on" : " main:off") +
                       (IsWindowEnabled(dialog) ? " dialog:on" : " dialog:off"));
    };
    Wnd dialog;
    whenIdle([&](frontend::InputSink& s) {
        state("dialog", dialog);
        s.key(key::Enter, true); // the dialog's OK opens the message box
        s.key(key::Enter, false);
    });
    // This step runs inside the message box's loop, which is itself running inside the dialog's
    // handling of command 1.
    whenIdle([&](frontend::InputSink& s) {
        state("box", dialog);
        s.key(key::Enter, true);
        s.key(key::Enter, false);
    });
    whenIdle([&](frontend::InputSink& s) {
        state("after box", dialog);
        s.key(key::Escape, true);
        s.key(key::Escape, false);
    });
    DialogBox(TwoFieldDialog(), main, [&](Wnd d, MessageId id, std::uintptr_t p1, std::intptr_t) {
        dialog = d;
        if (id != msg::Command) return false;
        // The call returns when the box is closed, and the dialog carries on because EndDialog is
        // reached only for command 2, sent by Escape.
        if (LowWord(p1) == 1) MessageBox(d, "Inside", "Box", BoxStyle{});
        if (LowWord(p1) == 2) EndDialog(d, 2);
        return true;
    });
    seen.push_back(std::string("closed") + (IsWindowEnabled(main) ? " main:on" : " main:off"));
    EXPECT_EQ(seen, (std::vector<std::string>{"dialog main:off dialog:on", "box main:off dialog:off",
                                              "after box main:off dialog:on", "closed main:on"}));
    EXPECT_EQ(GetActiveWindow(), main);
}

// A help hook as programs install it: the innermost hooked dialog gets the request.
class HelpHook {
public:
    static constexpr MessageId HelpRequest = msg::User + 100;
    // Holds one dialog at a time: a second install does nothing until remove() is called, so an
    // outer dialog must give up the hook before an inner one can have it.
    void install(Wnd dialog) {
        if (hooked_) return;
        hooked_ = dialog;
        filter_ = InstallMessageFilter([this](int code, Message& m) {
            // Filters must pass a negative code on without acting on it.
            if (code < 0) return CallNextFilter(filter_, code, m);
            // Only keys seen by a dialog's loop count. The target is whichever dialog is hooked at
            // that moment, and the message names the window the key was meant for. Returning true
            // stops the key from going further.
            if (code == filtercode::Dialog && m.id == msg::KeyDown && m.p1 == std::uintptr_t(key::F1)) {
                SendMessage(hooked_, HelpRequest, m.window.value, 0);
                return true;
            }
            return false;
        });
    }
    void remove() {
        if (!hooked_) return;
        RemoveMessageFilter(filter_);
        // Clearing the handle is what allows the next install() to work.
        hooked_ = {};
    }

private:
    Wnd hooked_;
    FilterId filter_ = 0;
};

// The keys trace the hook's path: F1 reaches the outer dialog, Enter opens the inner one, F1
// reaches that, Escape closes it, F1 reaches the outer one again, and the last Escape ends it.
TEST_F(DialogTest, F1ReachesTheInnermostHookedDialogAndTheOuterOneAgainAfterwards) {
    Wnd main = makeWindow("Main", Rect::fromSize(0, 0, 600, 400));
    pump();
    HelpHook hook;
    std::vector<std::string> requests;
    auto procFor = [&](const std::string& name, bool opensInner) {
        // The name and the flag are captured by value because these parameters are gone by the
        // time the procedure runs; the hook and the list of requests outlive it and are shared.
        return [&, name, opensInner](Wnd d, MessageId id, std::uintptr_t p1, std::intptr_t) -> bool {
            if (id == msg::InitDialog) hook.install(d);
            if (id == HelpHook::HelpRequest) requests.push_back(name);
            if (id != msg::Command) return id == HelpHook::HelpRequest;
            if (LowWord(p1) == 1 && opensInner) {
                // Were the outer dialog still hooked, the inner one's install() would return early
                // and F1 would keep going to the outer.
                hook.remove();
                DialogTemplate inner = TwoFieldDialog();
                inner.caption = "Inner";
                DialogBox(inner, d, [&](Wnd di, MessageId idi, std::uintptr_t q1, std::intptr_t) -> bool {
                    if (idi == msg::InitDialog) hook.install(di);
                    if (idi == HelpHook::HelpRequest) requests.push_back("inner");
                    if (idi != msg::Command) return idi == HelpHook::HelpRequest;
                    hook.remove();
                    EndDialog(di, int(LowWord(q1)));
                    return true;
                });
                // The inner dialog removed its hook before ending, so the outer one has to take it
                // back here or the third F1 would reach nobody.
                hook.install(d);
                return true;
            }
            hook.remove();
            EndDialog(d, int(LowWord(p1)));
            return true;
        };
    };
    for (int keyCode : {key::F1, key::Enter, key::F1, key::Escape, key::F1, key::Escape})
        whenIdlePress(keyCode);
    DialogBox(TwoFieldDialog(), main, procFor("outer", true));
    EXPECT_EQ(requests, (std::vector<std::string>{"outer", "inner", "outer"}));
}

// The second click of a double click comes in before the first one's dialog opens; taken from the queue
// while the dialog holds the main window disabled, it goes nowhere.
TEST_F(DialogTest, ADoubleClickOnAButtonThatOpensADialogOpensOne) {
    int opened = 0;
    Wnd main = makeWindow("Main", Rect::fromSize(0, 0, 600, 400),
                          [&](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
                              if (id != msg::Command || LowWord(p1) != 7)
                                  return DefaultWindowProc(w, id, p1, p2);
                              ++opened;
                              DialogBox(TwoFieldDialog(), w,
                                        [](Wnd d, MessageId m, std::uintptr_t q1, std::intptr_t) {
                                            if (m != msg::Command) return false;
                                            EndDialog(d, int(LowWord(q1)));
                                            return true;
                                        });
                              return 0;
                          });
    CreateParams p;
    p.className = controlclass::Button;
    p.text = "Open";
    p.style = style::Child | style::Visible | buttonstyle::PushButton;
    p.rect = Rect::fromSize(20, 20, 80, 24);
    p.parent = main;
    // This id comes back in the low word of the command, where the main window's procedure looks
    // for 7.
    p.id = 7;
    const Wnd button = CreateWindow(p);
    pump();
    whenIdlePress(key::Escape); // closes the dialog
    whenIdlePress(key::Escape); // closes a second one, if it opened
    // Both clicks are queued before the pump. The first opens the dialog from inside the command
    // handler, so the second is taken by the dialog's own loop while main is disabled, and the
    // count stays at 1.
    ClickAtCentre(session(), button);
    ClickAtCentre(session(), button);
    pump();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(IsWindowEnabled(main));
}

// A close request during the dialog is dropped and not put off: it has still not arrived after the
// dialog has ended and the queue is handled. The same request then gets through once main is
// enabled again.
TEST_F(DialogTest, HostCloseIsIgnoredWhileTheMainWindowIsDisabled) {
    bool closed = false;
    Wnd main = makeWindow("Main", Rect::fromSize(0, 0, 600, 400),
                          [&](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
                              if (id == msg::Close) closed = true;
                              // Close is recorded and answered here without the default handling,
                              // which would destroy the window.
                              return id == msg::Close ? 0 : DefaultWindowProc(w, id, p1, p2);
                          });
    pump();
    whenIdle([](frontend::InputSink& s) { s.hostClose(); });
    whenIdlePress(key::Escape);
    DialogBox(TwoFieldDialog(), main, [](Wnd d, MessageId id, std::uintptr_t p1, std::intptr_t) {
        if (id != msg::Command) return false;
        EndDialog(d, int(LowWord(p1)));
        return true;
    });
    pump();
    EXPECT_FALSE(closed);
    session().hostClose();
    pump();
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace plat::testing

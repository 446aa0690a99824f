// What every dialog shares: centring with the screen clamp, control rectangles in client coordinates,
// fitting fields to fixed-pitch cells, and F1 reaching the innermost dialog that installed the hook.
#include "platform/tests/wm/SessionFixture.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/gfx/Font.h"

#include <string>
#include <vector>

namespace tjr {
namespace {

using plat::Rect;

constexpr int kField = 201;
constexpr int kList = 202;
constexpr int kButton = 203;

plat::DialogTemplate FieldsDialog(const char* caption, int cx = 160, int cy = 90) {
    plat::DialogTemplate t;
    t.caption = caption;
    t.cx = cx;
    t.cy = cy;
    t.items = {
        {plat::controlclass::Edit, "", kField, 8, 8, 100, 12, plat::style::Border | plat::style::TabStop},
        {plat::controlclass::ListBox, "", kList, 8, 26, 120, 40, plat::style::Border},
        {plat::controlclass::Button, "Go", kButton, 112, 8, 40, 12, plat::style::TabStop},
    };
    return t;
}

class DialogPlumbingTest : public plat::testing::SessionTest {
protected:
    // A modeless dialog over an owner at `ownerRect`, made the current window.
    plat::Wnd openOver(Rect ownerRect, const plat::DialogTemplate& t = FieldsDialog("Fields")) {
        owner_ = makeWindow("Owner", ownerRect);
        plat::Wnd dialog = plat::CreateDialog(
            t, owner_, [](plat::Wnd, plat::MessageId, std::uintptr_t, std::intptr_t) { return false; });
        pump();
        SetCurrentWindow(dialog);
        return dialog;
    }
    plat::Wnd owner_;
};

TEST_F(DialogPlumbingTest, CentreDialogCentresOverTheOwnerAndKeepsTheSize) {
    plat::Wnd dialog = openOver(Rect{100, 50, 501, 351});
    Rect before = plat::GetWindowRect(dialog);
    CentreDialog();
    Rect d = plat::GetWindowRect(dialog);
    EXPECT_EQ(d.width(), before.width());
    EXPECT_EQ(d.height(), before.height());
    EXPECT_EQ(d.left, 300 - before.width() / 2);
    EXPECT_EQ(d.top, 200 - before.height() / 2);
    EXPECT_EQ(CurrentWindow(), dialog);
}

// A dialog larger than its owner stops at pixel 1; one that would leave the screen on the right or at
// the bottom is pulled back to meet the edge.
TEST_F(DialogPlumbingTest, CentreDialogKeepsTheDialogOnTheScreen) {
    plat::Wnd dialog = openOver(Rect{0, 0, 40, 30});
    CentreDialog();
    Rect d = plat::GetWindowRect(dialog);
    EXPECT_EQ(d.left, 1);
    EXPECT_EQ(d.top, 1);

    dialog = openOver(Rect{560, 420, 640, 480});
    CentreDialog();
    d = plat::GetWindowRect(dialog);
    EXPECT_EQ(d.right, 640);
    EXPECT_EQ(d.bottom, 480);
}

// The rectangle is where the template put the control, in the dialog's client coordinates.
TEST_F(DialogPlumbingTest, GetControlRectIsTheControlsPlaceInTheClientArea) {
    openOver(Rect{20, 20, 600, 400});
    EXPECT_EQ(GetControlRect(kField), plat::DialogUnitsToPixels(8, 8, 100, 12));
    EXPECT_EQ(GetControlRect(kList), plat::DialogUnitsToPixels(8, 26, 120, 40));
}

TEST_F(DialogPlumbingTest, FitControlToTextSizesFieldsAndListsInFixedPitchCells) {
    openOver(Rect{20, 20, 600, 400});
    plat::TextMetrics fixed = plat::gfx::stockFont(plat::StockFont::SystemFixed).metrics();
    const int cell = fixed.maxCharWidth;
    const int h = fixed.height;
    const int s = plat::GetSystemMetric(plat::Metric::VScrollWidth);

    Rect field = GetControlRect(kField);
    FitControlToText(kField, FitAlignment::LeftKept, 25, 1);
    EXPECT_EQ(GetControlRect(kField),
              Rect::fromSize(field.left, field.bottom - h - 2, 26 * cell, (3 * h) / 2));
    EXPECT_EQ(plat::GetWindowFont(plat::GetControl(CurrentWindow(), kField)), plat::StockFont::SystemFixed);

    field = GetControlRect(kField);
    FitControlToText(kField, FitAlignment::Centred, 4, 3);
    EXPECT_EQ(GetControlRect(kField),
              Rect::fromSize((field.left + field.right - 5 * cell) / 2, field.bottom - h - 3, 5 * cell,
                             (3 * h) / 2 + 2 * (h + 1)));

    Rect list = GetControlRect(kList);
    FitControlToText(kList, FitAlignment::CentredBesideScrollBar, 20, 0);
    EXPECT_EQ(GetControlRect(kList), Rect::fromSize((list.left + list.right - s - 21 * cell) / 2,
                                                    list.top - 1, 21 * cell + s, list.height() + 1));
}

// The control overlaps the anchor's right edge by one pixel, top-aligned with it and as tall.
TEST_F(DialogPlumbingTest, PlaceRightOfPutsTheControlAgainstTheAnchor) {
    openOver(Rect{20, 20, 600, 400});
    int width = GetControlRect(kButton).width();
    Rect anchor = GetControlRect(kList);
    PlaceRightOf(kButton, kList);
    EXPECT_EQ(GetControlRect(kButton), Rect::fromSize(anchor.right - 1, anchor.top, width, anchor.height()));
}

// Two hooked dialogs, the inner opened from the outer as every dialog does it: the outer removes its
// hook around the inner and installs it again afterwards. F1 reaches whichever is innermost, with
// the control that had the focus.
class HelpHookTest : public plat::testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        owner_ = makeWindow("Owner", Rect::fromSize(10, 10, 600, 440));
        pump();
    }

    bool outerProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1) {
        SetCurrentWindow(dialog);
        if (id == plat::msg::InitDialog) {
            InstallHelpHook();
            return false;
        }
        if (id == HelpRequestMessage) return record("outer", p1);
        if (id != plat::msg::Command) return false;
        if (plat::LowWord(p1) == kButton) {
            RemoveHelpHook();
            plat::DialogBox(FieldsDialog("Inner"), dialog,
                            [this](plat::Wnd d, plat::MessageId m, std::uintptr_t a, std::intptr_t) {
                                return innerProc(d, m, a);
                            });
            SetCurrentWindow(dialog);
            InstallHelpHook();
            return true;
        }
        if (plat::LowWord(p1) != 2) return false;
        RemoveHelpHook();
        plat::EndDialog(dialog, 2);
        return true;
    }

    bool innerProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1) {
        SetCurrentWindow(dialog);
        if (id == plat::msg::InitDialog) {
            InstallHelpHook();
            return false;
        }
        if (id == HelpRequestMessage) return record("inner", p1);
        if (id != plat::msg::Command || plat::LowWord(p1) != 2) return false;
        RemoveHelpHook();
        RemoveHelpHook(); // twice in a row is harmless
        plat::EndDialog(dialog, 2);
        return true;
    }

    bool record(const std::string& who, std::uintptr_t target) {
        requests_.push_back(who + " " + std::to_string(plat::GetControlId(plat::Wnd{std::uint32_t(target)})));
        return true;
    }

    void runOuter() {
        plat::DialogBox(FieldsDialog("Outer"), owner_,
                        [this](plat::Wnd d, plat::MessageId m, std::uintptr_t a, std::intptr_t) {
                            return outerProc(d, m, a);
                        });
    }

    plat::Wnd owner_;
    std::vector<std::string> requests_;
};

TEST_F(HelpHookTest, F1ReachesTheInnermostHookedDialog) {
    whenIdlePress(plat::key::F1);
    whenIdlePress(plat::key::Tab); // to the Go button
    whenIdlePress(plat::key::F1);
    whenIdlePress(plat::key::Space); // Go opens the inner dialog
    whenIdlePress(plat::key::F1);
    whenIdlePress(plat::key::Escape);
    whenIdlePress(plat::key::F1);
    whenIdlePress(plat::key::Escape);
    runOuter();
    EXPECT_EQ(requests_, (std::vector<std::string>{"outer 201", "outer 203", "inner 201", "outer 203"}));

    // Both hooks are gone: a new dialog installs its own and gets F1 again.
    requests_.clear();
    whenIdlePress(plat::key::F1);
    whenIdlePress(plat::key::Escape);
    runOuter();
    EXPECT_EQ(requests_, (std::vector<std::string>{"outer 201"}));
}

// Without the hook F1 is an ordinary key: nothing asks for help and the dialog stays open.
TEST_F(HelpHookTest, ADialogWithoutTheHookGetsNoHelpRequest) {
    bool helpAsked = false;
    whenIdlePress(plat::key::F1);
    whenIdlePress(plat::key::Escape);
    int result = plat::DialogBox(FieldsDialog("Plain"), owner_,
                                 [&](plat::Wnd d, plat::MessageId m, std::uintptr_t a, std::intptr_t) {
                                     if (m == HelpRequestMessage) helpAsked = true;
                                     if (m != plat::msg::Command || plat::LowWord(a) != 2) return false;
                                     plat::EndDialog(d, 2);
                                     return true;
                                 });
    EXPECT_EQ(result, 2);
    EXPECT_FALSE(helpAsked);
}

} // namespace
} // namespace tjr

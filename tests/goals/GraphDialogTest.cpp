// The GRAPH dialog from the register's graph button: the account's name as caption, the 53 weekly
// lines beside the drawing, and Bigger and Smaller stepping the scale within 1..13 with a beep at
// either end, each step redrawing the graph with its labels.
#include "goals/GraphDialog.h"

#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/api/ListBox.h"
#include "register/Toolbar.h"
#include "resources/GraphDialogs.h"
#include "tests/register/RegisterScreenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tjr {
namespace {

using namespace graph;

// An amount label of the graph: 7 characters of digits, blanks and a minus sign.
bool IsLabel(const std::string& text) {
    return text.size() == 7 && text.find_first_not_of(" -0123456789") == std::string::npos;
}

class GraphDialogTest : public testing::RegisterScreenTest {
protected:
    struct Seen : plat::wm::SessionObserver {
        int beeps = 0;
        std::vector<std::string> texts;
        std::function<void(plat::Wnd)> onDialog;
        void beeped() override { ++beeps; }
        void dialogShown(plat::Wnd dialog) override {
            if (onDialog) onDialog(dialog);
        }
        void textDrawn(plat::Wnd, std::string_view text, plat::Point, plat::Color,
                       std::optional<plat::Color>) override {
            texts.emplace_back(text);
        }
    };

    void SetUp() override {
        RegisterScreenTest::SetUp();
        session().observer = &seen_;
    }

    // Opens the graph from the register's toolbar, runs `act` on it once it waits, and closes it with
    // Escape.
    void withGraph(std::function<void(plat::Wnd)> act) {
        if (!entered_) enter();
        entered_ = true;
        whenIdle([act](plat::frontend::InputSink& input) {
            act(plat::GetActiveWindow()); // a failed ASSERT returns here too
            input.key(plat::key::Escape, true);
            input.key(plat::key::Escape, false);
        });
        RegisterCommand(kGraphButtonId);
    }

    // Presses a button and gives the amount labels it drew, from the top.
    std::vector<std::string> press(plat::Wnd dialog, int button) {
        seen_.texts.clear();
        plat::SendMessage(dialog, plat::msg::Command, std::uintptr_t(button));
        std::vector<std::string> labels;
        for (const std::string& t : seen_.texts)
            if (IsLabel(t)) labels.push_back(t);
        return labels;
    }

    Seen seen_;
    bool entered_ = false;
};

TEST_F(GraphDialogTest, OpensWithTheAccountsNameAndItsWeeks) {
    account().openingBalance = 1234;
    account().goalCount = 1;
    account().goal(1).date = {27, 1, 1};
    account().goal(1).amount = 234;
    bool opened = false;
    withGraph([&](plat::Wnd dialog) {
        opened = true;
        EXPECT_EQ(plat::GetWindowText(dialog), "Ann");
        ASSERT_EQ(plat::ListGetCount(dialog, kList), 53);
        EXPECT_EQ(plat::ListGetText(dialog, kList, 0), "Dec 16 26     12.34");
        EXPECT_EQ(plat::ListGetText(dialog, kList, 2), "Dec 30 26     12.34");
        EXPECT_EQ(plat::ListGetText(dialog, kList, 3), "Jan  6 27     10.00");
        EXPECT_EQ(plat::ListGetText(dialog, kList, 52), "Dec 15 27     10.00");
        EXPECT_EQ(plat::ListGetCurSel(dialog, kList), 0);
        EXPECT_TRUE(plat::IsWindowVisible(plat::GetControl(dialog, kList))) << "shown by the paint";
        EXPECT_FALSE(plat::IsWindowVisible(plat::GetControl(dialog, kDrawingArea)));
        const plat::Rect list = plat::GetWindowRect(plat::GetControl(dialog, kList));
        EXPECT_EQ(list.width(), 20 * program.metrics.fixedMaxCharWidth + program.metrics.scrollBarWidth);
        // Selecting another line changes nothing.
        plat::ListSetCurSel(dialog, kList, 5);
        plat::SendMessage(dialog, plat::msg::Command, plat::MakeWords(kList, plat::notify::SelChange));
        EXPECT_TRUE(plat::IsWindow(dialog));
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(program.weeklyProjection[0], 1234);
    EXPECT_EQ(program.weeklyProjection[3], 1000);
    EXPECT_EQ(seen_.beeps, 0);
}

TEST_F(GraphDialogTest, BiggerAndSmallerStepWithinTheScaleAndBeepAtItsEnds) {
    // All bars 0: the drawing chooses the smallest step, 5.00 a band.
    withGraph([&](plat::Wnd dialog) {
        EXPECT_EQ(press(dialog, kBigger), std::vector<std::string>{}) << "at step 1";
        EXPECT_EQ(seen_.beeps, 1);
        // Each step's top label: five bands of it, in whole currency units.
        const char* top[] = {"     50", "    100", "    250", "    500", "   1000", "   2500",
                             "   5000", "  10000", "  25000", "  50000", " 100000", " 250000"};
        for (int step = 2; step <= 13; ++step) {
            const std::vector<std::string> labels = press(dialog, kSmaller);
            EXPECT_EQ(labels.size(), 6u) << step;
            EXPECT_EQ(labels.empty() ? "" : labels.front(), top[step - 2]) << step;
            EXPECT_EQ(labels.empty() ? "" : labels.back(), "      0") << step;
        }
        EXPECT_EQ(seen_.beeps, 1);
        EXPECT_EQ(press(dialog, kSmaller), std::vector<std::string>{}) << "at step 13";
        EXPECT_EQ(seen_.beeps, 2);
        EXPECT_EQ(press(dialog, kBigger), (std::vector<std::string>{" 100000", "  80000", "  60000",
                                                                    "  40000", "  20000", "      0"}));
        EXPECT_EQ(seen_.beeps, 2);
    });
}

// Steps pressed before the first paint start from the scale that paint would choose (here the
// smallest, all bars being 0) and stay within 1..13; the first paint then draws the stepped scale.
TEST_F(GraphDialogTest, StepsBeforeTheFirstPaintStartFromTheScaleItWouldChoose) {
    struct Case {
        std::vector<int> presses;
        const char* topLabel;
        int beeps;
    } cases[] = {
        {{kSmaller, kSmaller}, "    100", 0},
        {{kBigger}, "     25", 1},
        {{kBigger, kSmaller}, "     50", 1},
    };
    for (const Case& c : cases) {
        seen_.texts.clear();
        seen_.beeps = 0;
        seen_.onDialog = [&](plat::Wnd dialog) {
            seen_.texts.clear();
            for (int button : c.presses)
                plat::PostMessage(dialog, plat::msg::Command, std::uintptr_t(button));
        };
        withGraph([&](plat::Wnd) {});
        seen_.onDialog = nullptr;
        std::vector<std::string> labels;
        for (const std::string& t : seen_.texts)
            if (IsLabel(t)) labels.push_back(t);
        ASSERT_FALSE(labels.empty()) << c.topLabel;
        EXPECT_EQ(labels.front(), c.topLabel);
        EXPECT_EQ(seen_.beeps, c.beeps) << c.topLabel;
    }
}

} // namespace
} // namespace tjr

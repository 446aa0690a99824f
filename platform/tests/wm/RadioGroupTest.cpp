// Radio buttons in a dialog: the arrow keys move the focus round the buttons of a group (a group starts
// at a control with style::Group) and choose the button they reach as a click does, Tab leaves the group
// as a whole, and tabbing into a group lands on its checked button without choosing anything. Each case
// runs with automatic radio buttons, which check themselves, and with plain ones, which the dialog's
// procedure checks when it hears of the click.
#include "SessionFixture.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"

#include <vector>

namespace plat::testing {
namespace {

constexpr int FirstRadio = 227;
constexpr int LastRadio = 230;

DialogTemplate FrequencyDialog(std::uint32_t radio) {
    DialogTemplate t;
    t.caption = "Frequency";
    t.cx = 160;
    t.cy = 120;
    t.items = {
        {controlclass::Edit, "", 151, 8, 8, 100, 12, style::Border | style::TabStop | style::Group},
        {controlclass::Button, "Frequency", 235, 4, 24, 150, 64, buttonstyle::GroupBox | style::Group},
        {controlclass::Button, "Weekly", 227, 8, 34, 60, 10, radio | style::TabStop | style::Group},
        {controlclass::Button, "Monthly", 228, 8, 46, 60, 10, radio},
        {controlclass::Button, "Quarterly", 229, 8, 58, 60, 10, radio | style::Disabled},
        {controlclass::Button, "Annually", 230, 8, 70, 60, 10, radio},
        {controlclass::Button, "OK", 1, 20, 96, 40, 14,
         style::TabStop | style::Group | buttonstyle::DefPushButton},
    };
    return t;
}

// The radio button of the group that is checked, 0 for none.
int CheckedRadio(Wnd dialog) {
    for (int id = FirstRadio; id <= LastRadio; ++id) {
        if (IsButtonChecked(dialog, id)) return id;
    }
    return 0;
}

// Runs the dialog through the queued steps (the focus and the checked button are recorded after each
// key). OK (Enter) ends it with the checked button's id, Escape with 2. The procedure checks a plain
// radio button alone in its group when it is clicked, as programs do.
class RadioGroupTest : public SessionTest, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    void pressKeys(std::initializer_list<int> keys, bool shifted = false) {
        for (int k : keys) {
            whenIdle([k, shifted](frontend::InputSink& sink) {
                if (shifted) sink.key(key::Shift, true);
                sink.key(k, true);
                sink.key(k, false);
                if (shifted) sink.key(key::Shift, false);
            });
            whenIdle([this](frontend::InputSink&) {
                focusIds_.push_back(GetControlId(GetFocus()));
                checkedIds_.push_back(CheckedRadio(dialog_));
            });
        }
    }
    void focusOn(int id) {
        whenIdle([this, id](frontend::InputSink&) { SetFocus(GetControl(dialog_, id)); });
    }
    void check(int id) {
        whenIdle([this, id](frontend::InputSink&) { CheckButton(dialog_, id, true); });
    }
    // The dialog's result; the last step queued must end it.
    int run() {
        Wnd owner = makeWindow("Owner", Rect::fromSize(10, 10, 500, 400));
        pump();
        return DialogBox(FrequencyDialog(GetParam()), owner,
                         [this](Wnd dialog, MessageId id, std::uintptr_t p1, std::intptr_t) {
                             dialog_ = dialog;
                             return id == msg::Command && command(dialog, int(LowWord(p1)));
                         });
    }
    int runToEscape() {
        whenIdlePress(key::Escape);
        return run();
    }

    Wnd dialog_;
    std::vector<int> focusIds_;
    std::vector<int> checkedIds_;
    std::vector<int> clicks_;          // the radio buttons the procedure heard of, in order
    std::vector<bool> checkedOnClick_; // whether each was checked when its notification came

private:
    bool command(Wnd dialog, int id) {
        if (id == 1 || id == 2) {
            EndDialog(dialog, id == 1 ? CheckedRadio(dialog) : 2);
        } else if (id >= FirstRadio && id <= LastRadio) {
            clicks_.push_back(id);
            checkedOnClick_.push_back(IsButtonChecked(dialog, id));
            if (GetParam() == buttonstyle::RadioButton) {
                for (int r = FirstRadio; r <= LastRadio; ++r)
                    CheckButton(dialog, r, r == id);
            }
        }
        return true;
    }
};

TEST_P(RadioGroupTest, ArrowsGoRoundTheEnabledButtonsOfTheGroupChoosingEachAndEnterKeepsTheLast) {
    check(227);
    focusOn(227);
    pressKeys({key::Down, key::Down, key::Down, key::Right, key::Up, key::Left, key::Up});
    whenIdlePress(key::Enter);
    EXPECT_EQ(run(), 228) << "Enter gives the choice the arrows made";
    const std::vector<int> visited{228, 230, 227, 228, 227, 230, 228};
    EXPECT_EQ(focusIds_, visited);
    EXPECT_EQ(clicks_, visited) << "each button reached sends the click notification";
    EXPECT_EQ(checkedIds_, visited) << "the button reached is the only one checked";
    if (GetParam() == buttonstyle::AutoRadioButton) {
        EXPECT_EQ(checkedOnClick_, std::vector<bool>(visited.size(), true))
            << "an automatic button is checked before the dialog hears of it";
    }
}

TEST_P(RadioGroupTest, ArrowsOutsideARadioGroupAreTheControlsOwn) {
    focusOn(1);
    pressKeys({key::Down, key::Up});
    EXPECT_EQ(runToEscape(), 2);
    EXPECT_EQ(focusIds_, (std::vector<int>{1, 1}));
    EXPECT_TRUE(clicks_.empty());
}

TEST_P(RadioGroupTest, TabLeavesTheGroupAsAWholeEitherWay) {
    focusOn(228);
    pressKeys({key::Tab});
    focusOn(230);
    pressKeys({key::Tab}, true);
    EXPECT_EQ(runToEscape(), 2);
    EXPECT_EQ(focusIds_, (std::vector<int>{1, 151}));
}

TEST_P(RadioGroupTest, TabbingIntoTheGroupLandsOnItsCheckedButtonWithoutChoosing) {
    pressKeys({key::Tab}); // from the first field; with none checked, the group's tab stop
    check(230);
    focusOn(151);
    pressKeys({key::Tab});
    focusOn(1);
    pressKeys({key::Tab}, true);
    EXPECT_EQ(runToEscape(), 2);
    EXPECT_EQ(focusIds_, (std::vector<int>{227, 230, 230}));
    EXPECT_EQ(checkedIds_, (std::vector<int>{0, 230, 230}));
    EXPECT_TRUE(clicks_.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RadioGroupTest,
                         ::testing::Values(buttonstyle::RadioButton, buttonstyle::AutoRadioButton),
                         [](const ::testing::TestParamInfo<std::uint32_t>& kind) {
                             return kind.param == buttonstyle::RadioButton ? "Plain" : "Automatic";
                         });

} // namespace
} // namespace plat::testing

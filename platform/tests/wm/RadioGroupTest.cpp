// Radio buttons in a dialog: the arrow keys move the focus round the buttons of a group (a group starts
// at a control with style::Group), Tab leaves the group as a whole, and tabbing into a group lands on
// its checked button. Moving the focus never clicks or checks anything.
#include "SessionFixture.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"

#include <vector>

namespace plat::testing {
namespace {

DialogTemplate FrequencyDialog() {
    DialogTemplate t;
    t.caption = "Frequency";
    t.cx = 160;
    t.cy = 120;
    const std::uint32_t radio = buttonstyle::RadioButton;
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

// Runs the dialog through the queued steps (the focus is recorded after each key) and ends it with Escape.
class RadioGroupTest : public SessionTest {
protected:
    void pressKeys(std::initializer_list<int> keys, bool shifted = false) {
        for (int k : keys) {
            whenIdle([k, shifted](frontend::InputSink& sink) {
                if (shifted) sink.key(key::Shift, true);
                sink.key(k, true);
                sink.key(k, false);
                if (shifted) sink.key(key::Shift, false);
            });
            whenIdle([this](frontend::InputSink&) { focusIds_.push_back(GetControlId(GetFocus())); });
        }
    }
    void focusOn(int id) {
        whenIdle([this, id](frontend::InputSink&) { SetFocus(GetControl(dialog_, id)); });
    }
    void check(int id) {
        whenIdle([this, id](frontend::InputSink&) { CheckButton(dialog_, id, true); });
    }
    // The ids focused after each key.
    std::vector<int> run() {
        whenIdlePress(key::Escape);
        Wnd owner = makeWindow("Owner", Rect::fromSize(10, 10, 500, 400));
        pump();
        DialogBox(FrequencyDialog(), owner,
                  [this](Wnd dialog, MessageId id, std::uintptr_t p1, std::intptr_t) {
                      dialog_ = dialog;
                      if (id != msg::Command) return false;
                      if (LowWord(p1) == 2) {
                          EndDialog(dialog, 2);
                      } else {
                          commands_.push_back(LowWord(p1));
                      }
                      return true;
                  });
        return focusIds_;
    }

    Wnd dialog_;
    std::vector<int> focusIds_;
    std::vector<unsigned> commands_;
};

TEST_F(RadioGroupTest, ArrowsGoRoundTheEnabledButtonsOfTheGroupWithoutClicking) {
    focusOn(227);
    pressKeys({key::Down, key::Down, key::Down, key::Right, key::Up, key::Left, key::Up});
    whenIdle([this](frontend::InputSink&) {
        for (int id : {227, 228, 229, 230})
            EXPECT_FALSE(IsButtonChecked(dialog_, id)) << id;
    });
    EXPECT_EQ(run(), (std::vector<int>{228, 230, 227, 228, 227, 230, 228}));
    EXPECT_TRUE(commands_.empty());
}

TEST_F(RadioGroupTest, ArrowsOutsideARadioGroupAreTheControlsOwn) {
    focusOn(1);
    pressKeys({key::Down, key::Up});
    EXPECT_EQ(run(), (std::vector<int>{1, 1}));
}

TEST_F(RadioGroupTest, TabLeavesTheGroupAsAWholeEitherWay) {
    focusOn(228);
    pressKeys({key::Tab});
    focusOn(230);
    pressKeys({key::Tab}, true);
    EXPECT_EQ(run(), (std::vector<int>{1, 151}));
}

TEST_F(RadioGroupTest, TabbingIntoTheGroupLandsOnItsCheckedButton) {
    pressKeys({key::Tab}); // from the first field; with none checked, the group's tab stop
    check(230);
    focusOn(151);
    pressKeys({key::Tab});
    focusOn(1);
    pressKeys({key::Tab}, true);
    EXPECT_EQ(run(), (std::vector<int>{227, 230, 230}));
}

} // namespace
} // namespace plat::testing

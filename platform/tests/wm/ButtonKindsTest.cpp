// The button kinds beside the push button: check boxes and radio buttons only notify their parent and
// show the mark the program sets; a group box lets clicks through to what lies under it; an owner-drawn
// button asks its parent to draw it in the order the program's toolbar relies on.
#include "ControlsFixture.h"

#include "platform/api/Controls.h"

namespace plat::testing {
namespace {

// Runs each test below once per button type. GetParam() is the type's style bits, which also
// decide the size of the mark.
class CheckButtonTest : public ControlsTest, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        button_ = makeControl(controlclass::Button, "&Weekly", GetParam() | style::TabStop,
                              Rect::fromSize(40, 40, 120, 20), StockFont::System, 227);
    }
    bool checked() { return SendMessage(button_, buttonmsg::GetCheck) != 0; }
    // What the parent should record for one click: the button's id, the Clicked notification and
    // the button's handle.
    CommandSeen clicked() const { return {227, unsigned(notify::Clicked), button_.value}; }
    void click() { clickAtCentre(button_); }
    // The middle of the mark (13 pixels square for a check box, 12 for a radio button, centred
    // vertically), where the X crosses or the dot sits.
    std::uint32_t markCentre() {
        // In a client area 20 high, a check box mark starts at (20 - 13) / 2 = 3, so its middle is
        // at y = 9. A radio button's starts at 4, which gives y = 10.
        int size = GetParam() == buttonstyle::CheckBox ? 13 : 12;
        Point centre = ClientToScreen(button_, {6, (GetClientRect(button_).height() - size) / 2 + 6});
        return session().compose().at(centre.x, centre.y);
    }

    Wnd button_;
};

TEST_P(CheckButtonTest, AClickOnlyNotifiesTheParentAndLeavesTheMarkAlone) {
    click();
    EXPECT_EQ(commands_, std::vector<CommandSeen>{clicked()});
    EXPECT_FALSE(checked());
    // The mark is set by hand so that a button which toggled itself would be caught: after one
    // more click by mouse and one by Space it must still be set.
    SendMessage(button_, buttonmsg::SetCheck, 1);
    click();
    SetFocus(button_);
    press(key::Space);
    EXPECT_EQ(commands_, (std::vector<CommandSeen>{clicked(), clicked(), clicked()}));
    EXPECT_TRUE(checked());
}

TEST_P(CheckButtonTest, SetCheckKeepsTheMarkAndShowsIt) {
    // Reads the mark two ways at each step, by message and by the pixel on the screen, so a state
    // that changes without a repaint fails. The pixel must differ from the ink before the mark is
    // set, or the later match would prove nothing.
    const std::uint32_t ink = GetSysColor(SysColor::WindowText).pixel();
    EXPECT_NE(markCentre(), ink);
    SendMessage(button_, buttonmsg::SetCheck, 1);
    // The repaint has to be done before the screen is read.
    pump();
    EXPECT_TRUE(checked());
    EXPECT_EQ(markCentre(), ink);
    SendMessage(button_, buttonmsg::SetCheck, 0);
    pump();
    EXPECT_FALSE(checked());
    EXPECT_NE(markCentre(), ink);
    EXPECT_TRUE(commands_.empty()) << "setting the mark notifies nobody";
}

TEST_P(CheckButtonTest, TextIsDrawnRightOfTheMarkAndGreyWhenDisabled) {
    std::vector<TextSeen> enabled = repaint(button_);
    // Stops the test here if no text was drawn, since the next lines index the first entry. The
    // expected text lacks the & because it only marks the access key.
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_EQ(enabled[0].text, "Weekly");
    EXPECT_GE(enabled[0].at.x, 13) << "the text starts right of the mark";
    EXPECT_EQ(enabled[0].colour, GetSysColor(SysColor::WindowText));
    EnableWindow(button_, false);
    std::vector<TextSeen> disabled = repaint(button_);
    ASSERT_EQ(disabled.size(), 1u);
    EXPECT_EQ(disabled[0].colour, GetSysColor(SysColor::GrayText));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CheckButtonTest,
                         ::testing::Values(buttonstyle::CheckBox, buttonstyle::RadioButton),
                         [](const ::testing::TestParamInfo<std::uint32_t>& kind) {
                             // Gives the two runs readable names in the test output instead of an
                             // index.
                             return kind.param == buttonstyle::CheckBox ? "CheckBox" : "RadioButton";
                         });

using ButtonKindTest = ControlsTest;

TEST_F(ButtonKindTest, EachKindTellsTheDialogManagerWhatItIs) {
    struct Case {
        std::uint32_t type;
        LResult code;
    };
    // Both radio buttons and check boxes answer as buttons, but the radio button adds its own bit.
    // A group box answers as static text, so a dialog does not treat it as something to press.
    const Case cases[] = {
        {buttonstyle::CheckBox, LResult(dlgcode::Button)},
        {buttonstyle::RadioButton, LResult(dlgcode::Button | dlgcode::RadioButton)},
        {buttonstyle::OwnerDraw, LResult(dlgcode::Button)},
        {buttonstyle::GroupBox, LResult(dlgcode::Static)},
    };
    for (const Case& c : cases) {
        Wnd w = makeControl(controlclass::Button, "x", c.type, Rect::fromSize(10, 10, 60, 20));
        EXPECT_EQ(SendMessage(w, msg::GetDialogCode), c.code) << "type " << c.type;
        // Each button goes before the next is made, as they all use the same rectangle.
        DestroyWindow(w);
    }
}

TEST_F(ButtonKindTest, AGroupBoxLetsClicksThroughAndNeverClicksItself) {
    // The radio button lies under the group box that frames it.
    Wnd radio = makeControl(controlclass::Button, "On", buttonstyle::RadioButton,
                            Rect::fromSize(30, 40, 80, 20), StockFont::System, 220);
    Wnd group = makeControl(controlclass::Button, "Auto Insert", buttonstyle::GroupBox,
                            Rect::fromSize(20, 20, 200, 80), StockFont::System, 99);
    mouseButton(CentreOnScreen(radio), true);
    mouseButton(CentreOnScreen(radio), false);
    // Five pixels in from the bottom right corner of the group box, well clear of the radio
    // button, so no other button made here can take this click.
    Point inFrameOnly{GetWindowRect(group).right - 5, GetWindowRect(group).bottom - 5};
    mouseButton(inFrameOnly, true);
    mouseButton(inFrameOnly, false);
    // Even with the focus forced onto it, the group box must not answer Space. The single command
    // expected below therefore comes from the radio button's click.
    SetFocus(group);
    press(key::Space);
    EXPECT_EQ(commands_, (std::vector<CommandSeen>{{220, unsigned(notify::Clicked), radio.value}}));
}

// An automatic radio button checks itself and unchecks the other radio buttons of its group, from the
// control with style::Group at or before it up to the next one; other controls keep their marks.
TEST_F(ButtonKindTest, AnAutomaticRadioButtonIsCheckedAloneInItsGroupWhenClicked) {
    auto make = [this](const char* text, std::uint32_t type, int id, int row) {
        // Rows are 22 apart and buttons 20 high, so no two overlap and a click at a centre hits
        // the intended one.
        return makeControl(controlclass::Button, text, type, Rect::fromSize(20, 20 + 22 * row, 120, 20),
                           StockFont::System, id);
    };
    const std::uint32_t autoRadio = buttonstyle::AutoRadioButton;
    Wnd on = make("On", autoRadio | style::Group, 220, 0);
    Wnd off = make("Off", autoRadio, 221, 1);
    Wnd box = make("Remind", buttonstyle::CheckBox, 222, 2);
    Wnd plain = make("Plain", buttonstyle::RadioButton, 223, 3);
    Wnd weekly = make("Weekly", autoRadio | style::Group, 227, 4);
    Wnd disabled = make("Never", autoRadio | style::Disabled, 228, 5);
    // Four marks are set before any click, more than one group would normally hold, so that the
    // click shows which ones are cleared and which are left.
    for (Wnd w : {on, box, plain, weekly})
        SendMessage(w, buttonmsg::SetCheck, 1);
    auto checked = [](std::initializer_list<Wnd> buttons) {
        std::vector<bool> marks;
        for (Wnd w : buttons)
            marks.push_back(SendMessage(w, buttonmsg::GetCheck) != 0);
        return marks;
    };

    mouseButton(CentreOnScreen(off), true);
    mouseButton(CentreOnScreen(off), false);
    // Clicking Off clears On before it and Plain after it, though Plain is not automatic. The
    // check box between them keeps its mark and does not end the group. Weekly starts the next
    // group and stays checked.
    EXPECT_EQ(checked({on, off, box, plain, weekly}), (std::vector<bool>{false, true, true, false, true}));
    // The same rule must hold for the keyboard: Space on On takes the mark back from Off.
    SetFocus(on);
    press(key::Space);
    EXPECT_EQ(checked({on, off, plain, weekly}), (std::vector<bool>{true, false, false, true}));
    // The disabled button shares Weekly's group. Had the message worked, Weekly would have lost
    // its mark and a third command would appear in the list below.
    SendMessage(disabled, buttonmsg::Click);
    EXPECT_EQ(checked({weekly, disabled}), (std::vector<bool>{true, false})) << "a disabled one stays out";
    EXPECT_EQ(commands_, (std::vector<CommandSeen>{{221, unsigned(notify::Clicked), off.value},
                                                   {220, unsigned(notify::Clicked), on.value}}));
    // An automatic radio button gives the dialog manager the same answer as a plain one.
    EXPECT_EQ(SendMessage(off, msg::GetDialogCode), LResult(dlgcode::Button | dlgcode::RadioButton));
}

TEST_F(ButtonKindTest, AGroupBoxShowsItsTextInTheGapOfItsFrame) {
    Wnd group = makeControl(controlclass::Button, "&Repeat Frequency", buttonstyle::GroupBox,
                            Rect::fromSize(20, 20, 200, 80), StockFont::System, 235);
    std::vector<TextSeen> drawn = repaint(group);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "Repeat Frequency");
    const gfx::Image& screen = session().compose();
    const std::uint32_t frame = GetSysColor(SysColor::WindowFrame).pixel();
    // The box is 200 by 80, so its last column is 199 and its last row 79. Both bottom corners
    // must be frame colour, while a point in the middle must not be, which shows that the box is
    // an outline and not filled.
    Point bottomLeft = ClientToScreen(group, {0, 79});
    Point bottomRight = ClientToScreen(group, {199, 79});
    Point inside = ClientToScreen(group, {100, 50});
    EXPECT_EQ(screen.at(bottomLeft.x, bottomLeft.y), frame);
    EXPECT_EQ(screen.at(bottomRight.x, bottomRight.y), frame);
    EXPECT_NE(screen.at(inside.x, inside.y), frame);
    EnableWindow(group, false);
    EXPECT_EQ(repaint(group).at(0).colour, GetSysColor(SysColor::GrayText));
}

// Owner-drawn buttons: the parent records each draw request and paints the button's rectangle through the
// context it is given.
struct DrawSeen {
    // One draw request as the parent saw it. Comparison lets whole sequences be checked at once,
    // and the stream operator makes a failed comparison readable.
    unsigned action = 0;
    unsigned state = 0;
    friend bool operator==(const DrawSeen&, const DrawSeen&) = default;
    friend std::ostream& operator<<(std::ostream& os, const DrawSeen& d) {
        return os << "{action " << d.action << ", state " << d.state << "}";
    }
};

// Puts an owner-drawn button and an ordinary one in a parent that records what they send. The
// tests compare the exact order of requests, so an extra or missing one fails.
class OwnerDrawTest : public SessionTest {
protected:
    static constexpr int ButtonId = 333;
    static constexpr std::uint32_t Face = 0xFF0000FFu;

    void SetUp() override {
        SessionTest::SetUp();
        // The procedure runs during creation too, but drawItem compares against button_, which is
        // assigned only once CreateWindow returns. Draw requests must therefore wait until the
        // pump() at the end of SetUp.
        owner_ = makeWindow("Register", Rect::fromSize(20, 20, 400, 300),
                            [this](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
                                if (id == msg::DrawItem) drawItem(p1, *reinterpret_cast<DrawItemInfo*>(p2));
                                // The low word of a command's first parameter is the id of the
                                // control that sent it.
                                if (id == msg::Command) commands_.push_back(LowWord(p1));
                                return DefaultWindowProc(w, id, p1, p2);
                            });
        button_ =
            CreateWindow({controlclass::Button, "", style::Child | style::Visible | buttonstyle::OwnerDraw,
                          Rect::fromSize(30, 30, 120, 40), owner_, ButtonId});
        other_ = CreateWindow({controlclass::Button, "Exit", style::Child | style::Visible,
                               Rect::fromSize(200, 30, 80, 40), owner_, 1});
        pump();
    }

    void drawItem(std::uintptr_t id, const DrawItemInfo& info) {
        EXPECT_EQ(id, std::uintptr_t(ButtonId));
        EXPECT_EQ(info.controlId, ButtonId);
        EXPECT_EQ(info.item, button_);
        EXPECT_EQ(info.rect, GetClientRect(button_));
        // Without a context the fill below would dereference null, so the failure is recorded and
        // the request is left out of seen_.
        if (!info.dc) {
            ADD_FAILURE() << "a draw request without a device context";
            return;
        }
        // Fills exactly the rectangle the request names with a colour that the tests can look for
        // on the screen.
        info.dc->fillRect(info.rect, SolidBrush(Color::fromPixel(Face)));
        seen_.push_back({info.action, info.state});
    }

    void mouse(Point screen, bool down) {
        session().mouseButton(screen, down);
        pump();
    }
    void key(int code, bool down) {
        session().key(code, down);
        pump();
    }

    Wnd owner_;
    Wnd button_;
    Wnd other_;
    std::vector<DrawSeen> seen_;
    std::vector<unsigned> commands_;
};

using drawaction::DrawEntire;
using drawaction::Focus;
using drawaction::Select;
// The two states expected while the button has the focus: released, and held down.
constexpr unsigned Focused = drawstate::Focus;
constexpr unsigned Pressed = drawstate::Focus | drawstate::Selected;

TEST_F(OwnerDrawTest, APlainButtonIsDrawnWholeIntoItsOwnRectangle) {
    // SetUp has already pumped, so exactly one request for the whole button must be there, with no
    // state bits set.
    EXPECT_EQ(seen_, (std::vector<DrawSeen>{{DrawEntire, 0}}));
    Point inButton = ClientToScreen(button_, {1, 1});
    // One pixel outside the top left corner: if the parent's fill were placed wrongly or ran over,
    // this pixel would show the face colour.
    Point beside = ClientToScreen(button_, {-1, -1});
    const gfx::Image& screen = session().compose();
    EXPECT_EQ(screen.at(inButton.x, inButton.y), Face);
    EXPECT_NE(screen.at(beside.x, beside.y), Face);
}

TEST_F(OwnerDrawTest, MousePressAndReleaseAskForFocusThenSelectionChanges) {
    // Drops the first full drawing so that only requests caused by the mouse are compared.
    seen_.clear();
    Rect r = GetWindowRect(button_);
    Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // Twenty pixels right of the button is still short of the Exit button, which begins 50 pixels
    // after it.
    Point outside{r.right + 20, centre.y};
    mouse(centre, true);
    session().mouseMove(outside);
    pump();
    session().mouseMove(centre);
    pump();
    mouse(centre, false);
    // Pressing gives focus, then selection. Dragging out deselects, coming back selects again, and
    // release deselects: five requests. Leaving and returning must still end in one command.
    EXPECT_EQ(
        seen_,
        (std::vector<DrawSeen>{
            {Focus, Focused}, {Select, Pressed}, {Select, Focused}, {Select, Pressed}, {Select, Focused}}));
    EXPECT_EQ(commands_, std::vector<unsigned>{ButtonId});
}

TEST_F(OwnerDrawTest, SpaceDownAndUpAskForSelectionChangesAndLeavingAsksForFocus) {
    SetFocus(button_);
    pump();
    seen_.clear();
    key(key::Space, true);
    // The repeated key-down must cause neither a second selection request nor a second command.
    key(key::Space, true); // held: the key repeats
    key(key::Space, false);
    // Losing the focus is asked for as a focus change with state 0, not as a full redraw.
    SetFocus(other_);
    pump();
    EXPECT_EQ(seen_, (std::vector<DrawSeen>{{Select, Pressed}, {Select, Focused}, {Focus, 0}}));
    EXPECT_EQ(commands_, std::vector<unsigned>{ButtonId});
}

TEST_F(OwnerDrawTest, RepaintingADisabledButtonSaysSo) {
    EnableWindow(button_, false);
    pump();
    // Only the latest request is checked, as the drawing from SetUp is still at the front of the
    // list.
    EXPECT_EQ(seen_.back(), (DrawSeen{DrawEntire, drawstate::Disabled}));
}

} // namespace
} // namespace plat::testing

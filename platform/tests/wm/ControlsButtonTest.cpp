// Push buttons: a click is a press and a release inside the button, the pressed look follows the mouse
// while it is held, Space clicks too, the dialog manager learns which button is the default, and the
// focus mark stays inside the bevel.
#include "ControlsFixture.h"

#include "platform/api/Controls.h"

namespace plat::testing {
namespace {

// Drives one push button, labelled "Go" and given id 7, with simulated mouse and key input, direct
// messages and repaints, then checks its pressed state, the capture, the focus and the commands
// its parent recorded. SetUp creates the button inside the base fixture's parent window, so the
// base SetUp has to run first. The input helpers pump the queue before they return, which lets a
// test check the state between the press and the release of one click. The focus mark test makes
// buttons of its own and compares composed screen pixels instead.
class ButtonTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        button_ = makeControl(controlclass::Button, "Go", style::TabStop, Rect::fromSize(40, 40, 80, 26),
                              StockFont::System, 7);
    }
    bool looksPressed() { return SendMessage(button_, buttonmsg::GetState) != 0; }
    // Mirrors how the fixture's parent unpacks a command: id, notification code, then the
    // control's handle value, so the whole record can be compared at once.
    CommandSeen clicked() const { return {7, unsigned(notify::Clicked), button_.value}; }

    Wnd button_;
};

TEST_F(ButtonTest, MouseClickSendsExactlyOneCommandWithTheButtonsIdAndHandle) {
    Point centre = CentreOnScreen(button_);
    mouseButton(centre, true);
    EXPECT_TRUE(looksPressed());
    EXPECT_EQ(GetCapture(), button_);
    EXPECT_EQ(GetFocus(), button_);
    EXPECT_TRUE(commands_.empty()) << "the press alone clicks nothing";
    mouseButton(centre, false);
    EXPECT_FALSE(looksPressed());
    EXPECT_FALSE(GetCapture());
    EXPECT_EQ(commands_, std::vector<CommandSeen>{clicked()});
}

TEST_F(ButtonTest, DraggingOffUnpressesAndReleasingOutsideSendsNothing) {
    Point centre = CentreOnScreen(button_);
    // Ten pixels past the right edge at the same height: outside the button but still over the
    // parent window.
    Point outside{GetWindowRect(button_).right + 10, centre.y};
    mouseButton(centre, true);
    mouseMove(outside);
    EXPECT_FALSE(looksPressed());
    mouseMove(centre);
    EXPECT_TRUE(looksPressed()) << "coming back in presses again";
    // The pointer is over the parent from here on, so the button sees the move and the release
    // only because it still holds the capture.
    mouseMove(outside);
    mouseButton(outside, false);
    EXPECT_FALSE(looksPressed());
    EXPECT_FALSE(GetCapture());
    EXPECT_TRUE(commands_.empty());
}

TEST_F(ButtonTest, SpacePressesOnKeyDownAndClicksOnKeyUp) {
    SetFocus(button_);
    keyDown(key::Space);
    EXPECT_TRUE(looksPressed());
    keyDown(key::Space); // the key repeats while held
    EXPECT_TRUE(commands_.empty());
    keyUp(key::Space);
    EXPECT_FALSE(looksPressed());
    EXPECT_EQ(commands_, std::vector<CommandSeen>{clicked()});
}

TEST_F(ButtonTest, LosingTheFocusWhileSpaceIsHeldCancelsTheClick) {
    // This button has the default id 100, and a click wrongly credited to it would land in
    // commands_ as well, so the final check covers both buttons.
    Wnd other = makeControl(controlclass::Button, "Other", style::TabStop, Rect::fromSize(140, 40, 80, 26));
    SetFocus(button_);
    keyDown(key::Space);
    SetFocus(other);
    // SetFocus is called directly and not through an input helper, so whatever it leaves in the
    // queue is handled here.
    pump();
    EXPECT_FALSE(looksPressed());
    // The release now goes to the other button, which never saw the press.
    keyUp(key::Space);
    EXPECT_TRUE(commands_.empty());
}

TEST_F(ButtonTest, ClickMessageClicksAnEnabledButtonOnly) {
    SendMessage(button_, buttonmsg::Click);
    EXPECT_EQ(commands_, std::vector<CommandSeen>{clicked()});
    EnableWindow(button_, false);
    SendMessage(button_, buttonmsg::Click);
    clickAtCentre(button_);
    // The one command is from the first Click message; neither the second message nor a real mouse
    // click may add to it once the button is disabled.
    EXPECT_EQ(commands_.size(), 1u);
}

TEST_F(ButtonTest, DialogCodeFollowsTheStyleSetByTheDialogManager) {
    EXPECT_EQ(SendMessage(button_, msg::GetDialogCode), LResult(dlgcode::Button | dlgcode::UndefPushButton));
    SendMessage(button_, buttonmsg::SetStyle, buttonstyle::DefPushButton, 1);
    EXPECT_EQ(SendMessage(button_, msg::GetDialogCode), LResult(dlgcode::Button | dlgcode::DefPushButton));
    // SetStyle was given the button type alone, so the bits set at creation must not be
    // overwritten by it.
    EXPECT_EQ(GetWindowStyle(button_) & (style::TabStop | style::Child | style::Visible),
              style::TabStop | style::Child | style::Visible)
        << "the general style bits stay";
}

TEST_F(ButtonTest, SetStateShowsThePressedLookWithoutClicking) {
    SendMessage(button_, buttonmsg::SetState, 1);
    EXPECT_TRUE(looksPressed());
    SendMessage(button_, buttonmsg::SetState, 0);
    EXPECT_FALSE(looksPressed());
    EXPECT_TRUE(commands_.empty());
}

TEST_F(ButtonTest, LabelIsDrawnGreyWhenDisabled) {
    std::vector<TextSeen> enabled = repaint(button_);
    // An assertion that stops the test, because the next lines index the first element.
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_EQ(enabled[0].text, "Go");
    EXPECT_EQ(enabled[0].colour, GetSysColor(SysColor::ButtonText));
    EnableWindow(button_, false);
    std::vector<TextSeen> disabled = repaint(button_);
    ASSERT_EQ(disabled.size(), 1u);
    EXPECT_EQ(disabled[0].colour, GetSysColor(SysColor::GrayText));
}

// The focus mark of a push button lies inside the bevel with a line of the face between them, whatever
// the button's height and whether or not it is the default (whose outline is a pixel thicker): the pixels
// that the focus changes are all at least 1 (outline) + 1 (default) + 2 (bevel) + 1 (face) from the edge.
TEST_F(ButtonTest, FocusMarkIsDrawnInsideTheBevel) {
    struct Case {
        int height;
        std::uint32_t type;
    };
    const Case cases[] = {{20, buttonstyle::PushButton},    {20, buttonstyle::DefPushButton},
                          {24, buttonstyle::PushButton},    {24, buttonstyle::DefPushButton},
                          {28, buttonstyle::DefPushButton}, {40, buttonstyle::PushButton}};
    for (const Case& c : cases) {
        Wnd button = makeControl(controlclass::Button, "&Index", c.type | style::TabStop,
                                 Rect::fromSize(200, 40, 64, c.height), StockFont::System, 8);
        // Pending paints are handled before the screen is composed. The pixels are copied out row
        // by row, 64 to a row, so the pixel at (x, y) is found at y * 64 + x.
        auto picture = [this, button] {
            pump();
            const gfx::Image& screen = session().compose();
            Rect r = GetWindowRect(button);
            std::vector<std::uint32_t> pixels;
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x)
                    pixels.push_back(screen.at(x, y));
            }
            return pixels;
        };
        // Moving the focus away first makes sure the first picture has no focus mark, so the focus
        // is what differs between the two.
        SetFocus(parent_);
        std::vector<std::uint32_t> without = picture();
        SetFocus(button);
        std::vector<std::uint32_t> with = picture();
        // For a default button 20 high the edge is 1 + 1 + 2 + 1 = 5, which leaves the rectangle
        // from (5, 5) to (59, 15) for the mark; a plain one has an edge of 4 and gets (4, 4) to
        // (60, 16).
        int edge = 1 + (c.type == buttonstyle::DefPushButton ? 1 : 0) + 2 + 1;
        Rect inside = Rect{0, 0, 64, c.height}.inflated(-edge, -edge);
        int changed = 0;
        int outside = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < 64; ++x) {
                std::size_t i = std::size_t(y * 64 + x);
                if (with[i] == without[i]) continue;
                ++changed;
                if (!inside.contains({x, y})) ++outside;
            }
        }
        // Without this check a button that draws no mark at all would pass the next one.
        EXPECT_GT(changed, 10) << "the mark shows; height " << c.height << ", type " << c.type;
        EXPECT_EQ(outside, 0) << "height " << c.height << ", type " << c.type;
        // Each case puts its button in the same place, so the old one has to go before the next is
        // made.
        DestroyWindow(button);
    }
}

} // namespace
} // namespace plat::testing

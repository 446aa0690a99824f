// The message box: Enter chooses the default button, Escape cancels (or confirms an OK-only box), the
// box is centred over its owner and reported to the transcript, and its loop runs the message filters
// with the message-box code.
#include "SessionFixture.h"

#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/api/MessageBox.h"

#include <sstream>
#include <string>
#include <vector>

namespace plat::testing {
namespace {

// Opens modal message boxes and answers them with input queued beforehand, since MessageBox
// returns only after the box has closed. The fixture is the session's observer: reported boxes go
// to boxes_ and drawn texts to texts_. Whatever needs the open box, such as its focus, styles or
// position, is read in an idle callback and kept in locals that are checked once the call is back.
// Such a callback also has to press a key that closes the box, or the test would never go on.
struct BoxSeen {
    std::string caption;
    std::string text;
    BoxIcon icon;
    BoxButtons buttons;
    int defaultButton;
};

class MessageBoxTest : public SessionTest, private wm::SessionObserver {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        session().observer = this;
        owner_ = makeWindow("Owner", Rect::fromSize(40, 30, 400, 300));
        pump();
    }
    void TearDown() override {
        // Cleared before the base teardown, so the session cannot call a fixture that is being
        // taken apart.
        session().observer = nullptr;
        SessionTest::TearDown();
    }
    BoxResult answerWith(int keyCode, const BoxStyle& style) {
        whenIdlePress(keyCode);
        return MessageBox(owner_, "Are you sure?", "Question", style);
    }

    Wnd owner_;
    std::vector<BoxSeen> boxes_;
    std::vector<std::string> texts_;

private:
    void messageBox(std::string_view caption, std::string_view text, BoxIcon icon, BoxButtons buttons,
                    int defaultButton) override {
        boxes_.push_back({std::string(caption), std::string(text), icon, buttons, defaultButton});
    }
    void textDrawn(Wnd, std::string_view text, Point, Color, std::optional<Color>) override {
        texts_.emplace_back(text);
    }
};

TEST_F(MessageBoxTest, EnterChoosesTheDefaultButtonAndEscapeCancels) {
    struct Case {
        int key;
        BoxButtons buttons;
        // Counted from 1, so in a box with two buttons 2 is Cancel.
        int defaultButton;
        BoxResult expected;
    };
    // Escape is tried with either button as the default, to show that the default has no say in
    // it. Enter is tried with both as well, and there the answer has to follow the default.
    const Case cases[] = {
        {key::Enter, BoxButtons::Ok, 1, BoxResult::Ok},
        {key::Enter, BoxButtons::OkCancel, 1, BoxResult::Ok},
        {key::Enter, BoxButtons::OkCancel, 2, BoxResult::Cancel},
        {key::Escape, BoxButtons::OkCancel, 1, BoxResult::Cancel},
        {key::Escape, BoxButtons::OkCancel, 2, BoxResult::Cancel},
        {key::Escape, BoxButtons::Ok, 1, BoxResult::Ok},
    };
    for (const Case& c : cases) {
        BoxStyle style{c.buttons, BoxIcon::Question, c.defaultButton};
        EXPECT_EQ(answerWith(c.key, style), c.expected)
            << "key " << c.key << ", " << (c.buttons == BoxButtons::Ok ? "OK" : "OK+Cancel") << ", default "
            << c.defaultButton;
    }
    // A modal box disables its owner while it is open. Left that way, the owner would take no more
    // input after the six boxes above.
    EXPECT_TRUE(IsWindowEnabled(owner_));
}

TEST_F(MessageBoxTest, ClickingAButtonAnswersWithIt) {
    // The button is looked up when the callback runs, as no box exists yet on this line. Both
    // clicks go to the button that is not the default, so the answer can only come from the click.
    whenIdleClick([] { return GetControl(GetActiveWindow(), 2); });
    EXPECT_EQ(MessageBox(owner_, "Delete?", "Question", {BoxButtons::OkCancel, BoxIcon::Question, 1}),
              BoxResult::Cancel);
    whenIdleClick([] { return GetControl(GetActiveWindow(), 1); });
    EXPECT_EQ(MessageBox(owner_, "Delete?", "Question", {BoxButtons::OkCancel, BoxIcon::Question, 2}),
              BoxResult::Ok);
}

TEST_F(MessageBoxTest, DefaultButtonHasTheFocusAndTheDefaultLook) {
    int focusId = 0;
    std::uint32_t focusType = 0, otherType = 0;
    whenIdle([&](frontend::InputSink& s) {
        Wnd focus = GetFocus();
        focusId = GetControlId(focus);
        // The mask leaves just the button type, so bits such as the tab stop do not disturb the
        // comparison.
        focusType = GetWindowStyle(focus) & buttonstyle::TypeMask;
        otherType = GetWindowStyle(GetControl(GetActiveWindow(), 1)) & buttonstyle::TypeMask;
        s.key(key::Escape, true);
        s.key(key::Escape, false);
    });
    MessageBox(owner_, "Sure?", "Question", {BoxButtons::OkCancel, BoxIcon::Question, 2});
    EXPECT_EQ(focusId, 2);
    EXPECT_EQ(focusType, buttonstyle::DefPushButton);
    EXPECT_EQ(otherType, buttonstyle::PushButton);
}

TEST_F(MessageBoxTest, IsReportedAndItsLoopRunsTheFiltersWithTheMessageBoxCode) {
    std::vector<int> codes;
    FilterId filter = InstallMessageFilter([&](int code, Message& m) {
        // Only key presses are noted: one Enter gives exactly one entry, while a count of all
        // messages would depend on paints and mouse traffic. Returning false lets the message
        // through, and the box needs it to close.
        if (m.id == msg::KeyDown) codes.push_back(code);
        return false;
    });
    whenIdlePress(key::Enter);
    MessageBox(owner_, "Printer Error.", "Error", {BoxButtons::Ok, BoxIcon::Stop, 1});
    // The filter writes to the local vector, so it must be gone before the test returns.
    RemoveMessageFilter(filter);
    EXPECT_EQ(codes, std::vector<int>{filtercode::MessageBox});
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].caption, "Error");
    EXPECT_EQ(boxes_[0].text, "Printer Error.");
    EXPECT_EQ(boxes_[0].icon, BoxIcon::Stop);
    EXPECT_EQ(boxes_[0].buttons, BoxButtons::Ok);
    EXPECT_EQ(boxes_[0].defaultButton, 1);
}

// Integer division drops half a pixel when a side is odd, which is why the comparisons below allow
// a difference of 1.
Point Centre(const Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(MessageBoxTest, CentredOverTheOwnerOrTheScreen) {
    struct Case {
        bool withOwner;
        Rect over;
    };
    // The two targets are far enough apart to tell: a rectangle of 400 by 300 at (40, 30) has its
    // centre at (240, 180), the screen at (320, 240).
    for (Case c : {Case{true, GetWindowRect(owner_)}, Case{false, Rect{0, 0, 640, 480}}}) {
        Rect box;
        whenIdle([&](frontend::InputSink& s) {
            box = GetWindowRect(GetActiveWindow());
            s.key(key::Enter, true);
            s.key(key::Enter, false);
        });
        MessageBox(c.withOwner ? owner_ : Wnd{}, "Centred", "Box", {});
        Point expected = Centre(c.over);
        Point actual = Centre(box);
        EXPECT_LE(std::abs(actual.x - expected.x), 1) << (c.withOwner ? "owner" : "screen");
        EXPECT_LE(std::abs(actual.y - expected.y), 1) << (c.withOwner ? "owner" : "screen");
    }
}

TEST_F(MessageBoxTest, LongTextWrapsWithinTwoThirdsOfTheScreen) {
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "word" + std::to_string(i) + " ";
    // Drops the space after the last word, which no drawn line would contain.
    text.pop_back();
    Rect box;
    whenIdle([&](frontend::InputSink& s) {
        box = GetWindowRect(GetActiveWindow());
        s.key(key::Enter, true);
        s.key(key::Enter, false);
    });
    MessageBox(owner_, text, "Long", {BoxButtons::Ok, BoxIcon::Information, 1});
    // Two thirds of 640 is 426 in whole pixels, and the frame on both sides comes on top of that.
    EXPECT_LE(box.width(), 640 * 2 / 3 + 2 * GetSystemMetric(Metric::DialogFrameWidth));
    // The lines drawn are the text's words in order, each line holding several of them.
    std::vector<std::string> lines;
    // The caption and the button labels are recorded too; only lines of the text begin with
    // "word".
    for (const std::string& t : texts_) {
        if (t.rfind("word", 0) == 0) lines.push_back(t);
    }
    // A single line would mean that the text was not wrapped at all.
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    // The space at which a line was broken is put back, so the joined lines read like the
    // original.
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : " ") + line;
    // If the box painted more than once, its lines follow again after the first set, so only the
    // first text.size() characters are compared.
    EXPECT_EQ(joined.substr(0, text.size()), text);
}

} // namespace
} // namespace plat::testing

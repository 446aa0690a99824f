// UI scripts on list boxes and scroll bars: each action reaches the program as exactly the notifications
// a user's mouse would cause, and a line the controls cannot carry out ends the run with its reason.
#include "SessionFixture.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/ListBox.h"
#include "platform/frontend/ScriptRunner.h"
#include "platform/wm/ProgramExit.h"

#include <cstdio>

namespace plat::testing {
namespace {

// Runs short UI scripts against a modal dialog and compares what its procedure hears with what a
// script line should cause. The script runner feeds the headless frontend, the controls notify
// dialogProc, and that records each command and scroll message in heard_. run returns the dialog's
// result or the script's exit code and leaves the transcript in transcript_. One test checks the
// whole recorded sequence, the other the reason in the transcript and that nothing was recorded.
constexpr int ListId = 30;
constexpr int BarId = 40;
constexpr int SpinnerId = 41;
constexpr int OkId = 1;

// One recorded notification. The defaulted equality lets whole vectors be compared, so an extra,
// lost or swapped notification fails the test.
struct Heard {
    MessageId message = 0;
    int id = 0;
    int code = 0;
    int position = 0; // scroll notifications only
    friend bool operator==(const Heard&, const Heard&) = default;
};

std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << (h.message == msg::Command ? "command " : "scroll ") << h.id << " code " << h.code << " at "
              << h.position;
}

class ScriptListScrollTest : public SessionTest {
protected:
    static DialogTemplate Lists() {
        DialogTemplate t;
        t.caption = "Lists";
        t.cx = 200;
        t.cy = 120;
        t.items = {
            {controlclass::ListBox, "", ListId, 8, 8, 100, 44,
             style::Border | style::VScroll | style::TabStop | liststyle::Notify},
            {controlclass::ScrollBar, "", BarId, 120, 8, 10, 80, 0},
            {controlclass::ScrollBar, "", SpinnerId, 140, 8, 18, 12, scrollstyle::Horizontal},
            {controlclass::Button, "OK", OkId, 140, 90, 40, 14, style::TabStop | buttonstyle::DefPushButton},
        };
        return t;
    }

    // Twelve lines in the list; the bar scrolls 0..10 and follows its thumb when it is let go.
    bool dialogProc(Wnd dialog, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
        if (id == msg::InitDialog) {
            for (int i = 1; i <= 12; ++i)
                ListAddString(dialog, ListId, "Line " + std::to_string(i));
            // Only this bar gets a range. The spinner stays as created, and the "scroll 41 thumb
            // 0" case expects it to show no thumb.
            SendControlMessage(dialog, BarId, scrollmsg::SetRange, PackScrollRange(0, 10), 1);
            return false;
        }
        if (id == msg::VScroll || id == msg::HScroll) {
            Wnd bar{std::uint32_t(p2)};
            int code = int(LowWord(p1));
            heard_.push_back({id, GetControlId(bar), code, int(HighWord(p1))});
            // The bar moves only here: tracking, line and page codes are recorded without setting
            // a position. So it still stands at 0 after linedown and pagedown, and the EndScroll
            // after "thumb 7" is expected to carry 7.
            if (code == scroll::ThumbPosition) SendMessage(bar, scrollmsg::SetPos, HighWord(p1), 1);
            return true;
        }
        if (id == msg::Command) {
            heard_.push_back({id, int(LowWord(p1)), int(HighWord(p1)), 0});
            if (LowWord(p1) != OkId) return true;
            // The list's state is copied before EndDialog, because the test looks at it after
            // DialogBox has returned.
            listTop_ = int(SendControlMessage(dialog, ListId, listmsg::GetTopIndex));
            listSelection_ = ListGetCurSel(dialog, ListId);
            EndDialog(dialog, OkId);
            return true;
        }
        return false;
    }

    // Runs the dialog under the script: the dialog's result, or the exit code the script ended the run with.
    int run(const std::string& text) {
        auto script = script::ParseScript(text);
        EXPECT_TRUE(script) << script.error();
        if (!script) return -1;
        std::FILE* file = std::tmpfile();
        sys::Transcript transcript(file);
        frontend::ScriptRunner runner(std::move(*script), transcript, frontend_);
        // Attached before the dialog opens, because DialogBox returns only once the dialog is over
        // and the script has to run during that call.
        runner.attach(session());
        Wnd owner = makeWindow("Owner", Rect::fromSize(0, 0, 600, 400));
        int result = 0;
        try {
            result =
                DialogBox(Lists(), owner, [this](Wnd d, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
                    return dialogProc(d, id, p1, p2);
                });
        } catch (const wm::ProgramExit& exit) {
            // A script that fails leaves DialogBox by this exception, so its exit code takes the
            // place of the dialog's result.
            result = exit.code;
        }
        // The session and the frontend outlive the runner, which is local to this call, so both
        // are detached from it first. A later wait for input then throws IdleWithoutInput.
        session().observer = nullptr; // the runner goes now
        frontend_.setDriver([](frontend::InputSink&) { throw IdleWithoutInput(); });
        transcript_ = ReadAndClose(file);
        return result;
    }

    std::vector<Heard> heard_;
    std::string transcript_;
    int listTop_ = -1;
    int listSelection_ = -1;
};

TEST_F(ScriptListScrollTest, ActionsArriveAsTheNotificationsOfRealMouseInput) {
    const char* script = R"(
select 30 9
expect line 30 9 "Line 9"
dblclick 30 2
scroll 40 linedown
scroll 40 pagedown
scroll 40 thumb 7
scroll 41 lineright
scroll 41 lineleft
scroll 30 linedown
click 1
)";
    ASSERT_EQ(run(script), OkId) << transcript_;
    const int sel = notify::SelChange;
    // Selecting a line gives one SelChange; double-clicking another gives SelChange, then
    // DoubleClicked. Each scroll action closes with EndScroll, and a thumb drag sends ThumbTrack
    // and ThumbPosition before it. The "expect" line and the scrolling of the list's own bar add
    // no entry.
    std::vector<Heard> expected = {
        {msg::Command, ListId, sel, 0},
        {msg::Command, ListId, sel, 0},
        {msg::Command, ListId, notify::DoubleClicked, 0},
        {msg::VScroll, BarId, scroll::LineDown, 0},
        {msg::VScroll, BarId, scroll::EndScroll, 0},
        {msg::VScroll, BarId, scroll::PageDown, 0},
        {msg::VScroll, BarId, scroll::EndScroll, 0},
        {msg::VScroll, BarId, scroll::ThumbTrack, 7},
        {msg::VScroll, BarId, scroll::ThumbPosition, 7},
        {msg::VScroll, BarId, scroll::EndScroll, 7},
        {msg::HScroll, SpinnerId, scroll::LineRight, 0},
        {msg::HScroll, SpinnerId, scroll::EndScroll, 0},
        {msg::HScroll, SpinnerId, scroll::LineLeft, 0},
        {msg::HScroll, SpinnerId, scroll::EndScroll, 0},
        {msg::Command, OkId, notify::Clicked, 0},
    };
    EXPECT_EQ(heard_, expected);
    EXPECT_EQ(listSelection_, 1) << "line 2 was double-clicked last";
    EXPECT_EQ(listTop_, 2) << "line 2 scrolled into view, then the list's own bar moved it one line";
}

TEST_F(ScriptListScrollTest, LinesTheControlsCannotCarryOutEndTheRunWithTheReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Every case opens a new dialog with the bar at 0, which is why "pageup" finds no page area.
    // The backslashes in the raw string are meant literally: the transcript escapes the quotes
    // inside its reason.
    const Case cases[] = {
        {"select 30 13", "list box 30 has 12 lines, no line 13"},
        {R"(expect line 30 2 "Line 3")", R"(line 2 of list box 30 is \"Line 2\")"},
        {R"(expect line 99 1 "x")", "control 99 does not exist"},
        {"select 40 1", "control 40 is not a list box"},
        {"scroll 1 linedown", "control 1 is neither a scroll bar nor a list box"},
        {"scroll 41 lineup", "scroll bar 41 is horizontal: use lineleft or lineright"},
        {"scroll 40 lineright", "scroll bar 40 is vertical: use lineup or linedown"},
        {"scroll 40 pageup", "scroll bar 40 has no page area before its thumb"},
        {"scroll 40 thumb 11", "scroll bar 40 scrolls from 0 to 10, not to 11"},
        {"scroll 41 thumb 0", "scroll bar 41 shows no thumb"},
    };
    for (const Case& c : cases) {
        // run appends to heard_, and all cases share one fixture, so entries from an earlier case
        // would otherwise spoil the emptiness check.
        heard_.clear();
        EXPECT_EQ(run(c.line), frontend::ScriptFailedExitCode) << c.line;
        EXPECT_NE(transcript_.find(c.reason), std::string::npos) << c.line << "\n" << transcript_;
        EXPECT_TRUE(heard_.empty()) << c.line << ": nothing reached the program";
    }
}

} // namespace
} // namespace plat::testing

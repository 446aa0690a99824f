// The help engine: help files parsed and found ignoring case, the viewer on a topic, on the index and on
// what it cannot show, its scrolling with the keys and its scroll bar, Quit, and the UI-script runner's
// `expect help`.
#include "DesktopFixture.h"

#include "platform/api/Help.h"
#include "platform/api/Keys.h"
#include "platform/controls/ScrollBarGeometry.h"
#include "platform/desktop/HelpFile.h"
#include "platform/desktop/HelpViewer.h"

namespace plat::testing {
namespace {

using desktop::FindHelpViewer;

constexpr const char* SampleHelp = "# Tallyjar help\n"
                                   "\n"
                                   "@topic 20 Main menu\n"
                                   "Press a child's button\n"
                                   "to open the register.\n"
                                   "\n"
                                   "- Exit saves the accounts.\n"
                                   "- Help shows this.\n"
                                   "@topic 21 Password\n"
                                   "Type the four letters.\n";

TEST(HelpFileTest, TopicsHoldTitlesAndParagraphs) {
    auto file = desktop::ParseHelpFile(SampleHelp);
    ASSERT_TRUE(file) << file.error();
    ASSERT_EQ(file->topics.size(), 2u);
    const desktop::HelpTopic* menu = file->find(20);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title, "Main menu");
    EXPECT_EQ(menu->paragraphs,
              (std::vector<std::string>{"Press a child's button to open the register.",
                                        "- Exit saves the accounts.", "- Help shows this."}));
    EXPECT_EQ(file->find(21)->paragraphs, std::vector<std::string>{"Type the four letters."});
    EXPECT_EQ(file->find(22), nullptr);
}

TEST(HelpFileTest, TextComesBackInWindows1252) {
    auto file = desktop::ParseHelpFile("@topic 1 Caf\xC3\xA9\n\xE2\x82\xAC 5\n");
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(file->topics[0].title, "Caf\xE9");
    EXPECT_EQ(file->topics[0].paragraphs[0], "\x80 5");
}

TEST(HelpFileTest, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Some text\n@topic 1 A\n", "line 1: text before the first @topic"},
        {"@topic 1 A\n@topic 2\n", "line 2: a topic needs a title"},
        {"@topic x A\n", "line 1: a topic needs a context number from 0 to 65535"},
        {"@topic 70000 A\n", "line 1: a topic needs a context number from 0 to 65535"},
        {"@topic 12b A\n", "line 1: a topic's context number is a whole number"},
        {"@topic 1 A\n\n@topic 1 B\n", "line 3: topic 1 comes twice"},
    };
    for (const auto& [text, error] : cases) {
        auto file = desktop::ParseHelpFile(text);
        ASSERT_FALSE(file) << text;
        EXPECT_EQ(file.error(), error) << text;
    }
    auto outside = desktop::ParseHelpFile("@topic 1 A\n\xE2\x86\x90 back\n");
    ASSERT_FALSE(outside);
    EXPECT_EQ(outside.error().rfind("line 2: ", 0), 0u) << outside.error();
}

class HelpViewerTest : public ScriptedProgramTest {
protected:
    void SetUp() override {
        ScriptedProgramTest::SetUp();
        session().observer = &observer_;
        owner_ = makeWindow("Tallyjar", {10, 10, 300, 200});
        folder_.write("tjr.hlp", SampleHelp);
    }
    void TearDown() override {
        session().observer = nullptr;
        ScriptedProgramTest::TearDown();
    }

    // Paints what is pending, recording only what this paint draws.
    void repaint() {
        observer_.drawn.clear();
        pump();
    }
    void press(int keyCode) {
        session().key(keyCode, true);
        session().key(keyCode, false);
        repaint();
    }
    // A topic far longer than the viewer: its title and rule, then "Line 1" to "Line 60" with a blank
    // line between them, so "Line k" is line 2k.
    void showLongTopic() {
        std::string text = "@topic 30 Long\n";
        for (int i = 1; i <= 60; ++i)
            text += "Line " + std::to_string(i) + "\n\n";
        folder_.write("LONG.HLP", text);
        ShowHelp(owner_, "LONG.HLP", HelpCommand::Context, 30);
        repaint();
    }
    bool viewerDrew(std::string_view text) const { return observer_.drew(FindHelpViewer(), text); }
    // Whether the viewer's lines, joined again where they were wrapped, hold the text.
    bool viewerShows(std::string_view text) const {
        std::string joined;
        for (const auto& [w, t] : observer_.drawn) {
            if (w == FindHelpViewer()) joined += t + " ";
        }
        return joined.find(text) != std::string::npos;
    }

    RecordingObserver observer_;
    ScratchFolder folder_;
    CurrentFolderScope inFolder_{folder_.path()};
    Wnd owner_;
};

TEST_F(HelpViewerTest, ShowsATopicFoundIgnoringCaseAndTheNextRequestReplacesIt) {
    EXPECT_TRUE(ShowHelp(owner_, "TJR.HLP", HelpCommand::Context, 20));
    Wnd viewer = FindHelpViewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(GetWindowText(viewer), "Tallyjar Help");
    EXPECT_TRUE(IsWindowVisible(viewer));
    EXPECT_EQ(GetActiveWindow(), viewer);
    repaint();
    EXPECT_TRUE(viewerDrew("Main menu"));
    EXPECT_TRUE(viewerShows("Press a child's button to open the register."));
    EXPECT_TRUE(viewerShows("- Exit saves the accounts."));

    EXPECT_TRUE(ShowHelp(owner_, "TJR.HLP", HelpCommand::Context, 21));
    repaint();
    EXPECT_EQ(FindHelpViewer(), viewer);
    EXPECT_TRUE(viewerDrew("Password"));
    EXPECT_FALSE(viewerDrew("Main menu"));
    EXPECT_EQ(observer_.help,
              (std::vector<RecordingObserver::HelpRequest>{{"TJR.HLP", 20}, {"TJR.HLP", 21}}));
}

TEST_F(HelpViewerTest, IndexListsEveryTopicAndOpensTheOneChosen) {
    EXPECT_TRUE(ShowHelp(owner_, "TJR.HLP", HelpCommand::Index));
    repaint();
    EXPECT_TRUE(viewerDrew("Index"));
    EXPECT_TRUE(viewerDrew("Main menu"));
    EXPECT_TRUE(viewerDrew("Password"));
    EXPECT_EQ(observer_.help.back(), (RecordingObserver::HelpRequest{"TJR.HLP", std::nullopt}));

    press(key::Down);
    press(key::Enter);
    EXPECT_TRUE(viewerShows("Type the four letters."));

    // From a topic the Index button brings the list back; a click opens the entry under it, so going
    // down from the top the first click that opens anything opens the first topic.
    SendMessage(FindHelpViewer(), msg::Command, desktop::HelpIndexButton, 0);
    repaint();
    ASSERT_TRUE(viewerDrew("Password"));
    observer_.drawn.clear();
    for (int y = 0; y < 300 && observer_.drawn.empty(); y += 2) {
        PostMessage(FindHelpViewer(), msg::LButtonDown, 0, PackPoint({20, y}));
        repaint();
    }
    EXPECT_TRUE(viewerShows("Press a child's button to open the register."));
}

TEST_F(HelpViewerTest, WhatCannotBeShownIsOneClearLine) {
    EXPECT_FALSE(ShowHelp(owner_, "TJR.HLP", HelpCommand::Context, 99));
    repaint();
    EXPECT_TRUE(viewerShows("Topic 99 is not in the help file TJR.HLP."));
    EXPECT_TRUE(IsWindowEnabled(GetControl(FindHelpViewer(), desktop::HelpIndexButton)));

    EXPECT_FALSE(ShowHelp(owner_, "C:\\TJR\\NONE.HLP", HelpCommand::Context, 20));
    repaint();
    EXPECT_TRUE(viewerShows("The help file NONE.HLP was not found."));
    EXPECT_FALSE(IsWindowEnabled(GetControl(FindHelpViewer(), desktop::HelpIndexButton)));

    folder_.write("BAD.HLP", "@topic 5\n");
    EXPECT_FALSE(ShowHelp(owner_, "bad.hlp", HelpCommand::Index));
    repaint();
    EXPECT_TRUE(viewerShows("The help file bad.hlp is damaged (line 1: a topic needs a title)."));
}

TEST_F(HelpViewerTest, LongTopicsScrollWithTheKeys) {
    showLongTopic();
    EXPECT_TRUE(viewerDrew("Line 1"));
    EXPECT_FALSE(viewerDrew("Line 60"));

    press(key::End);
    EXPECT_TRUE(viewerDrew("Line 60"));
    EXPECT_FALSE(viewerDrew("Line 1"));
    press(key::PageUp);
    EXPECT_FALSE(viewerDrew("Line 60"));
    press(key::Home);
    EXPECT_TRUE(viewerDrew("Long"));
    press(key::Down);
    press(key::Down);
    EXPECT_FALSE(viewerDrew("Long"));
}

// The bar's arrows, page areas and thumb move the first line shown, the keys move the bar's thumb, and
// the bar hides when the page fits.
TEST_F(HelpViewerTest, LongTopicsScrollWithTheScrollBar) {
    showLongTopic();
    Wnd bar = GetControl(FindHelpViewer(), desktop::HelpScrollBar);
    ASSERT_TRUE(IsWindowVisible(bar));
    auto position = [bar] { return int(SendMessage(bar, scrollmsg::GetPos)); };
    auto centreOf = [bar](controls::ScrollPart part) {
        Rect client = GetClientRect(bar);
        controls::ScrollBarGeometry g(
            {client.width(), client.height()}, false,
            UnpackScrollRange(std::uintptr_t(SendMessage(bar, scrollmsg::GetRange))),
            int(SendMessage(bar, scrollmsg::GetPos)));
        Rect r = g.part(part);
        return ClientToScreen(bar, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    };
    auto click = [this](Point at) {
        session().mouseButton(at, true);
        session().mouseButton(at, false);
        repaint();
    };
    // From line `top` on, the first of the numbered lines shown is "Line k" with 2k >= top; the one
    // before it (or the title) is not shown.
    auto expectShownFrom = [this](int top) {
        int k = (top + 1) / 2;
        std::string before = k > 1 ? "Line " + std::to_string(k - 1) : "Long";
        EXPECT_TRUE(viewerDrew("Line " + std::to_string(k))) << "from line " << top;
        EXPECT_FALSE(viewerDrew(before)) << "from line " << top;
    };
    ScrollRange range = UnpackScrollRange(std::uintptr_t(SendMessage(bar, scrollmsg::GetRange)));
    EXPECT_EQ(range.min, 0);
    EXPECT_GT(range.max, 20);
    EXPECT_EQ(position(), 0);

    click(centreOf(controls::ScrollPart::ForwardArrow));
    click(centreOf(controls::ScrollPart::ForwardArrow));
    EXPECT_EQ(position(), 2);
    expectShownFrom(2);
    click(centreOf(controls::ScrollPart::BackArrow));
    EXPECT_EQ(position(), 1);
    expectShownFrom(1);

    // A page area moves by as much as the page keys, and the keys move the thumb.
    click(centreOf(controls::ScrollPart::ForwardPage));
    int byBar = position();
    EXPECT_GT(byBar, 2);
    press(key::Home);
    EXPECT_EQ(position(), 0);
    EXPECT_TRUE(viewerDrew("Long"));
    press(key::PageDown);
    EXPECT_EQ(position(), byBar - 1);
    press(key::Down);
    EXPECT_EQ(position(), byBar);

    // The thumb dragged down past the end shows the last lines, and back to the middle some in between.
    Point grab = centreOf(controls::ScrollPart::Thumb);
    session().mouseButton(grab, true);
    pump(); // the bar takes the mouse before it moves
    session().mouseMove({grab.x, grab.y + 1000});
    repaint();
    EXPECT_EQ(position(), range.max) << "the view follows the thumb while it is dragged";
    EXPECT_TRUE(viewerDrew("Line 60"));
    Rect track = GetWindowRect(bar);
    session().mouseMove({grab.x, (track.top + track.bottom) / 2});
    session().mouseButton({grab.x, (track.top + track.bottom) / 2}, false);
    repaint();
    int middle = position();
    EXPECT_GT(middle, 10);
    EXPECT_LT(middle, range.max - 10);
    expectShownFrom(middle);
    press(key::End);
    EXPECT_EQ(position(), range.max);

    ShowHelp(owner_, "TJR.HLP", HelpCommand::Context, 20);
    repaint();
    EXPECT_FALSE(IsWindowVisible(bar)) << "a topic that fits needs no bar";
}

TEST_F(HelpViewerTest, QuitClosesTheViewerOfThatFileOnly) {
    ShowHelp(owner_, "TJR.HLP", HelpCommand::Context, 20);
    EXPECT_TRUE(ShowHelp(owner_, "OTHER.HLP", HelpCommand::Quit));
    EXPECT_TRUE(FindHelpViewer());
    EXPECT_TRUE(ShowHelp(owner_, "tjr.hlp", HelpCommand::Quit));
    EXPECT_FALSE(FindHelpViewer());
    EXPECT_TRUE(IsWindow(owner_));
    EXPECT_TRUE(ShowHelp(owner_, "TJR.HLP", HelpCommand::Quit)); // nothing open: harmless

    ShowHelp(owner_, "TJR.HLP", HelpCommand::Index);
    SendMessage(FindHelpViewer(), msg::Command, desktop::HelpCloseButton, 0);
    EXPECT_FALSE(FindHelpViewer());
    EXPECT_EQ(observer_.help.size(), 2u); // quits are not help requests
}

class HelpScriptTest : public HelpViewerTest {
protected:
    // A small program whose F1 asks for topic 20 and F2 for the index, and whose Escape ends it.
    Run runScript(const char* text) { return runProgram(text, ProgramProc, &observer_); }

    static LResult ProgramProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
        if (id == msg::KeyDown && p1 == key::F1) ShowHelp(w, "TJR.HLP", HelpCommand::Context, 20);
        if (id == msg::KeyDown && p1 == key::F1 + 1) ShowHelp(w, "TJR.HLP", HelpCommand::Index);
        if (id == msg::KeyDown && p1 == key::Escape) PostQuitMessage(0);
        return DefaultWindowProc(w, id, p1, p2);
    }
};

// The runner sees each request, skips the viewer when it looks for the program's window, and gives
// input meant for the program back to it although the viewer is active.
TEST_F(HelpScriptTest, ScriptsExpectHelpRequests) {
    Run run = runScript("key F1\n"
                        "expect help 20\n"
                        "expect window \"Tallyjar\"\n"
                        "key F2\n"
                        "expect help index\n"
                        "key Escape\n"
                        "expect exit 0\n");
    EXPECT_FALSE(run.failed) << run.transcript;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.transcript.find(R"({"event":"help","file":"TJR.HLP","topic":20})"), std::string::npos)
        << run.transcript;
    EXPECT_NE(run.transcript.find(R"({"event":"help","file":"TJR.HLP","index":true})"), std::string::npos)
        << run.transcript;
}

TEST_F(HelpScriptTest, ScriptsFailOnAHelpRequestTheyDidNotExpect) {
    const std::pair<const char*, const char*> cases[] = {
        {"key F1\nexpect help 21\n", "the last help request was for topic 20, not topic 21"},
        {"key F2\nexpect help 20\n", "the last help request was for the index, not topic 20"},
        {"key F1\nkey F3\nexpect help 20\n", "no help request since the last input"},
    };
    for (const auto& [text, reason] : cases) {
        Run run = runScript(text);
        EXPECT_TRUE(run.failed) << text;
        EXPECT_NE(run.transcript.find(reason), std::string::npos) << run.transcript;
    }
}

} // namespace
} // namespace plat::testing

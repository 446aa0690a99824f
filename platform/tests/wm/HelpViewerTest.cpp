// The help engine: help files parsed and found ignoring case, the viewer on a topic, on the index and on
// what it cannot show, its scrolling with the keys and its scroll bar, its buttons' letters and Escape,
// Back through the pages seen, the links reached and followed with the keyboard, Quit, and the UI-script
// runner's `expect help`.
#include "DesktopFixture.h"
#include "Golden.h"

#include "platform/api/Help.h"
#include "platform/api/Keys.h"
#include "platform/controls/ScrollBarGeometry.h"
#include "platform/desktop/HelpFile.h"
#include "platform/desktop/HelpPage.h"
#include "platform/desktop/HelpViewer.h"

#include <map>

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

// Topics with links: 20 links to 21 (shown with its title) and to 22 (with a text of its own) between its
// paragraphs, 21 back to 20.
constexpr const char* LinkedHelp = "@topic 20 Main menu\n"
                                   "Press a child's button.\n"
                                   "@link 21\n"
                                   "@link 22 Writing a check\n"
                                   "Exit saves the accounts.\n"
                                   "@topic 21 Password\n"
                                   "Type the four letters.\n"
                                   "@link 20 Back to the main menu\n"
                                   "@topic 22 Checks\n"
                                   "A check takes money out.\n";

TEST(HelpFileTest, LinksStandWhereTheyAreWritten) {
    auto file = desktop::ParseHelpFile(LinkedHelp);
    ASSERT_TRUE(file) << file.error();
    const desktop::HelpTopic& menu = *file->find(20);
    EXPECT_EQ(menu.paragraphs,
              (std::vector<std::string>{"Press a child's button.", "Exit saves the accounts."}));
    EXPECT_EQ(menu.links, (std::vector<desktop::HelpLink>{{21, "", 1}, {22, "Writing a check", 1}}));
    EXPECT_EQ(file->find(21)->links, (std::vector<desktop::HelpLink>{{20, "Back to the main menu", 1}}));

    // Laid out: each link on a line of its own, in the link colour's kind, numbered in the page's order.
    auto oneWidePerCharacter = [](std::string_view t) { return int(t.size()); };
    std::vector<desktop::HelpLine> lines =
        desktop::LayOutHelpPage(&*file, {desktop::HelpPage::Kind::Topic, 20, {}}, 1000, oneWidePerCharacter);
    using K = desktop::HelpLineKind;
    std::vector<std::tuple<K, std::string, int, int>> seen;
    for (const auto& l : lines)
        seen.emplace_back(l.kind, l.text, l.context, l.link);
    EXPECT_EQ(seen, (std::vector<std::tuple<K, std::string, int, int>>{
                        {K::Title, "Main menu", 0, -1},
                        {K::Rule, "", 0, -1},
                        {K::Text, "Press a child's button.", 0, -1},
                        {K::Blank, "", 0, -1},
                        {K::Link, "Password", 21, 0},
                        {K::Link, "Writing a check", 22, 1},
                        {K::Blank, "", 0, -1},
                        {K::Text, "Exit saves the accounts.", 0, -1},
                    }));
    EXPECT_EQ(desktop::CountHelpLinks(lines), 2);
}

TEST(HelpFileTest, ALinkMustLeadToATopicOfTheFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"@link 2\n@topic 1 A\n", "line 1: text before the first @topic"},
        {"@topic 1 A\n@link 9\n@topic 2 B\n", "line 2: the link's topic 9 is not in the file"},
        {"@topic 1 A\n@link two\n", "line 2: a link needs a context number from 0 to 65535"},
        {"@topic 1 A\n@link 2x\n", "line 2: a link's context number is a whole number"},
    };
    for (const auto& [text, error] : cases) {
        auto file = desktop::ParseHelpFile(text);
        ASSERT_FALSE(file) << text;
        EXPECT_EQ(file.error(), error) << text;
    }
    auto later = desktop::ParseHelpFile("@topic 1 A\n@link 2\n@topic 2 B\n");
    EXPECT_TRUE(later) << "a link may lead to a topic further on";
}

// Records the colour each text was last drawn in, to see which link shows the focus.
class ColourObserver : public RecordingObserver {
public:
    void textDrawn(Wnd w, std::string_view text, Point at, Color fg, std::optional<Color> bg) override {
        RecordingObserver::textDrawn(w, text, at, fg, bg);
        colours[std::string(text)] = fg;
    }
    std::map<std::string, Color> colours;
};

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

    ColourObserver observer_;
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

// The viewer's buttons and keys, on LINKED.HLP.
class HelpKeysTest : public HelpViewerTest {
protected:
    void SetUp() override {
        HelpViewerTest::SetUp();
        folder_.write("LINKED.HLP", LinkedHelp);
    }
    void request(int topic) {
        ShowHelp(owner_, "LINKED.HLP", HelpCommand::Context, topic);
        repaint();
    }
    void pressWithAlt(int keyCode) {
        session().key(key::Alt, true);
        press(keyCode);
        session().key(key::Alt, false);
    }
    void pressShifted(int keyCode) {
        session().key(key::Shift, true);
        press(keyCode);
        session().key(key::Shift, false);
    }
    bool backEnabled() const {
        return IsWindowEnabled(GetControl(FindHelpViewer(), desktop::HelpBackButton));
    }
    // The page the viewer shows, repainted whole: "20", "21", "22" or "Index" ("" for anything else).
    std::string pageShown() {
        InvalidateRect(FindHelpViewer(), nullptr, true);
        repaint();
        const std::pair<const char*, const char*> marks[] = {{"Exit saves the accounts.", "20"},
                                                             {"Type the four letters.", "21"},
                                                             {"A check takes money out.", "22"},
                                                             {"Index", "Index"}};
        for (const auto& [text, page] : marks) {
            if (viewerDrew(text)) return page;
        }
        return "";
    }
    Color colourOf(const std::string& text) const { return observer_.colours.at(text); }
};

TEST_F(HelpKeysTest, ButtonsAnswerTheirLetterAloneOrWithAltAndEscapeClosesAsAltF4Does) {
    request(20);
    Wnd viewer = FindHelpViewer();
    EXPECT_EQ(GetWindowText(GetControl(viewer, desktop::HelpBackButton)), "&Back");
    press('I');
    EXPECT_EQ(pageShown(), "Index");
    press('B');
    EXPECT_EQ(pageShown(), "20");
    pressWithAlt('I');
    EXPECT_EQ(pageShown(), "Index");
    pressWithAlt('B');
    EXPECT_EQ(pageShown(), "20");
    press('X'); // no button has it
    pressWithAlt('X');
    EXPECT_EQ(FindHelpViewer(), viewer);

    struct Closing {
        const char* how;
        std::function<void()> keys;
    };
    const Closing closings[] = {
        {"C", [this] { press('C'); }},
        {"Alt+C", [this] { pressWithAlt('C'); }},
        {"Escape", [this] { press(key::Escape); }},
        {"Alt+F4", [this] { pressWithAlt(key::F4); }},
    };
    for (const Closing& c : closings) {
        request(21);
        ASSERT_TRUE(FindHelpViewer()) << c.how;
        c.keys();
        EXPECT_FALSE(FindHelpViewer()) << c.how;
        EXPECT_TRUE(IsWindow(owner_)) << c.how;
    }
}

TEST_F(HelpKeysTest, BackReturnsThroughThePagesSeenAndIsGrayWithoutOne) {
    request(20);
    EXPECT_FALSE(backEnabled()) << "a new viewer has no page to go back to";
    request(20);
    EXPECT_FALSE(backEnabled()) << "the same page asked for again is not a page left";
    request(21);
    EXPECT_TRUE(backEnabled());
    press(key::Tab);
    press(key::Enter); // the link back to 20
    EXPECT_EQ(pageShown(), "20");
    press('I');
    press(key::Down);
    press(key::Down);
    press(key::Enter); // the third entry
    EXPECT_EQ(pageShown(), "22");

    // Back retraces the steps, each page as it was left: the index with the entry chosen.
    press('B');
    EXPECT_EQ(pageShown(), "Index");
    EXPECT_EQ(colourOf("Checks"), GetSysColor(SysColor::HighlightText));
    EXPECT_EQ(colourOf("Main menu"), colors::Navy);
    for (const char* page : {"20", "21", "20"}) {
        EXPECT_TRUE(backEnabled()) << page;
        press('B');
        EXPECT_EQ(pageShown(), page);
    }
    EXPECT_FALSE(backEnabled()) << "back at the first page";
    press('B');
    EXPECT_EQ(pageShown(), "20") << "a gray Back does nothing";

    // A closed viewer forgets its pages.
    press(key::Escape);
    request(22);
    EXPECT_FALSE(backEnabled());
}

TEST_F(HelpKeysTest, BackKeepsHowFarThePageWasScrolled) {
    std::string text = "@topic 30 Long\n";
    for (int i = 1; i <= 60; ++i)
        text += "Line " + std::to_string(i) + "\n\n";
    text += "@link 20\n";
    folder_.write("LINKED.HLP", LinkedHelp + text);
    request(30);
    press(key::End);
    EXPECT_TRUE(viewerDrew("Line 60"));
    press(key::Tab); // the link at the end, already in view
    press(key::Enter);
    EXPECT_EQ(pageShown(), "20");
    press('B');
    EXPECT_TRUE(viewerDrew("Line 60"));
    EXPECT_FALSE(viewerDrew("Long"));
    EXPECT_EQ(colourOf("Main menu"), GetSysColor(SysColor::HighlightText))
        << "the link followed keeps the focus";
}

TEST_F(HelpKeysTest, TabReachesEveryLinkRoundThePageAndEnterFollowsTheFocusedOne) {
    request(20);
    const Color link = Rgb(0, 128, 0);
    const Color focus = GetSysColor(SysColor::HighlightText);
    EXPECT_EQ(colourOf("Password"), link) << "no link has the focus before the first Tab";
    EXPECT_EQ(colourOf("Writing a check"), link);
    using Focus = std::pair<Color, Color>;
    std::vector<Focus> seen;
    auto tab = [&](bool backwards) {
        backwards ? pressShifted(key::Tab) : press(key::Tab);
        seen.push_back({colourOf("Password"), colourOf("Writing a check")});
    };
    tab(false);
    tab(false);
    tab(false);
    tab(true);
    tab(true);
    EXPECT_EQ(seen, (std::vector<Focus>{
                        {focus, link}, {link, focus}, {focus, link}, {link, focus}, {focus, link}}));
    press(key::Tab);
    press(key::Enter);
    EXPECT_EQ(pageShown(), "22");

    // The index: Tab goes round its entries like Down, and Enter opens the one focused.
    press('I');
    EXPECT_EQ(colourOf("Main menu"), focus);
    pressShifted(key::Tab);
    EXPECT_EQ(colourOf("Checks"), focus) << "round from the first entry to the last";
    EXPECT_EQ(colourOf("Main menu"), colors::Navy);
    press(key::Tab);
    press(key::Tab);
    EXPECT_EQ(colourOf("Password"), focus);
    press(key::Enter);
    EXPECT_EQ(pageShown(), "21");
}

// The viewer after following a link: Back enabled, the link's topic shown.
TEST_F(HelpKeysTest, AfterFollowingALinkMatchesTheReferencePicture) {
    request(20);
    press(key::Tab);
    press(key::Enter);
    ASSERT_EQ(pageShown(), "21");
    ASSERT_TRUE(viewerDrew("Back to the main menu"));
    ASSERT_TRUE(backEnabled());
    gfx::GoldenResult golden = CheckGolden(session().compose(), "help_viewer_back.png");
    EXPECT_TRUE(golden.passed) << golden.message;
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

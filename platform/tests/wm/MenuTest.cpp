// Menus: building and changing them by position and by command, the menu bar's place in the frame,
// choosing with the mouse and the keyboard, grayed items, the system menu, and mnemonic texts.
#include "SessionFixture.h"

#include "platform/api/Keys.h"
#include "platform/api/Menu.h"
#include "platform/controls/Mnemonic.h"
#include "platform/frontend/ScriptRunner.h"
#include "platform/wm/ClassState.h"
#include "platform/wm/Dialogs.h"
#include "platform/wm/Frame.h"
#include "platform/wm/MenuLayout.h"
#include "platform/wm/MenuPopup.h"
#include "platform/wm/ProgramExit.h"
#include "platform/wm/SystemMenu.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace plat::testing {
namespace {

// Tests menus from the data up to the user: building and editing them, their place in the frame,
// and choosing items by mouse, keyboard and script. The fixture's window records the commands it
// receives and passes them on to default handling. While a menu is open, input comes from steps
// queued with whenIdle or from keys queued beforehand; a chosen item then arrives as a posted
// command once the popup has closed. Clicks are aimed with the layout functions themselves, so
// they follow the fonts and metrics. The last part tests mnemonic texts, which need no window.
constexpr int OpenId = 10, SaveId = 11, ExitId = 12, UndoId = 20, RunId = 30, AboutId = 40;

MenuTemplate TestMenu() {
    using namespace menu;
    // The trailing true marks an item as grayed, here Save and the Help popup. The tests address
    // bar items by position: File 0, Edit 1, Run 2, Help 3.
    return {"TEST_MENU",
            {
                Popup("&File", {Command("&Open", OpenId), Command("&Save", SaveId, true), Separator(),
                                Command("E&xit\tAlt+F4", ExitId)}),
                Popup("&Edit", {Command("&Undo", UndoId)}),
                Command("&Run", RunId),
                Popup("&Help", {Command("&About", AboutId)}, true),
            }};
}

// Texts of a menu's items as "text" or "text (grayed)", separators as "-".
std::vector<std::string> Describe(Menu m) {
    std::vector<std::string> out;
    // A destroyed menu has a count of -1, so the loop does not run and the result is empty.
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
        // The index is below the count, so the optional holds an item and is read without a check.
        std::optional<MenuItemInfo> item = GetMenuItem(m, i);
        if (item->kind == MenuItemKind::Separator) {
            out.push_back("-");
            continue;
        }
        out.push_back(item->text + (item->state == MenuItemState::Grayed ? " (grayed)" : ""));
    }
    return out;
}

class MenuTest : public SessionTest {
protected:
    // A window with the test menu that records the commands and system commands it receives.
    void SetUp() override {
        // The base class sets up first, since the window made next belongs to its session.
        SessionTest::SetUp();
        window_ = makeWindow("Menus", Rect::fromSize(20, 20, 400, 300),
                             [this](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
                                 if (id == msg::Command) {
                                     commands_.push_back(int(p1));
                                     commandParams_.push_back(p2);
                                     // Posted: it comes through the queue, after the menu has gone.
                                     postedAfterMenu_.push_back(CurrentMessage().id == msg::Command &&
                                                                openPopups() == 0);
                                 }
                                 // Recorded and then still passed to the default procedure, which
                                 // carries the command out; the tests of Close and Restore depend
                                 // on that.
                                 if (id == msg::SysCommand) sysCommands_.push_back(int(p1));
                                 if (id == msg::User) userMessages_++;
                                 return DefaultWindowProc(w, id, p1, p2);
                             });
        menu_ = LoadMenu(TestMenu());
        ASSERT_TRUE(SetWindowMenu(window_, menu_));
        pump();
    }

    // Finds open popups by class name among the top-level windows, so a test can count them
    // without asking the menu code about its state.
    static std::vector<Wnd> popups() {
        std::vector<Wnd> out;
        for (Wnd w : GetTopLevelWindows()) {
            if (GetClassName(w) == "#MenuPopup") out.push_back(w);
        }
        return out;
    }
    static int openPopups() { return int(popups().size()); }

    // Screen centre of a menu bar item of the window.
    Point barItemCentre(int index) {
        wm::WindowObject& o = session().get(window_);
        // The frame layout is relative to the window's corner, which is why the window's screen
        // position is added at the end.
        wm::FrameLayout frame = wm::LayoutFrame(o);
        Rect r = wm::LayoutMenuBar(*session().menus().find(menu_), frame.menuBar)[std::size_t(index)];
        return {o.rect.left + (r.left + r.right) / 2, o.rect.top + (r.top + r.bottom) / 2};
    }
    // Screen centre of an item of the open popup.
    Point popupItemCentre(int index) {
        std::vector<Wnd> open = popups();
        // An ASSERT would need a function that returns nothing, so a wrong count is noted here and
        // the next line keeps an empty list from being indexed.
        EXPECT_EQ(open.size(), 1u);
        if (open.empty()) return {};
        // The popup window keeps a pointer to its view as class state; the view tells which menu
        // it shows, and so which layout applies.
        const wm::PopupView* view = *wm::FindClassState<const wm::PopupView*>(open[0]);
        Rect r = wm::LayoutPopup(*session().menus().find(view->menu)).items[std::size_t(index)];
        // Unlike the bar's layout, a popup's is relative to its client area.
        return ClientToScreen(open[0], {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    static void click(frontend::InputSink& s, Point p) {
        s.mouseMove(p);
        s.mouseButton(p, true);
        s.mouseButton(p, false);
    }
    static void press(frontend::InputSink& s, const std::vector<int>& keys) {
        for (int k : keys) {
            s.key(k, true);
            s.key(k, false);
        }
    }
    // Alt stays down while the letter is pressed and released, which is what makes it a menu key.
    static void pressAlt(frontend::InputSink& s, int k) {
        s.key(key::Alt, true);
        press(s, {k});
        s.key(key::Alt, false);
    }

    Wnd window_;
    Menu menu_;
    std::vector<int> commands_;
    std::vector<std::intptr_t> commandParams_;
    std::vector<bool> postedAfterMenu_;
    std::vector<int> sysCommands_;
    int userMessages_ = 0;
};

// --- Building and changing menus ------------------------------------------------------------------------

TEST_F(MenuTest, TemplatesBuildABarOfPopupsAndCommands) {
    EXPECT_EQ(Describe(menu_), (std::vector<std::string>{"&File", "&Edit", "&Run", "&Help (grayed)"}));
    EXPECT_EQ(Describe(GetSubMenu(menu_, 0)),
              (std::vector<std::string>{"&Open", "&Save (grayed)", "-", "E&xit\tAlt+F4"}));
    EXPECT_EQ(GetMenuItem(menu_, 2)->kind, MenuItemKind::Command);
    EXPECT_EQ(GetMenuItem(menu_, 2)->id, RunId);
    // Item 2 is a plain command, so it has no submenu; the next check uses index 4, the first past
    // the end.
    EXPECT_FALSE(GetSubMenu(menu_, 2));
    EXPECT_FALSE(GetMenuItem(menu_, 4));
    EXPECT_EQ(GetMenuItemText(menu_, 1), "&Edit");
    EXPECT_EQ(GetMenuItemState(menu_, 3), MenuItemState::Grayed);
}

// The refresh of a main menu as a program does it: an item inserted at the front moves the popups one
// place on, so graying "position 1" reaches the popup that is there now.
TEST_F(MenuTest, InsertDeleteAndGrayByPositionAndByCommand) {
    ASSERT_TRUE(InsertMenuItem(menu_, 0, "&Supervisor", 302));
    ASSERT_TRUE(EnableMenuItem(menu_, 1, MenuBy::Position, MenuItemState::Grayed));
    ASSERT_TRUE(EnableMenuItem(menu_, ExitId, MenuBy::Command, MenuItemState::Grayed)); // inside a popup
    ASSERT_TRUE(EnableMenuItem(menu_, SaveId, MenuBy::Command, MenuItemState::Enabled));
    EXPECT_EQ(Describe(menu_),
              (std::vector<std::string>{"&Supervisor", "&File (grayed)", "&Edit", "&Run", "&Help (grayed)"}));
    EXPECT_EQ(Describe(GetSubMenu(menu_, 1)),
              (std::vector<std::string>{"&Open", "&Save", "-", "E&xit\tAlt+F4 (grayed)"}));
    EXPECT_EQ(GetMenuItem(menu_, 0)->id, 302);

    ASSERT_TRUE(DeleteMenuItem(menu_, 0));
    ASSERT_TRUE(InsertMenuItem(menu_, 99, "&Last", 50)); // past the end: appended
    EXPECT_EQ(Describe(menu_),
              (std::vector<std::string>{"&File (grayed)", "&Edit", "&Run", "&Help (grayed)", "&Last"}));

    EXPECT_FALSE(EnableMenuItem(menu_, 999, MenuBy::Command, MenuItemState::Grayed));
    // There are five items at this point, so position 9 names none, both here and in the deletion
    // below. Insertion differs: there a position past the end appends.
    EXPECT_FALSE(EnableMenuItem(menu_, 9, MenuBy::Position, MenuItemState::Grayed));
    EXPECT_FALSE(DeleteMenuItem(menu_, 9));
}

TEST_F(MenuTest, DeletingAPopupItemDestroysItsMenuAndDestroyedHandlesNameNothing) {
    // The handle is fetched before the item goes, as afterwards the bar no longer leads to it.
    Menu edit = GetSubMenu(menu_, 1);
    ASSERT_TRUE(IsMenu(edit));
    ASSERT_TRUE(DeleteMenuItem(menu_, 1));
    EXPECT_FALSE(IsMenu(edit));
    EXPECT_EQ(GetMenuItemCount(edit), -1);

    // File is still at position 0, because the item removed was behind it.
    Menu file = GetSubMenu(menu_, 0);
    ASSERT_TRUE(DestroyMenu(menu_));
    EXPECT_FALSE(IsMenu(menu_));
    // Destroying the bar takes its popups with it.
    EXPECT_FALSE(IsMenu(file));
    EXPECT_FALSE(GetWindowMenu(window_)); // taken off the window too
    // Destroying twice fails quietly instead of hitting some other menu.
    EXPECT_FALSE(DestroyMenu(menu_));
    // A new menu may reuse the slot, but not the handle.
    Menu again = LoadMenu(TestMenu());
    EXPECT_NE(again, menu_);
    EXPECT_FALSE(IsMenu(menu_));
}

// --- The menu bar in the frame --------------------------------------------------------------------------

TEST_F(MenuTest, AttachingAndDetachingMovesTheClientAreaByTheBarHeight) {
    std::vector<int> sizes;
    Wnd w = makeWindow("Plain", Rect::fromSize(10, 10, 300, 200),
                       [&](Wnd h, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
                           // Keeps the client height that each size message reports.
                           if (id == msg::Size) sizes.push_back(UnpackPoint(p2).y);
                           return DefaultWindowProc(h, id, p1, p2);
                       });
    pump();
    // Measured before a menu is attached, as the reference for the heights below.
    int plain = GetClientRect(w).height();
    Rect outside = GetWindowRect(w);
    int bar = GetSystemMetric(Metric::MenuHeight);

    ASSERT_TRUE(SetWindowMenu(w, menu_));
    EXPECT_EQ(GetWindowMenu(w), menu_);
    EXPECT_EQ(GetClientRect(w).height(), plain - bar);
    // The bar takes its room from the client area; the outer rectangle must not move.
    EXPECT_EQ(GetWindowRect(w), outside);
    Menu other = LoadMenu(TestMenu());
    ASSERT_TRUE(SetWindowMenu(w, other)); // a replacement keeps the height
    EXPECT_EQ(GetClientRect(w).height(), plain - bar);
    ASSERT_TRUE(SetWindowMenu(w, {}));
    EXPECT_FALSE(GetWindowMenu(w));
    EXPECT_EQ(GetClientRect(w).height(), plain);
    // Two entries for three calls: replacing one menu by another leaves the client height alone,
    // so no size message is sent for it.
    EXPECT_EQ(sizes, (std::vector<int>{plain - bar, plain}));

    // Detached, the old bar's rows are client area again and get painted.
    EXPECT_FALSE(session().get(w).invalid.isEmpty());
    pump();
    EXPECT_TRUE(session().get(w).invalid.isEmpty());
}

TEST_F(MenuTest, AChildWindowOrADestroyedMenuCannotBeAttached) {
    Wnd child =
        CreateWindow({"Button", "x", style::Child | style::Visible, Rect::fromSize(0, 0, 20, 20), window_});
    EXPECT_FALSE(SetWindowMenu(child, menu_));
    Menu gone = LoadMenu(TestMenu());
    DestroyMenu(gone);
    EXPECT_FALSE(SetWindowMenu(window_, gone));
    // A refused attachment leaves the menu that was there before in place.
    EXPECT_EQ(GetWindowMenu(window_), menu_);
}

// Records the texts drawn, as the transcript does.
struct DrawnTexts : wm::SessionObserver {
    std::vector<std::string> texts;
    void textDrawn(Wnd, std::string_view text, Point, Color, std::optional<Color>) override {
        // Copied into a string of its own, since a view does not keep the text alive after the
        // call.
        texts.emplace_back(text);
    }
};

TEST_F(MenuTest, TheBarShowsItsTextsWithoutTheirMarksOnAWhiteBar) {
    DrawnTexts drawn;
    session().observer = &drawn;
    DrawMenuBar(window_);
    pump();
    // The observer is a local object, so the session has to let go of it before the test returns.
    session().observer = nullptr;
    // "Menus" is the window's caption: the whole frame is drawn again, the bar's items before the
    // title.
    EXPECT_EQ(drawn.texts, (std::vector<std::string>{"File", "Edit", "Run", "Help", "Menus"}));

    const gfx::Image& screen = session().compose();
    wm::WindowObject& o = session().get(window_);
    Rect bar = wm::LayoutFrame(o).menuBar.offset(o.rect.left, o.rect.top);
    // Near the right end, beyond the last item's text, so the pixel shows the bar's own colour.
    EXPECT_EQ(screen.at(bar.right - 3, bar.top + 2), colors::White.pixel());
    EXPECT_EQ(screen.at(bar.right - 3, bar.bottom - 1), colors::Black.pixel()); // the line under the bar
}

// --- Choosing -------------------------------------------------------------------------------------------

TEST_F(MenuTest, ClickingABarItemThenAnItemPostsItsCommand) {
    DrawnTexts drawn;
    session().observer = &drawn;
    // The first step runs while the loop below waits for a message, the second when the popup is
    // open and waiting in turn. Both have to be queued before the loop starts.
    whenIdle([&](frontend::InputSink& s) { click(s, barItemCentre(0)); });
    whenIdle([&](frontend::InputSink& s) {
        EXPECT_EQ(openPopups(), 1);
        click(s, popupItemCentre(0));
    });
    Message m;
    // The command is tested first: once it has arrived, another GetMessage would have nothing left
    // to wait for.
    while (commands_.empty() && GetMessage(m))
        DispatchMessage(m);
    session().observer = nullptr;
    EXPECT_EQ(commands_, (std::vector<int>{OpenId}));
    EXPECT_EQ(commandParams_, (std::vector<std::intptr_t>{0}));
    EXPECT_EQ(postedAfterMenu_, (std::vector<bool>{true}));
    EXPECT_EQ(openPopups(), 0);
    EXPECT_NE(std::find(drawn.texts.begin(), drawn.texts.end(), "Open"), drawn.texts.end());
    // The shortcut after the tab is drawn as a text of its own, apart from "Exit".
    EXPECT_NE(std::find(drawn.texts.begin(), drawn.texts.end(), "Alt+F4"), drawn.texts.end());
}

TEST_F(MenuTest, ClickingACommandOnTheBarChoosesIt) {
    // Bar item 2 is Run, which has no popup, so a single click is enough.
    whenIdle([&](frontend::InputSink& s) { click(s, barItemCentre(2)); });
    Message m;
    while (commands_.empty() && GetMessage(m))
        DispatchMessage(m);
    EXPECT_EQ(commands_, (std::vector<int>{RunId}));
}

TEST_F(MenuTest, AClickOutsideClosesTheMenuAndChoosesNothing) {
    whenIdle([&](frontend::InputSink& s) { click(s, barItemCentre(0)); });
    whenIdle([&](frontend::InputSink& s) {
        EXPECT_EQ(openPopups(), 1);
        // The window ends at (420, 320), so this point lies well outside it.
        click(s, {600, 460});
    });
    // No command will come to end the loop, so a message posted after the menu has closed does it.
    whenIdle([&](frontend::InputSink&) { PostMessage(window_, msg::User); });
    Message m;
    while (userMessages_ == 0 && GetMessage(m))
        DispatchMessage(m);
    EXPECT_EQ(openPopups(), 0);
    EXPECT_TRUE(commands_.empty());
    // An open menu holds the mouse; after closing, input has to reach the windows again.
    EXPECT_FALSE(GetCapture());
}

struct KeyCase {
    const char* name;
    std::vector<int> keys; // after Alt+F unless alt is 0
    int alt;               // the letter pressed with Alt first, 0 for none
    int command;
};

// The test library finds this by argument type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture does not derive from the library's parameterized test class, so the parameter
// interface is added beside it.
class MenuKeyTest : public MenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MenuKeyTest, KeysChooseTheItem) {
    const KeyCase& c = GetParam();
    // The keys are queued before the pump, so they are already waiting when the menu opens and it
    // takes them in order.
    if (c.alt) pressAlt(session(), c.alt);
    press(session(), c.keys);
    pump();
    EXPECT_EQ(commands_, (std::vector<int>{c.command}));
    EXPECT_EQ(postedAfterMenu_, (std::vector<bool>{true}));
    EXPECT_EQ(openPopups(), 0);
}

// Relies on the function keys having consecutive codes.
const int F10 = key::F1 + 9;
// With Alt+F, Open is selected: Down reaches Save, and the next Down passes the separator to Exit.
// Three Lefts from File end on Run, though it is two places back among the four bar items, so the
// way round has one more stop. After F10, which selects File, Right and Enter open Edit, and the
// second Enter chooses Undo.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuKeyTest,
    ::testing::Values(
        KeyCase{"AltLetterOpensWithTheFirstItemSelected", {key::Enter}, 'F', OpenId},
        // Grayed items are stepped on, separators passed over.
        KeyCase{"DownSkipsTheSeparator", {key::Down, key::Down, key::Enter}, 'F', ExitId},
        KeyCase{"UpWrapsToTheLastItem", {key::Up, key::Enter}, 'F', ExitId},
        KeyCase{"ALetterInThePopupChooses", {'X'}, 'F', ExitId},
        KeyCase{"RightOpensTheNextPopup", {key::Right, key::Enter}, 'F', UndoId},
        KeyCase{"LeftGoesRoundToTheBarCommand", {key::Left, key::Left, key::Left, key::Enter}, 'F', RunId},
        KeyCase{"F10SelectsTheBarThenEnterOpens", {F10, key::Right, key::Enter, key::Enter}, 0, UndoId},
        KeyCase{"F10ThenEnterOnABarCommand", {F10, key::Right, key::Right, key::Enter}, 0, RunId},
        KeyCase{"AltLetterOfABarCommandChoosesIt", {}, 'R', RunId}),
    [](const ::testing::TestParamInfo<KeyCase>& p) { return std::string(p.param.name); });

TEST_F(MenuTest, GrayedItemsAndPopupsCannotBeChosen) {
    // Enter on grayed Save, a click on it, and Alt+H on the grayed Help popup leave the menu as it is.
    pressAlt(session(), 'F');
    // Down goes from Open to the grayed Save, so Enter meets an item that cannot be chosen and the
    // popup has to stay open for the step that follows.
    press(session(), {key::Down, key::Enter});
    whenIdle([&](frontend::InputSink& s) {
        EXPECT_EQ(openPopups(), 1);
        click(s, popupItemCentre(1));
    });
    whenIdle([&](frontend::InputSink& s) {
        EXPECT_EQ(openPopups(), 1);
        press(s, {key::Escape});
    });
    pump();
    EXPECT_EQ(openPopups(), 0);

    whenIdle([&](frontend::InputSink& s) { click(s, barItemCentre(3)); });
    whenIdle([&](frontend::InputSink& s) {
        EXPECT_EQ(openPopups(), 0); // the grayed popup does not open
        // Enter tries the grayed popup from the keyboard as well; Escape then makes sure no menu
        // is left active for the message loop below.
        press(s, {key::Enter, key::Escape});
    });
    Message m;
    // Nothing is chosen here, so this message is what lets the loop end.
    whenIdle([&](frontend::InputSink&) { PostMessage(window_, msg::User); });
    while (userMessages_ == 0 && GetMessage(m))
        DispatchMessage(m);
    EXPECT_TRUE(commands_.empty());
}

TEST_F(MenuTest, TheProgramPaintsAndHearsPostedMessagesWhileAMenuIsOpen) {
    std::vector<int> codes;
    // The filter sees messages taken from the queue together with a code for the loop that took
    // them. Returning false leaves the message to that loop; otherwise Escape would not close the
    // menu.
    FilterId filter = InstallMessageFilter([&](int code, Message& m) {
        if (m.id == msg::KeyDown) codes.push_back(code);
        return false;
    });
    pressAlt(session(), 'F');
    whenIdle([&](frontend::InputSink&) {
        // Neither the posted message nor the repaint concerns the menu. The next step comes when
        // the queue is idle again and finds both done with the popup still open.
        PostMessage(window_, msg::User);
        InvalidateRect(window_, nullptr, true);
    });
    whenIdle([&](frontend::InputSink& s) {
        EXPECT_EQ(userMessages_, 1);
        EXPECT_TRUE(session().get(window_).invalid.isEmpty());
        EXPECT_EQ(openPopups(), 1);
        press(s, {key::Escape});
    });
    pump();
    // The filter refers to the local vector, so it must not outlive this test.
    RemoveMessageFilter(filter);
    // One entry, for Escape: Alt+F does not arrive as a plain key-down message.
    EXPECT_EQ(codes, (std::vector<int>{filtercode::Menu}));
    EXPECT_TRUE(commands_.empty());
}

// --- UI scripts ----------------------------------------------------------------------------------------

struct ScriptCase {
    const char* name;
    const char* script;
    std::vector<int> commands; // what the window hears
    const char* failure;       // what the run fails with
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuScriptTest : public MenuTest, public ::testing::WithParamInterface<ScriptCase> {};

// Every run ends in a failure, if only because the script ends while the program waits: the failure
// tells how far it got.
TEST_P(MenuScriptTest, ChoosesThroughTheMenuOrFailsTheLine) {
    const ScriptCase& c = GetParam();
    auto script = script::ParseScript(c.script);
    ASSERT_TRUE(script.ok());
    // The runner needs a transcript to write to; a temporary file takes it and disappears when
    // closed.
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    sys::Transcript transcript(log);
    // The parsed script is moved into the runner and must not be used after this.
    frontend::ScriptRunner runner(std::move(script.value()), transcript, frontend_);
    runner.attach(session());
    ::testing::internal::CaptureStderr();
    Message m;
    // The loop has no other expected end than the exception the runner's failure raises.
    EXPECT_THROW(while (GetMessage(m)) DispatchMessage(m), wm::ProgramExit);
    std::string err = ::testing::internal::GetCapturedStderr();
    // Cleared before the file is closed and the runner is gone, so that later drawing in the
    // session reaches neither.
    session().observer = nullptr;
    std::fclose(log);
    EXPECT_EQ(commands_, c.commands);
    // A part of the message is compared, so a case can check just the wording that matters to it.
    EXPECT_NE(err.find(c.failure), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuScriptTest,
    ::testing::Values(
        ScriptCase{"PopupItem", "menu \"File\" \"E&xit\"", {ExitId}, "line 1: the script ended"},
        ScriptCase{"BarCommand", "menu \"&Run\"", {RunId}, "line 1: the script ended"},
        ScriptCase{"SecondPopup",
                   "menu \"Edit\" \"Undo\"\nmenu \"File\" \"Open\"",
                   {UndoId, OpenId},
                   "line 2: the script ended"},
        ScriptCase{
            "GrayedItem", "menu \"File\" \"Save\"", {}, "line 1: menu item \"File\" \"Save\" is grayed"},
        ScriptCase{"GrayedPopup", "menu \"Help\" \"About\"", {}, "line 1: menu \"Help\" is grayed"},
        ScriptCase{
            "MissingItem", "menu \"File\" \"Print\"", {}, "menu item \"File\" \"Print\" does not exist"},
        ScriptCase{"MissingPopup", "menu \"Tools\" \"Print\"", {}, "menu \"Tools\" does not exist"},
        ScriptCase{"PopupNamedAlone", "menu \"Edit\"", {}, "\"Edit\" opens a popup menu"},
        ScriptCase{"ExpectationsHold",
                   "expect menu \"File\" enabled\nexpect menu \"Help\" grayed\n"
                   "expect menu \"&File\" \"&Save\" grayed\nexpect menu \"File\" \"Exit\" enabled\n"
                   "expect menu \"File\" \"Print\" absent\nexpect menu \"Tools\" absent",
                   {},
                   "line 6: the script ended"},
        ScriptCase{"ExpectationFails",
                   "expect menu \"File\" \"Save\" enabled",
                   {},
                   "line 1: menu item \"File\" \"Save\" is grayed, not enabled"}),
    [](const ::testing::TestParamInfo<ScriptCase>& p) { return std::string(p.param.name); });

// --- The system menu ------------------------------------------------------------------------------------

struct SystemMenuCase {
    const char* name;
    bool minimized, maximized;
    std::uint32_t style;
    bool dialog;
    std::vector<std::string> items;
};

void PrintTo(const SystemMenuCase& c, std::ostream* os) {
    *os << c.name;
}

class SystemMenuTest : public SessionTest, public ::testing::WithParamInterface<SystemMenuCase> {};

TEST_P(SystemMenuTest, ItemsFollowTheWindow) {
    const SystemMenuCase& c = GetParam();
    // Filled in by hand instead of being created, so each case can combine state and style freely
    // without showing a window.
    wm::WindowObject w;
    w.style = c.style;
    w.minimized = c.minimized;
    w.maximized = c.maximized;
    // Having a dialog state is what marks a window as a dialog.
    if (c.dialog) w.dialog = std::make_unique<wm::DialogState>();
    Menu m = wm::BuildSystemMenu(session().menus(), w);
    EXPECT_EQ(Describe(m), c.items);
}

// Restore is grayed unless the window is minimized or maximized, and Move is grayed when it is.
// The state the window is already in is grayed too. Without the boxes in its style, Minimize and
// Maximize are left out instead of grayed, and a dialog loses Restore as well.
INSTANTIATE_TEST_SUITE_P(
    Menus, SystemMenuTest,
    ::testing::Values(
        SystemMenuCase{"Normal",
                       false,
                       false,
                       style::Overlapped,
                       false,
                       {"&Restore (grayed)", "&Move", "Mi&nimize", "Ma&ximize", "-", "&Close\tAlt+F4"}},
        SystemMenuCase{
            "Minimized",
            true,
            false,
            style::Overlapped,
            false,
            {"&Restore", "&Move (grayed)", "Mi&nimize (grayed)", "Ma&ximize", "-", "&Close\tAlt+F4"}},
        SystemMenuCase{
            "Maximized",
            false,
            true,
            style::Overlapped,
            false,
            {"&Restore", "&Move (grayed)", "Mi&nimize", "Ma&ximize (grayed)", "-", "&Close\tAlt+F4"}},
        SystemMenuCase{"NoBoxes",
                       false,
                       false,
                       style::Caption | style::SysMenu,
                       false,
                       {"&Restore (grayed)", "&Move", "-", "&Close\tAlt+F4"}},
        SystemMenuCase{
            "Dialog", false, false, style::Caption | style::SysMenu, true, {"&Move", "-", "&Close\tAlt+F4"}}),
    [](const ::testing::TestParamInfo<SystemMenuCase>& p) { return std::string(p.param.name); });

TEST_F(MenuTest, TheSystemBoxOpensTheSystemMenuAndItsCloseClosesTheWindow) {
    wm::WindowObject& o = session().get(window_);
    // Worked out as plain numbers now; the reference to the window must not be used once the
    // window has closed.
    Rect box = wm::LayoutFrame(o).systemBox.offset(o.rect.left, o.rect.top);
    whenIdle([&](frontend::InputSink& s) { click(s, {box.left + 3, box.top + 3}); });
    whenIdle([&](frontend::InputSink& s) {
        EXPECT_EQ(openPopups(), 1);
        // Positions count the separator: Restore 0, Move 1, Minimize 2, Maximize 3, the separator
        // 4, Close 5.
        click(s, popupItemCentre(5)); // Close
    });
    Message m;
    // Asks for the window first, because after it closes no further message may come.
    while (IsWindow(window_) && GetMessage(m))
        DispatchMessage(m);
    EXPECT_FALSE(IsWindow(window_));
    EXPECT_EQ(sysCommands_, (std::vector<int>{syscmd::Close}));
    EXPECT_EQ(openPopups(), 0);
}

TEST_F(MenuTest, AltSpaceOpensTheSystemMenuForTheKeyboard) {
    ShowWindow(window_, Show::Maximized);
    pump();
    pressAlt(session(), key::Space);
    press(session(), {key::Enter}); // Restore, the first item, is enabled while maximized
    pump();
    EXPECT_EQ(sysCommands_, (std::vector<int>{syscmd::Restore}));
    EXPECT_FALSE(session().get(window_).maximized);
}

// --- Mnemonic texts -------------------------------------------------------------------------------------

struct MnemonicCase {
    const char* text;
    const char* shown;
    // Index into the shown text, not the source text; -1 when no letter is marked.
    int underline;
    // The marked character in upper case, 0 for none.
    int key;
};

class MnemonicTest : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(MnemonicTest, Parses) {
    controls::MnemonicText parsed = controls::ParseMnemonic(GetParam().text);
    EXPECT_EQ(parsed.shown, GetParam().shown);
    EXPECT_EQ(parsed.underline, GetParam().underline);
    EXPECT_EQ(parsed.key(), GetParam().key);
}

// A doubled mark stands for a literal one: "Fish && &Chips" shows one "&" and underlines C at 7.
// In "&&&1" the first two marks give the literal and the third marks the 1. A mark at the very end
// stays as text, and of two marked letters the first counts while both marks are removed.
INSTANTIATE_TEST_SUITE_P(
    Texts, MnemonicTest,
    ::testing::Values(MnemonicCase{"&File", "File", 0, 'F'}, MnemonicCase{"E&xit", "Exit", 1, 'X'},
                      MnemonicCase{"Save &As", "Save As", 5, 'A'},
                      MnemonicCase{"Fish && &Chips", "Fish & Chips", 7, 'C'},
                      MnemonicCase{"&&&1", "&1", 1, '1'}, MnemonicCase{"Plain", "Plain", -1, 0},
                      MnemonicCase{"Tail&", "Tail&", -1, 0}, MnemonicCase{"&a&b", "ab", 0, 'A'}));

TEST(MnemonicDrawing, UnderlinesOnlyTheMarkedLetterWhereverTheTextIsAligned) {
    std::string error;
    // This test has no fixture, so it loads the fonts itself before any text is measured.
    ASSERT_TRUE(gfx::loadStockFonts(error)) << error;
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        Bitmap bitmap = Bitmap::create(200, 40);
        MemoryDC dc(bitmap);
        dc.setTextAlign(align);
        // The scan below recognizes the underline by this colour.
        dc.setTextColor(Rgb(0, 0, 128));
        controls::DrawMnemonicText(dc, 100, 5, "Wi&de");
        int width = dc.textExtent("Wide").width;
        // The same x of 100 is the text's left edge, middle or right edge depending on the
        // alignment, so the expected start has to be worked out for each.
        int left = align == TextAlign::Left     ? 100
                   : align == TextAlign::Center ? 100 - width / 2
                                                : 100 - width;
        // The "d" reaches from the width of "Wi" up to, but not including, the width of "Wid".
        // Measuring the prefixes gives its place without assuming letter widths.
        int from = left + dc.textExtent("Wi").width;
        int to = left + dc.textExtent("Wid").width;
        // The row under the baseline where the underline belongs. No letter of "Wide" reaches
        // below the baseline, so ink found here is the underline.
        int y = 5 + dc.textMetrics().ascent + 1;
        // Goes two pixels past the text on each side, so an underline that is too long or shifted
        // is caught as well.
        for (int x = left - 2; x < left + width + 2; ++x) {
            bool marked = x >= from && x < to;
            EXPECT_EQ(dc.getPixel(x, y) == Rgb(0, 0, 128), marked) << "x " << x << " align " << int(align);
        }
    }
}

} // namespace
} // namespace plat::testing

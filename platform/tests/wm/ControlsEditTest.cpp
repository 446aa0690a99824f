// The single-line edit field: typing and editing keys, selection, the width and character limits,
// masked display, notifications, and the select-all that Tab (and the script's `type`) rely on.
#include "ControlsFixture.h"

#include "platform/api/Controls.h"
#include "platform/controls/TextMeasure.h"

#include <cctype>
#include <string>
#include <vector>

namespace plat::testing {
namespace {

// Field widths below are built as n * Cell + 6, where the 6 is a 1 px border and a 2 px margin on
// both sides. The first test checks this value against the font, because the other expectations
// depend on it.
constexpr int Cell = 8; // the fixed-pitch font's cell width
constexpr int EditId = 100;

// A key pressed with modifiers, for the clipboard keys.
struct Chord {
    // Used only to build test names; the key press itself comes from the other members.
    const char* name;
    bool ctrl;
    bool shift;
    int code;
};
constexpr Chord CtrlC{"Ctrl+C", true, false, 'C'};
constexpr Chord CtrlInsert{"Ctrl+Insert", true, false, key::Insert};
constexpr Chord CtrlX{"Ctrl+X", true, false, 'X'};
constexpr Chord ShiftDelete{"Shift+Delete", false, true, key::Delete};
constexpr Chord CtrlV{"Ctrl+V", true, false, 'V'};
constexpr Chord ShiftInsert{"Shift+Insert", false, true, key::Insert};

class EditTest : public ControlsTest {
protected:
    // Adds the border and tab stop that the width arithmetic and the dialog-like behaviour assume,
    // then gives the field the focus so that simulated keys reach it. Every field made here
    // carries EditId, which is how changes() recognises its notifications.
    Wnd makeEdit(std::uint32_t editStyle, int width, const std::string& text = "") {
        Wnd edit = makeControl(controlclass::Edit, text, editStyle | style::Border | style::TabStop,
                               Rect::fromSize(30, 30, width, 21), StockFont::SystemFixed, EditId);
        SetFocus(edit);
        pump();
        return edit;
    }
    // GetSel packs the start into the low word and the end into the high word, the smaller
    // position first. Two equal numbers therefore mean a bare caret, and the pair does not tell at
    // which end of a selection the caret stands.
    static std::pair<unsigned, unsigned> selection(Wnd edit) {
        auto sel = std::uintptr_t(SendMessage(edit, editmsg::GetSel));
        return {LowWord(sel), HighWord(sel)};
    }
    // Modifiers go down before the key and come up after it in reverse order, so none is still
    // held when the next step types.
    void pressChord(const Chord& chord) {
        if (chord.ctrl) session().key(key::Control, true);
        if (chord.shift) session().key(key::Shift, true);
        press(chord.code);
        if (chord.shift) session().key(key::Shift, false);
        if (chord.ctrl) session().key(key::Control, false);
    }
    // Counts the change notifications recorded in commands_ so far, not since the last call. A
    // test that wants the effect of one action must clear commands_ first, or compare running
    // totals.
    int changes() const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise; both the control and the code must
        // match, so other commands to the parent are left out.
        for (const CommandSeen& c : commands_)
            n += c.id == EditId && c.code == unsigned(notify::EditChange);
        return n;
    }
};

TEST_F(EditTest, FixedFontCellsAreEightPixelsWide) {
    controls::TextMeasure fixed(StockFont::SystemFixed);
    ASSERT_EQ(fixed.width("W"), Cell);
    ASSERT_EQ(fixed.width("WWWWW"), 5 * Cell);
}

TEST_F(EditTest, EditingKeysWorkAtTheCaret) {
    Wnd edit = makeEdit(editstyle::AutoHScroll, 200);
    // The steps build on each other: each one starts from the text and caret that the previous one
    // left, so a new step in the middle changes what all later ones must expect.
    struct Step {
        std::function<void()> action;
        std::string text;
        unsigned caret;
    };
    // Includes the keys that have nothing to act on: Backspace at position 0, Delete at the end
    // and Right at the end leave text and caret alone.
    const Step steps[] = {
        {[&] { type("hello"); }, "hello", 5},    {[&] { press(key::Backspace); }, "hell", 4},
        {[&] { press(key::Home); }, "hell", 0},  {[&] { press(key::Backspace); }, "hell", 0},
        {[&] { press(key::Delete); }, "ell", 0}, {[&] { press(key::End); }, "ell", 3},
        {[&] { press(key::Delete); }, "ell", 3}, {[&] { press(key::Left); }, "ell", 2},
        {[&] { type("X"); }, "elXl", 3},         {[&] { press(key::Right); }, "elXl", 4},
        {[&] { press(key::Right); }, "elXl", 4},
    };
    int step = 0;
    for (const Step& s : steps) {
        s.action();
        EXPECT_EQ(GetWindowText(edit), s.text) << "step " << step;
        EXPECT_EQ(selection(edit), std::make_pair(s.caret, s.caret)) << "step " << step;
        ++step;
    }
    // Keys with nothing to do stay silent; the beep is for refused input.
    EXPECT_EQ(beeps_, 0);
}

TEST_F(EditTest, ShiftWithArrowsHomeAndEndExtendsTheSelection) {
    Wnd edit = makeEdit(editstyle::AutoHScroll, 200, "abcdef");
    press(key::Home);
    pressShifted(key::Right);
    pressShifted(key::Right);
    EXPECT_EQ(selection(edit), std::make_pair(0u, 2u));
    // Replaces the selected "ab", giving "Xcdef" with five characters, so End below puts the caret
    // at 5 and two steps back select 3 to 5.
    type("X");
    EXPECT_EQ(GetWindowText(edit), "Xcdef");
    press(key::End);
    pressShifted(key::Left);
    pressShifted(key::Left);
    EXPECT_EQ(selection(edit), std::make_pair(3u, 5u));
    press(key::Left); // without Shift the selection collapses to its start
    EXPECT_EQ(selection(edit), std::make_pair(3u, 3u));
    // From the caret at 3, Shift+End selects 3 to 5; Shift+Home then swings the moving end across
    // the anchor to 0, which leaves 0 to 3 selected. Deleting that removes "Xcd".
    pressShifted(key::End);
    pressShifted(key::Home);
    EXPECT_EQ(selection(edit), std::make_pair(0u, 3u)) << "the anchor stays where the selection began";
    press(key::Delete);
    EXPECT_EQ(GetWindowText(edit), "ef");
}

TEST_F(EditTest, SetSelGetSelAndSetText) {
    Wnd edit = makeEdit(editstyle::AutoHScroll, 200, "abcdef");
    // A start of 0 with an end of -1 selects the whole text, whatever its length.
    SendMessage(edit, editmsg::SetSel, 0, -1);
    EXPECT_EQ(selection(edit), std::make_pair(0u, 6u));
    // The ends may come in either order: 4 and 1 select the same "bcd" as 1 and 4, and the typed
    // "-" then replaces it.
    SendMessage(edit, editmsg::SetSel, 4, 1);
    EXPECT_EQ(selection(edit), std::make_pair(1u, 4u));
    type("-");
    EXPECT_EQ(GetWindowText(edit), "a-ef");
    SendMessage(edit, editmsg::SetSel, 1, 99);
    EXPECT_EQ(selection(edit), std::make_pair(1u, 4u)) << "positions past the end mean the end";
    // Here -1 is the start, not the end, which has another meaning: the selection 1 to 4 collapses
    // to a caret at its end, 4. The cast is needed because the first message parameter is
    // unsigned.
    SendMessage(edit, editmsg::SetSel, std::uintptr_t(-1), 0);
    EXPECT_EQ(selection(edit), std::make_pair(4u, 4u)) << "-1 removes the selection";
    SetWindowText(edit, "new text");
    EXPECT_EQ(GetWindowText(edit), "new text");
    EXPECT_EQ(selection(edit), std::make_pair(0u, 0u));
    type("+");
    EXPECT_EQ(GetWindowText(edit), "+new text") << "typing goes where the new text puts the caret";
}

// A field sized for n fixed-pitch characters, with its border and up to 2 px of margin on either side,
// holds n and refuses the next one with a beep; so does the wider field that fitting a control to n
// characters gives (n + 1 cells).
TEST_F(EditTest, FieldSizedForNCharactersHoldsNAndBeepsAtTheNext) {
    for (int n : {1, 4, 25}) {
        // For n = 4 the widths are 38 and 40. Less 6 px of border and margin, 32 and 34 px remain,
        // and both hold four cells of 8 but not five.
        for (int width : {n * Cell + 6, (n + 1) * Cell}) {
            SCOPED_TRACE("n " + std::to_string(n) + ", width " + std::to_string(width));
            // Style 0 leaves out AutoHScroll, so the width is what limits the text.
            Wnd edit = makeEdit(0, width);
            // The refused character of the previous round has already been counted, so the counter
            // starts again for each field.
            beeps_ = 0;
            type(std::string(n, 'W'));
            EXPECT_EQ(GetWindowText(edit), std::string(n, 'W'));
            EXPECT_EQ(beeps_, 0);
            type("W");
            EXPECT_EQ(GetWindowText(edit), std::string(n, 'W'));
            EXPECT_EQ(beeps_, 1);
            DestroyWindow(edit);
        }
    }
}

TEST_F(EditTest, FullFieldStillTakesTypingThatReplacesTheSelection) {
    Wnd edit = makeEdit(0, 4 * Cell + 6, "abcd");
    // The field is already full with four cells. The limit must be applied to the text as it would
    // be after the replacement, "aXd", which needs only three.
    SendMessage(edit, editmsg::SetSel, 1, 3);
    type("X");
    EXPECT_EQ(GetWindowText(edit), "aXd");
    EXPECT_EQ(beeps_, 0);
}

TEST_F(EditTest, AutoHScrollTakesMoreThanTheWidthAndShowsTheCaretEnd) {
    Wnd edit = makeEdit(editstyle::AutoHScroll, 4 * Cell + 6);
    // Ten characters go into a field four cells wide. With the caret after the last one, the view
    // has scrolled to the final four, and Home scrolls it back to the first four.
    type("abcdefghij");
    EXPECT_EQ(GetWindowText(edit), "abcdefghij");
    EXPECT_EQ(beeps_, 0);
    std::vector<TextSeen> shown = repaint(edit);
    // Without a selection the visible text is drawn as one run; the ASSERT also guards the index
    // below.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "ghij");
    press(key::Home);
    shown = repaint(edit);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "abcd");
}

TEST_F(EditTest, CharacterLimitRefusesWithABeep) {
    Wnd edit = makeEdit(editstyle::AutoHScroll, 200);
    SendMessage(edit, editmsg::LimitText, 3);
    type("abcd");
    EXPECT_EQ(GetWindowText(edit), "abc");
    EXPECT_EQ(beeps_, 1);
    // The field holds one character at this point after replacing "abc", so a limit of 3 leaves
    // room for two more.
    SendMessage(edit, editmsg::SetSel, 0, -1);
    type("z");
    EXPECT_EQ(GetWindowText(edit), "z");
    std::string insert = "12345";
    // ReplaceSel inserts as much as fits, "12" of "12345", whereas a paste over the limit is
    // refused whole, as the clipboard table below shows. The text travels as a pointer, so the
    // string must outlive the call.
    SendMessage(edit, editmsg::ReplaceSel, 0, reinterpret_cast<std::intptr_t>(insert.c_str()));
    EXPECT_EQ(GetWindowText(edit), "z12") << "a replacement is cut at the limit";
    // A limit of 0 lifts the earlier limit instead of forbidding all text.
    SendMessage(edit, editmsg::LimitText, 0);
    type("345");
    EXPECT_EQ(GetWindowText(edit), "z12345");
}

TEST_F(EditTest, PasswordShowsStarsButKeepsTheRealText) {
    // There is no AutoHScroll, so the masked text is held to the width as plain text would be:
    // four stars fill four cells and the fifth character beeps.
    Wnd edit = makeEdit(editstyle::Password, 4 * Cell + 6);
    type("pa$s");
    EXPECT_EQ(GetWindowText(edit), "pa$s");
    std::vector<TextSeen> shown = repaint(edit);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "****");
    type("x");
    EXPECT_EQ(GetWindowText(edit), "pa$s") << "the stars fill the field";
    EXPECT_EQ(beeps_, 1);
}

TEST_F(EditTest, UppercaseStyleRaisesTypedLetters) {
    Wnd edit = makeEdit(editstyle::Uppercase | editstyle::AutoHScroll, 200);
    // Text is one byte per character, and the accented letter E9 must become its capital C9, so
    // raising plain ASCII letters alone would not pass. The colon, backslash and space stay as
    // they are.
    type("c:\\tjr \xE9");
    EXPECT_EQ(GetWindowText(edit), "C:\\TJR \xC9");
}

TEST_F(EditTest, ParentHearsOfEveryChangeButNotOfCaretMoves) {
    Wnd edit = makeEdit(editstyle::AutoHScroll, 200);
    type("ab");
    // One notification per typed character, not one per burst of typing.
    EXPECT_EQ(changes(), 2);
    press(key::Left);
    press(key::Home);
    press(key::Backspace); // nothing before the caret: no change
    EXPECT_EQ(changes(), 2);
    press(key::Delete);
    EXPECT_EQ(changes(), 3);
    // The notification carries the field's own handle, so a parent can tell which control sent it.
    EXPECT_EQ(commands_.back().control, edit.value);
}

TEST_F(EditTest, ControlCharactersAreNotTyped) {
    Wnd edit = makeEdit(editstyle::AutoHScroll, 200, "ab");
    press(key::End);
    // Backspace, Tab, Escape and Delete arrive here as character codes, not as key presses. They
    // must neither be inserted nor edit the text, since the keys themselves do the editing.
    type("\x08\x09\x1b\x7f");
    EXPECT_EQ(GetWindowText(edit), "ab");
    EXPECT_EQ(changes(), 0);
}

TEST_F(EditTest, MousePlacesTheCaretAndDragsASelection) {
    Wnd edit = makeEdit(editstyle::AutoHScroll, 200, "abcdef");
    Rect r = GetWindowRect(edit);
    int textLeft = r.left + 1 + 2; // border and margin
    int y = (r.top + r.bottom) / 2;
    // One pixel into the third character, 17 px from the text's left edge, is nearest to the
    // boundary at 16, so the caret lands at position 2.
    mouseButton({textLeft + 2 * Cell + 1, y}, true);
    EXPECT_EQ(selection(edit), std::make_pair(2u, 2u));
    // The pointer is at 38 px, inside the fifth character but closer to its right edge at 40, so
    // the selection reaches 5. Positions round to the nearest boundary; cutting down would give 4.
    mouseMove({textLeft + 5 * Cell - 2, y});
    mouseButton({textLeft + 5 * Cell - 2, y}, false);
    EXPECT_EQ(selection(edit), std::make_pair(2u, 5u));
    // The capture must end with the button's release, or later mouse input would still go to this
    // field.
    EXPECT_FALSE(GetCapture());
}

TEST_F(EditTest, SelectionAndCaretShowOnlyWithTheFocus) {
    Wnd edit = makeEdit(editstyle::AutoHScroll, 200, "abcdef");
    SendMessage(edit, editmsg::SetSel, 2, 4);
    std::vector<TextSeen> focused = repaint(edit);
    // With the focus, the text is drawn in three runs: before, inside and after the selection,
    // here "ab", "cd" and "ef".
    ASSERT_EQ(focused.size(), 3u);
    EXPECT_EQ(focused[1].text, "cd");
    EXPECT_EQ(focused[1].colour, GetSysColor(SysColor::HighlightText));
    // The runs must join without a gap: the highlighted one begins two cells to the right of the
    // first.
    EXPECT_EQ(focused[1].at.x, focused[0].at.x + 2 * Cell);
    // Without the focus the same text comes out as a single run, with no highlighted part.
    SetFocus(parent_);
    std::vector<TextSeen> unfocused = repaint(edit);
    ASSERT_EQ(unfocused.size(), 1u);
    EXPECT_EQ(unfocused[0].text, "abcdef");
}

TEST_F(EditTest, TabIntoAFieldSelectsItAllSoTypingReplacesIt) {
    DialogTemplate t;
    t.caption = "Fields";
    t.cx = 160;
    t.cy = 60;
    t.items = {
        {controlclass::Edit, "first", 201, 8, 8, 100, 12,
         style::Border | style::TabStop | editstyle::AutoHScroll},
        {controlclass::Edit, "old text", 202, 8, 24, 100, 12,
         style::Border | style::TabStop | editstyle::AutoHScroll},
    };
    std::string result;
    // The steps are queued before DialogBox is called, because that call runs the dialog until
    // EndDialog and leaves no chance to act from here. Tab moves from the first field to the
    // second, 202.
    whenIdlePress(key::Tab);
    whenIdle([](frontend::InputSink& s) {
        for (char c : std::string("new"))
            s.character(static_cast<unsigned char>(c));
    });
    whenIdle([&](frontend::InputSink& s) {
        // Read while the dialog is still open; the Escape that follows closes it and the field
        // goes with it.
        result = GetControlText(GetActiveWindow(), 202);
        s.key(key::Escape, true);
        s.key(key::Escape, false);
    });
    DialogBox(t, parent_, [](Wnd dialog, MessageId id, std::uintptr_t p1, std::intptr_t) {
        // Any clicked command ends the dialog, whatever its id, and this is how the Escape above
        // gets it closed. Other messages return false, which leaves them to the standard handling.
        if (id != msg::Command || HighWord(p1) != notify::Clicked) return false;
        EndDialog(dialog, 2);
        return true;
    });
    EXPECT_EQ(result, "new");
}

// The clipboard keys, each in both its forms, on fields of every kind: what the field and the clipboard
// hold afterwards, whether it beeped and whether the parent heard of a change.

struct ClipboardCase {
    // The rows below fill these members by position, so a new member or a changed order means
    // editing all of them. Several rows share this text; the index in the test name keeps them
    // apart.
    const char* what;
    Chord chord;
    std::uint32_t style = editstyle::AutoHScroll;
    int cells = 20; // the field's width in fixed-pitch cells
    std::string text;
    unsigned selFrom = 0;
    unsigned selTo = 0;
    std::string clipboard = "old";
    std::size_t limit = 0; // 0: none
    std::string wantText;
    std::string wantClipboard;
    // Compared only when a change is expected. In the other rows the 0 is a filler: after a copy
    // of 1 to 4, for example, no caret position is checked.
    unsigned wantCaret = 0;
    int wantBeeps = 0;
    int wantChanges = 0;
};

class EditClipboardTest : public EditTest, public ::testing::WithParamInterface<ClipboardCase> {};

TEST_P(EditClipboardTest, KeyActsOnFieldAndClipboard) {
    const ClipboardCase& c = GetParam();
    // The 6 px of border and margin come on top of the cells, so a field of 6 cells shows six
    // characters and, without scrolling, holds no more.
    Wnd edit = makeEdit(c.style, c.cells * Cell + 6, c.text);
    if (c.limit) SendMessage(edit, editmsg::LimitText, c.limit);
    // Passed on as given, so a row may name the ends backwards, as the Shift+Delete cut from 4 to
    // 1 does.
    SendMessage(edit, editmsg::SetSel, c.selFrom, c.selTo);
    frontend_.placeOnClipboard(c.clipboard);
    // Creating and preparing the field may itself notify or beep; clearing both records here
    // leaves only what the key press causes.
    commands_.clear();
    beeps_ = 0;
    pressChord(c.chord);
    EXPECT_EQ(GetWindowText(edit), c.wantText);
    EXPECT_EQ(frontend_.clipboardText(), c.wantClipboard);
    EXPECT_EQ(beeps_, c.wantBeeps);
    EXPECT_EQ(changes(), c.wantChanges);
    if (c.wantChanges > 0) {
        EXPECT_EQ(selection(edit), std::make_pair(c.wantCaret, c.wantCaret));
    }
}

constexpr std::uint32_t Fixed = 0; // no horizontal scrolling: the width limits the text
constexpr std::uint32_t Scrolls = editstyle::AutoHScroll;
// A paste counts the text it would leave: three characters plus five exceed a limit of 6, so
// nothing is inserted and it beeps once, while "xyz" over a selected "abc" fits a limit of 3. Only
// the first line is taken and tabs are dropped, so "one", tab, "two" put between "<" and ">" gives
// "<onetwo>" with the caret at 1 + 6 = 7. An empty first line or clipboard does nothing, not even
// delete the selection. Passwords and read-only fields refuse silently.
const ClipboardCase kClipboardCases[] = {
    // what, key, style, cells, text, selection from..to, clipboard, limit,
    //     text after, clipboard after, caret after, beeps, change notifications
    // Copy: the selection goes to the clipboard; the field stays as it was.
    {"copy", CtrlC, Scrolls, 20, "abcdef", 1, 4, "old", 0, "abcdef", "bcd", 0, 0, 0},
    {"copy", CtrlInsert, Scrolls, 20, "abcdef", 1, 4, "old", 0, "abcdef", "bcd", 0, 0, 0},
    {"copy from a read-only field", CtrlC, Scrolls | editstyle::ReadOnly, 20, "abcdef", 0, 6, "old", 0,
     "abcdef", "abcdef", 0, 0, 0},
    {"copy without a selection", CtrlC, Scrolls, 20, "abcdef", 3, 3, "old", 0, "abcdef", "old", 0, 0, 0},
    {"copy from a password", CtrlInsert, editstyle::Password, 20, "secret", 0, 6, "old", 0, "secret", "old",
     0, 0, 0},
    // Cut: the selection goes to the clipboard and leaves the field.
    {"cut", CtrlX, Scrolls, 20, "abcdef", 1, 4, "old", 0, "aef", "bcd", 1, 0, 1},
    {"cut", ShiftDelete, Scrolls, 20, "abcdef", 4, 1, "old", 0, "aef", "bcd", 1, 0, 1},
    {"cut without a selection", CtrlX, Scrolls, 20, "abcdef", 3, 3, "old", 0, "abcdef", "old", 0, 0, 0},
    {"cut without a selection", ShiftDelete, Scrolls, 20, "abcdef", 3, 3, "old", 0, "abcdef", "old", 0, 0, 0},
    {"cut from a password", CtrlX, editstyle::Password, 20, "secret", 0, 6, "old", 0, "secret", "old", 0, 0,
     0},
    {"cut from a read-only field", ShiftDelete, Scrolls | editstyle::ReadOnly, 20, "abcdef", 0, 6, "old", 0,
     "abcdef", "old", 0, 0, 0},
    // Paste: the clipboard's text goes in at the caret, or in place of the selection, when it fits whole.
    {"paste at the caret", CtrlV, Scrolls, 20, "abcdef", 2, 2, "XY", 0, "abXYcdef", "XY", 4, 0, 1},
    {"paste at the caret", ShiftInsert, Scrolls, 20, "abcdef", 2, 2, "XY", 0, "abXYcdef", "XY", 4, 0, 1},
    {"paste over a selection", CtrlV, Scrolls, 20, "abcdef", 1, 5, "Z", 0, "aZf", "Z", 2, 0, 1},
    {"paste into a password", ShiftInsert, editstyle::Password, 20, "pa", 2, 2, "ss", 0, "pass", "ss", 4, 0,
     1},
    {"paste into an upper-case field", CtrlV, Scrolls | editstyle::Uppercase, 20, "", 0, 0, "caf\xE9", 0,
     "CAF\xC9", "caf\xE9", 4, 0, 1},
    {"paste beyond the limit", CtrlV, Scrolls, 20, "abc", 3, 3, "12345", 6, "abc", "12345", 0, 1, 0},
    {"paste that just fits the limit", CtrlV, Scrolls, 20, "abc", 3, 3, "123", 6, "abc123", "123", 6, 0, 1},
    {"paste at a full limit", ShiftInsert, Scrolls, 20, "abc", 3, 3, "12", 3, "abc", "12", 0, 1, 0},
    {"paste within the limit by replacing", CtrlV, Scrolls, 20, "abc", 0, 3, "xyz", 3, "xyz", "xyz", 3, 0, 1},
    {"paste wider than a fixed field", CtrlV, Fixed, 6, "ab", 2, 2, "12345678", 0, "ab", "12345678", 0, 1, 0},
    {"paste into a full fixed field", CtrlV, Fixed, 4, "abcd", 4, 4, "x", 0, "abcd", "x", 0, 1, 0},
    {"paste of lines", CtrlV, Scrolls, 20, "", 0, 0, "first\r\nsecond", 0, "first", "first\r\nsecond", 5, 0,
     1},
    {"paste of lines with tabs", ShiftInsert, Scrolls, 20, "<>", 1, 1, "one\ttwo\nthree", 0, "<onetwo>",
     "one\ttwo\nthree", 7, 0, 1},
    {"paste of an empty first line", CtrlV, Scrolls, 20, "abc", 1, 2, "\nlater", 0, "abc", "\nlater", 0, 0,
     0},
    {"paste of an empty clipboard", CtrlV, Scrolls, 20, "abc", 1, 2, "", 0, "abc", "", 0, 0, 0},
    {"paste into a read-only field", ShiftInsert, Scrolls | editstyle::ReadOnly, 20, "abc", 0, 3, "new", 0,
     "abc", "new", 0, 0, 0},
};

// Test names: the case's index, what it does and its key, in letters, digits and underscores.
std::string ClipboardCaseName(const ::testing::TestParamInfo<ClipboardCase>& param) {
    // GoogleTest requires unique names within a suite, and both the description and the key can
    // repeat, so the index comes first. The first row becomes "0_copy_Ctrl_C".
    std::string name = std::to_string(param.index);
    for (std::string_view part : {param.param.what, param.param.chord.name}) {
        name += '_';
        // The "+" in key names and the spaces and hyphens in descriptions are not allowed in test
        // names, so they turn into underscores. The cast matters because isalnum is undefined for
        // negative values.
        for (char ch : part)
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Keys, EditClipboardTest, ::testing::ValuesIn(kClipboardCases), ClipboardCaseName);

TEST_F(EditTest, ReadOnlyFieldRefusesTypingAndErasingButNotTheProgram) {
    Wnd edit = makeEdit(editstyle::AutoHScroll | editstyle::ReadOnly, 200, "abc");
    press(key::End);
    type("x");
    press(key::Backspace);
    // Leaves the caret at 0, which is why the program's insertion below ends up in front of the
    // text.
    press(key::Home);
    press(key::Delete);
    EXPECT_EQ(GetWindowText(edit), "abc");
    EXPECT_EQ(changes(), 0);
    std::string insert = "!";
    // ReadOnly holds back the user's keys, not the program's messages. The change count is checked
    // before this line, so it covers the keys alone.
    SendMessage(edit, editmsg::ReplaceSel, 0, reinterpret_cast<std::intptr_t>(insert.c_str()));
    EXPECT_EQ(GetWindowText(edit), "!abc");
}

TEST_F(EditTest, DisabledFieldTakesNoPasteNorCut) {
    Wnd edit = makeEdit(editstyle::AutoHScroll, 200, "abc");
    // With everything selected, a paste that got through would leave "new" and a cut would leave
    // nothing, so either would show.
    SendMessage(edit, editmsg::SetSel, 0, -1);
    frontend_.placeOnClipboard("new");
    EnableWindow(edit, false);
    // Disabling takes the focus away; given back, keys reach the field, which must still refuse them.
    SetFocus(edit);
    pressChord(CtrlV);
    pressChord(CtrlX);
    EXPECT_EQ(GetWindowText(edit), "abc");
    // Also catches a cut that spares the text but still copies it, since the clipboard would then
    // hold "abc".
    EXPECT_EQ(frontend_.clipboardText(), "new");
}

TEST_F(EditTest, CopiedTextIsWhatTheProgramPutOnTheClipboard) {
    Wnd edit = makeEdit(editstyle::AutoHScroll, 200, "caf\xE9");
    // Collects what the watcher is told, in order, so the comparison at the end also fails on an
    // extra or repeated report.
    std::vector<std::string> watched;
    frontend_.setClipboardWatcher([&](std::string_view text) { watched.emplace_back(text); });
    frontend_.placeOnClipboard("from elsewhere"); // another program's text is not the program's
    SendMessage(edit, editmsg::SetSel, 0, -1);
    pressChord(CtrlC);
    // The watcher holds a reference to the local vector, so it must be removed before the test
    // returns and the vector is gone.
    frontend_.setClipboardWatcher(nullptr);
    EXPECT_EQ(watched, std::vector<std::string>{"caf\xE9"});
}

} // namespace
} // namespace plat::testing

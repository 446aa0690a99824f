// The single-line edit field.
//
//   1. State and geometry: margins, the text as shown, measuring
//   2. Horizontal scrolling
//   3. Changing the text: limits, beeps, undo, notification
//   4. Keys and typed characters
//   5. The clipboard
//   6. Mouse: the caret, a drag, a word's double click and the triple click
//   7. Painting
//   8. Edit messages and the window procedure
#include "platform/controls/Edit.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/EditClipboard.h"
#include "platform/controls/EditText.h"
#include "platform/controls/EditUndo.h"
#include "platform/controls/EditWords.h"
#include "platform/controls/TextMeasure.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace plat::controls {

namespace {

// ---- 1. State and geometry ----

constexpr int Margin = 2; // between the border and the text, on either side
constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();

// Where and when the last double click was, so that a press soon after it makes a triple click.
struct DoubleClickMark {
    std::uint32_t time = 0;
    Point at;
    bool set = false;
};

struct EditState {
    EditText text;
    EditUndo undo;
    std::size_t limit = NoLimit;
    std::size_t firstVisible = 0; // the first character shown, when the field scrolls
    bool mouseDown = false;
    DoubleClickMark lastDoubleClick;
};

bool HasStyle(Wnd w, std::uint32_t bit) {
    return (GetWindowStyle(w) & bit) != 0;
}

// Whether the user may change the text: not in a read-only field, nor in a disabled one.
bool UserMayChange(Wnd w) {
    return !HasStyle(w, editstyle::ReadOnly) && IsWindowEnabled(w);
}

// Where the text goes: the client area less the side margins.
Rect TextArea(Wnd w) {
    return GetClientRect(w).inflated(-Margin, 0);
}

// The line the text is drawn on: the text area's width, the font's height, centred in the field.
Rect TextLine(Wnd w) {
    Rect area = TextArea(w);
    int textHeight = TextMeasure(GetWindowFont(w)).metrics().height;
    int top = std::max(0, (GetClientRect(w).height() - textHeight) / 2);
    return {area.left, top, area.right, top + textHeight};
}

// What the field shows for its text: a password shows one '*' per character.
std::string Shown(Wnd w, std::string_view text) {
    if (HasStyle(w, editstyle::Password)) return std::string(text.size(), '*');
    return std::string(text);
}

// Width of the shown characters from..to of the text.
int ShownWidth(const TextMeasure& measure, const std::string& shown, std::size_t from, std::size_t to) {
    return to > from ? measure.width(std::string_view(shown).substr(from, to - from)) : 0;
}

// The end of the run of whole characters from `from` that fits in width.
std::size_t VisibleEnd(const TextMeasure& measure, const std::string& shown, std::size_t from, int width) {
    std::size_t end = from;
    while (end < shown.size() && ShownWidth(measure, shown, from, end + 1) <= width)
        ++end;
    return end;
}

// ---- 2. Horizontal scrolling ----

// Scrolls just enough to show the caret, and back as far as the text allows so no room is wasted.
void ScrollToCaret(Wnd w, EditState& s) {
    if (!HasStyle(w, editstyle::AutoHScroll)) {
        s.firstVisible = 0;
        return;
    }
    TextMeasure measure(GetWindowFont(w));
    std::string shown = Shown(w, s.text.text());
    int width = TextArea(w).width();
    std::size_t caret = s.text.caret();
    std::size_t& first = s.firstVisible;
    first = std::min({first, caret, shown.size()});
    while (first < caret && ShownWidth(measure, shown, first, caret) > width)
        ++first;
    while (first > 0 && ShownWidth(measure, shown, first - 1, shown.size()) <= width)
        --first;
}

void SelectionMoved(Wnd w, EditState& s) {
    ScrollToCaret(w, s);
    InvalidateRect(w, nullptr, false);
}

// The user or the program moved the caret or the selection: a run of typing ends here.
void CaretMoved(Wnd w, EditState& s) {
    s.undo.caretMoved();
    SelectionMoved(w, s);
}

// ---- 3. Changing the text ----

void TextChanged(Wnd w, EditState& s) {
    // The window text is the real text, so GetWindowText reads it (a password's too).
    DefaultWindowProc(w, msg::SetText, 0, reinterpret_cast<std::intptr_t>(s.text.text().c_str()));
    SelectionMoved(w, s);
    NotifyParent(w, notify::EditChange);
}

bool FitsWidth(Wnd w, const TextMeasure& measure, const std::string& text) {
    if (HasStyle(w, editstyle::AutoHScroll)) return true;
    return measure.width(Shown(w, text)) <= TextArea(w).width();
}

// How much of insert may replace the selection within the character limit and, without horizontal
// scrolling, within the field's width. The longest prefix that fits is searched by halves, so a long
// paste is measured a few times rather than once per character.
std::size_t AcceptedLength(Wnd w, const EditState& s, std::string_view insert) {
    std::size_t kept = s.text.size() - (s.text.selectionEnd() - s.text.selectionStart());
    std::size_t room = s.limit > kept ? s.limit - kept : 0;
    std::size_t length = std::min(insert.size(), room);
    TextMeasure measure(GetWindowFont(w));
    auto fits = [&](std::size_t n) {
        return FitsWidth(w, measure, s.text.withSelectionReplaced(insert.substr(0, n)));
    };
    if (length == 0 || fits(length)) return length;
    std::size_t fitting = 0; // taken to fit: nothing inserted leaves the field as it is
    std::size_t tooLong = length;
    while (tooLong - fitting > 1) {
        std::size_t middle = fitting + (tooLong - fitting) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    return fitting;
}

// Who inserts decides what happens to a text that does not all fit: typing and the program's
// replacement keep what fits, the user's typing beeping; a paste goes in whole or not at all, with a beep,
// since a paste cut short makes up a text nobody copied (an amount a tenth of its value).
enum class InsertBy {
    Typing,
    Paste,
    Program
};

void Insert(Wnd w, EditState& s, std::string_view insert, InsertBy by) {
    std::size_t length = AcceptedLength(w, s, insert);
    if (length < insert.size()) {
        if (by != InsertBy::Program) Beep();
        if (by == InsertBy::Paste) return;
    }
    if (length == 0 && !insert.empty()) return;
    s.undo.beforeChange(s.text, by == InsertBy::Typing ? ChangeKind::Typing : ChangeKind::Whole);
    s.text.replaceSelection(insert.substr(0, length));
    TextChanged(w, s);
}

// Backspace or Delete: a single character's erasing is typing, a selection's a change of its own.
void Erase(Wnd w, EditState& s, bool backward) {
    if (!UserMayChange(w)) return;
    EditText before = s.text;
    if (!(backward ? s.text.eraseBackward() : s.text.eraseForward())) return;
    s.undo.beforeChange(before, before.hasSelection() ? ChangeKind::Whole : ChangeKind::Typing);
    TextChanged(w, s);
}

// Ctrl+Z and Alt+Backspace: the last change undone, or the undone change made again.
void Undo(Wnd w, EditState& s) {
    if (UserMayChange(w) && s.undo.undo(s.text)) TextChanged(w, s);
}

// ---- 4. Keys and typed characters ----

unsigned char UpperCase(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A:
        return 0x8A; // s with caron
    case 0x9C:
        return 0x8C; // oe
    case 0x9E:
        return 0x8E; // z with caron
    case 0xFF:
        return 0x9F; // y with diaeresis
    }
    return c;
}

void TypeCharacter(Wnd w, EditState& s, unsigned char c) {
    if (c < 0x20 || c == 0x7F) return; // control characters edit nothing; their keys do
    if (!UserMayChange(w)) return;
    if (HasStyle(w, editstyle::Uppercase)) c = UpperCase(c);
    char typed = static_cast<char>(c);
    Insert(w, s, std::string_view(&typed, 1), InsertBy::Typing);
}

void MoveSideways(Wnd w, EditState& s, bool forward) {
    EditText& t = s.text;
    bool extend = IsKeyDown(key::Shift);
    if (!extend && t.hasSelection()) {
        t.moveCaret(forward ? t.selectionEnd() : t.selectionStart(), false);
    } else if (forward) {
        t.moveCaret(t.caret() + 1, extend);
    } else {
        t.moveCaret(t.caret() > 0 ? t.caret() - 1 : 0, extend);
    }
    CaretMoved(w, s);
}

// Ctrl+Left and Ctrl+Right, Shift extending the selection. A masked field's stars make one word, so the
// caret goes to its start or its end and tells nothing of where blanks are.
void MoveByWord(Wnd w, EditState& s, bool forward) {
    std::string shown = Shown(w, s.text.text());
    std::size_t caret = s.text.caret();
    s.text.moveCaret(forward ? NextWordStart(shown, caret) : PreviousWordStart(shown, caret),
                     IsKeyDown(key::Shift));
    CaretMoved(w, s);
}

void MoveTo(Wnd w, EditState& s, std::size_t to) {
    s.text.moveCaret(to, IsKeyDown(key::Shift));
    CaretMoved(w, s);
}

void SelectAll(Wnd w, EditState& s) {
    s.text.select(0, s.text.size());
    CaretMoved(w, s);
}

// The keys held with Ctrl: select all, undo, and the moves by words. True when the key was one.
bool ControlKey(Wnd w, EditState& s, std::uintptr_t keyCode) {
    switch (keyCode) {
    case 'A':
        SelectAll(w, s);
        return true;
    case 'Z':
        Undo(w, s);
        return true;
    case key::Left:
    case key::Right:
        MoveByWord(w, s, keyCode == key::Right);
        return true;
    }
    return false;
}

// True when the key was the field's.
bool KeyDown(Wnd w, EditState& s, std::uintptr_t keyCode) {
    if (IsKeyDown(key::Control) && ControlKey(w, s, keyCode)) return true;
    switch (keyCode) {
    case key::Left:
    case key::Up:
        MoveSideways(w, s, false);
        return true;
    case key::Right:
    case key::Down:
        MoveSideways(w, s, true);
        return true;
    case key::Home:
        MoveTo(w, s, 0);
        return true;
    case key::End:
        MoveTo(w, s, s.text.size());
        return true;
    case key::Backspace:
        Erase(w, s, true);
        return true;
    case key::Delete:
        Erase(w, s, false);
        return true;
    }
    return false;
}

// ---- 5. The clipboard ----

// The selected text, unless the field is masked: a password never leaves its field.
std::optional<std::string> CopyableSelection(Wnd w, const EditState& s) {
    if (HasStyle(w, editstyle::Password) || !s.text.hasSelection()) return std::nullopt;
    std::size_t start = s.text.selectionStart();
    return s.text.text().substr(start, s.text.selectionEnd() - start);
}

void Copy(Wnd w, const EditState& s) {
    if (std::optional<std::string> selected = CopyableSelection(w, s)) SetClipboardText(*selected);
}

void Cut(Wnd w, EditState& s) {
    if (!UserMayChange(w)) return;
    std::optional<std::string> selected = CopyableSelection(w, s);
    if (!selected) return;
    SetClipboardText(*selected);
    s.undo.beforeChange(s.text, ChangeKind::Whole);
    s.text.replaceSelection({});
    TextChanged(w, s);
}

// A paste obeys the field's case, limit and width as typing does, but goes in whole or not at all: a
// cut amount would change its value tenfold.
void Paste(Wnd w, EditState& s) {
    if (!UserMayChange(w)) return;
    std::string text = SingleLinePaste(ClipboardText());
    if (text.empty()) return;
    if (HasStyle(w, editstyle::Uppercase)) {
        for (char& c : text)
            c = static_cast<char>(UpperCase(static_cast<unsigned char>(c)));
    }
    Insert(w, s, text, InsertBy::Paste);
}

// True when the key was a clipboard command.
bool ClipboardKey(Wnd w, EditState& s, std::uintptr_t keyCode) {
    std::optional<ClipboardCommand> command =
        ClipboardCommandFor(static_cast<int>(keyCode), IsKeyDown(key::Control), IsKeyDown(key::Shift));
    if (!command) return false;
    switch (*command) {
    case ClipboardCommand::Copy:
        Copy(w, s);
        break;
    case ClipboardCommand::Cut:
        Cut(w, s);
        break;
    case ClipboardCommand::Paste:
        Paste(w, s);
        break;
    }
    return true;
}

// ---- 6. Mouse ----

// The character boundary nearest to a client x.
std::size_t PositionAt(Wnd w, const EditState& s, int x) {
    TextMeasure measure(GetWindowFont(w));
    std::string shown = Shown(w, s.text.text());
    int offset = x - TextArea(w).left;
    int previous = 0;
    for (std::size_t i = s.firstVisible; i < shown.size(); ++i) {
        int next = ShownWidth(measure, shown, s.firstVisible, i + 1);
        if (offset < (previous + next) / 2) return i;
        previous = next;
    }
    return shown.size();
}

// The index of the character under a client x: past the last one, the last one.
std::size_t CharacterAt(Wnd w, const EditState& s, int x) {
    TextMeasure measure(GetWindowFont(w));
    std::string shown = Shown(w, s.text.text());
    int offset = x - TextArea(w).left;
    for (std::size_t i = s.firstVisible; i < shown.size(); ++i) {
        if (offset < ShownWidth(measure, shown, s.firstVisible, i + 1)) return i;
    }
    return shown.size();
}

// A press soon after a double click, where it was, is the third click of a triple click.
bool IsTripleClick(const EditState& s, Point p) {
    const DoubleClickMark& mark = s.lastDoubleClick;
    return mark.set &&
           GetTickCount() - mark.time <= std::uint32_t(GetSystemMetric(Metric::DoubleClickTime)) &&
           std::abs(p.x - mark.at.x) <= 4 && std::abs(p.y - mark.at.y) <= 4;
}

void MouseDown(Wnd w, EditState& s, Point p) {
    if (GetFocus() != w) SetFocus(w);
    if (IsTripleClick(s, p)) {
        s.lastDoubleClick.set = false;
        SelectAll(w, s);
        return;
    }
    s.text.moveCaret(PositionAt(w, s, p.x), IsKeyDown(key::Shift));
    SetCapture(w);
    s.mouseDown = true;
    CaretMoved(w, s);
}

// Selects the word under the pointer; a masked field's stars are one word. The pointer moving on, a
// hand's tremble, leaves the word selected: a double click starts no drag.
void DoubleClick(Wnd w, EditState& s, Point p) {
    if (GetFocus() != w) SetFocus(w);
    TextRange word = RunAt(Shown(w, s.text.text()), CharacterAt(w, s, p.x));
    s.text.select(word.from, word.to);
    s.lastDoubleClick = {GetTickCount(), p, true};
    CaretMoved(w, s);
}

void MouseMove(Wnd w, EditState& s, Point p) {
    if (!s.mouseDown) return;
    s.text.moveCaret(PositionAt(w, s, p.x), true);
    CaretMoved(w, s);
}

void EndMouseSelection(Wnd w, EditState& s) {
    if (!s.mouseDown) return;
    s.mouseDown = false;
    if (GetCapture() == w) ReleaseCapture();
}

// ---- 7. Painting ----

struct TextRun {
    std::size_t from = 0;
    std::size_t to = 0;
    bool selected = false;
};

void PaintRun(DeviceContext& dc, const TextMeasure& measure, const std::string& shown, std::size_t first,
              const Rect& line, const TextRun& run, Color textColor) {
    if (run.to <= run.from) return;
    int left = line.left + ShownWidth(measure, shown, first, run.from);
    int right = line.left + ShownWidth(measure, shown, first, run.to);
    if (run.selected) {
        dc.fillRect({left, line.top, right, line.bottom}, SolidBrush(GetSysColor(SysColor::Highlight)));
        textColor = GetSysColor(SysColor::HighlightText);
    }
    dc.setTextColor(textColor);
    dc.textOut(left, line.top, std::string_view(shown).substr(run.from, run.to - run.from));
}

void Paint(Wnd w, const EditState& s) {
    PaintDC dc(w);
    Rect client = GetClientRect(w);
    dc.fillRect(client, SolidBrush(GetSysColor(SysColor::WindowBackground)));
    StockFont font = GetWindowFont(w);
    dc.selectFont(font);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextAlign(TextAlign::Left);
    TextMeasure measure(font);
    Rect line = TextLine(w);

    std::string shown = Shown(w, s.text.text());
    std::size_t first = std::min(s.firstVisible, shown.size());
    std::size_t end = VisibleEnd(measure, shown, first, line.width());
    bool focused = GetFocus() == w;
    // The selection shows only while the field has the focus.
    std::size_t selFrom = focused ? std::clamp(s.text.selectionStart(), first, end) : end;
    std::size_t selTo = focused ? std::clamp(s.text.selectionEnd(), first, end) : end;
    Color textColor = GetSysColor(IsWindowEnabled(w) ? SysColor::WindowText : SysColor::GrayText);
    for (TextRun run :
         {TextRun{first, selFrom, false}, TextRun{selFrom, selTo, true}, TextRun{selTo, end, false}}) {
        PaintRun(dc, measure, shown, first, line, run, textColor);
    }
    std::size_t caret = s.text.caret();
    if (focused && caret >= first && caret <= end) {
        int x = line.left + ShownWidth(measure, shown, first, caret);
        dc.fillRect({x, line.top, x + 1, line.bottom}, SolidBrush(GetSysColor(SysColor::WindowText)));
    }
}

// ---- 8. Edit messages and the window procedure ----

void SetSelection(Wnd w, EditState& s, std::uintptr_t start, std::intptr_t end) {
    if (start == static_cast<std::uintptr_t>(-1)) {
        s.text.moveCaret(s.text.caret(), false); // -1 as the start only removes the selection
    } else {
        s.text.select(start, end < 0 ? s.text.size() : static_cast<std::size_t>(end));
    }
    CaretMoved(w, s);
}

// Where the boundary before character index is shown: x, and the middle of the text line as y; -1 when it
// is scrolled out of view or past the end of the text.
LResult PositionOfCharacter(Wnd w, const EditState& s, std::size_t index) {
    TextMeasure measure(GetWindowFont(w));
    std::string shown = Shown(w, s.text.text());
    Rect line = TextLine(w);
    if (index < s.firstVisible || index > VisibleEnd(measure, shown, s.firstVisible, line.width())) return -1;
    int x = line.left + ShownWidth(measure, shown, s.firstVisible, index);
    return static_cast<LResult>(MakeWords(unsigned(x), unsigned((line.top + line.bottom) / 2)));
}

void SetText(Wnd w, EditState& s, std::intptr_t text) {
    s.text.setText(text ? reinterpret_cast<const char*>(text) : "");
    s.undo.clear();
    s.firstVisible = 0;
    InvalidateRect(w, nullptr, false);
}

LResult HandleEditMessage(Wnd w, EditState& s, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    switch (id) {
    case editmsg::GetSel:
        return static_cast<LResult>(MakeWords(static_cast<unsigned>(s.text.selectionStart()),
                                              static_cast<unsigned>(s.text.selectionEnd())));
    case editmsg::SetSel:
        SetSelection(w, s, p1, p2);
        return 0;
    case editmsg::LimitText:
        s.limit = p1 == 0 ? NoLimit : static_cast<std::size_t>(p1);
        return 0;
    case editmsg::PositionOf:
        return PositionOfCharacter(w, s, p1);
    case editmsg::ReplaceSel:
        Insert(w, s, p2 ? reinterpret_cast<const char*>(p2) : "", InsertBy::Program);
        return 0;
    }
    return 0;
}

LResult EditProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (id == msg::Create) {
        EditState& s = AttachState<EditState>(w);
        if (p2) s.text.setText(reinterpret_cast<const CreateParams*>(p2)->text);
        return DefaultWindowProc(w, id, p1, p2);
    }
    EditState* s = FindState<EditState>(w);
    if (!s) return DefaultWindowProc(w, id, p1, p2);
    switch (id) {
    case msg::Destroy:
        ReleaseState<EditState>(w);
        return DefaultWindowProc(w, id, p1, p2);
    case msg::Paint:
        Paint(w, *s);
        return 0;
    case msg::EraseBackground:
        return 1; // painting fills the whole field
    case msg::GetDialogCode:
        return dlgcode::WantChars | dlgcode::HasSetSel | dlgcode::WantArrows;
    case msg::Char:
        TypeCharacter(w, *s, static_cast<unsigned char>(p1));
        return 0;
    case msg::KeyDown:
        if (ClipboardKey(w, *s, p1) || KeyDown(w, *s, p1)) return 0;
        break;
    case msg::SysKeyDown:
        if (p1 != key::Backspace) break;
        Undo(w, *s); // Alt+Backspace
        return 0;
    case msg::LButtonDown:
        MouseDown(w, *s, UnpackPoint(p2));
        return 0;
    case msg::LButtonDblClk:
        DoubleClick(w, *s, UnpackPoint(p2));
        return 0;
    case msg::MouseMove:
        MouseMove(w, *s, UnpackPoint(p2));
        return 0;
    case msg::LButtonUp:
    case msg::CancelMode:
        EndMouseSelection(w, *s);
        return 0;
    case msg::KillFocus:
        EndMouseSelection(w, *s);
        InvalidateRect(w, nullptr, false);
        return 0;
    case msg::SetFocus:
    case msg::Enable:
        InvalidateRect(w, nullptr, false);
        return 0;
    case msg::Size:
        ScrollToCaret(w, *s);
        InvalidateRect(w, nullptr, false);
        return 0;
    case msg::SetText:
        SetText(w, *s, p2);
        return DefaultWindowProc(w, id, p1, p2);
    case msg::SetFont: {
        LResult result = DefaultWindowProc(w, id, p1, p2);
        ScrollToCaret(w, *s);
        if (p2 != 0) InvalidateRect(w, nullptr, false);
        return result;
    }
    }
    if (id >= editmsg::GetSel && id <= editmsg::PositionOf) return HandleEditMessage(w, *s, id, p1, p2);
    return DefaultWindowProc(w, id, p1, p2);
}

} // namespace

WindowClass EditClass() {
    WindowClass c;
    c.name = controlclass::Edit;
    c.style = classstyle::DoubleClicks;
    c.procedure = EditProc;
    c.background = std::nullopt;
    return c;
}

} // namespace plat::controls

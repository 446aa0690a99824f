#include "platform/desktop/Calculator.h"

#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/EditClipboard.h"
#include "platform/controls/StylePainter.h"
#include "platform/desktop/CalculatorEngine.h"
#include "platform/desktop/PlatformWindow.h"

#include <algorithm>
#include <array>

namespace plat::desktop {

namespace {

constexpr const char* DisplayClass = "PlatformCalculatorDisplay";
// Used for the size calculation as well as the creation, so the client area comes out as the
// layout asks.
constexpr std::uint32_t WindowStyle = style::Caption | style::SysMenu | style::MinimizeBox;

// Key ids: digits are 100..109.
enum KeyId {
    // Digit d is Digit0 + d, so the nine ids after this one stay reserved.
    Digit0 = 100,
    Point = 110,
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,
    Clear,
    ClearEntry,
    Negate,
    // Back is 119, right below CalculatorDisplayId (120): one more key at the end would share the
    // display's id.
    Back
};

struct KeyButton {
    int id;
    const char* label; // Windows-1252
};

// Four columns, five rows, top to bottom.
constexpr std::array<KeyButton, 20> Keys{{
    {Clear, "C"},      {ClearEntry, "CE"}, {Negate, "\xB1"},   {Divide, "\xF7"},  {Digit0 + 7, "7"},
    {Digit0 + 8, "8"}, {Digit0 + 9, "9"},  {Multiply, "\xD7"}, {Digit0 + 4, "4"}, {Digit0 + 5, "5"},
    {Digit0 + 6, "6"}, {Subtract, "-"},    {Digit0 + 1, "1"},  {Digit0 + 2, "2"}, {Digit0 + 3, "3"},
    {Add, "+"},        {Digit0, "0"},      {Point, "."},       {Equals, "="},     {Back, "Back"},
}};
// Keys has to fill whole rows, as the client height comes from 20 / 4 = 5 rows.
constexpr int Columns = 4;

void Perform(CalculatorEngine& engine, int id) {
    if (id >= Digit0 && id <= Digit0 + 9) return engine.digit(id - Digit0);
    switch (id) {
    case Point:
        return engine.point();
    case Add:
        return engine.operation(CalcOperation::Add);
    case Subtract:
        return engine.operation(CalcOperation::Subtract);
    case Multiply:
        return engine.operation(CalcOperation::Multiply);
    case Divide:
        return engine.operation(CalcOperation::Divide);
    case Equals:
        return engine.equals();
    case Clear:
        return engine.clear();
    case ClearEntry:
        return engine.clearEntry();
    case Negate:
        return engine.negate();
    case Back:
        return engine.backspace();
    default:
        return;
    }
}

// The key a typed character stands for; 0 for none.
int KeyForCharacter(unsigned char c) {
    if (c >= '0' && c <= '9') return Digit0 + (c - '0');
    switch (c) {
    case '.':
    case ',':
        return Point;
    case '+':
        return Add;
    case '-':
        return Subtract;
    case '*':
        return Multiply;
    case '/':
        return Divide;
    case '=':
        return Equals;
    default:
        return 0;
    }
}

// Takes only keys that KeyForCharacter does not know; a digit handled here too could be entered
// twice.
int KeyForKeyCode(int code) {
    switch (code) {
    case key::Enter:
        return Equals;
    case key::Escape:
        return Clear;
    case key::Delete:
        return ClearEntry;
    case key::Backspace:
        return Back;
    default:
        return 0;
    }
}

void ShowDisplay(Wnd calculator, const CalculatorEngine& engine) {
    Wnd display = GetControl(calculator, CalculatorDisplayId);
    SetWindowText(display, engine.display());
    // The keyboard stays with the display after a click on a key.
    if (GetFocus() != display && GetActiveWindow() == calculator) SetFocus(display);
}

void Press(Wnd calculator, int id) {
    auto* engine = controls::FindState<CalculatorEngine>(calculator);
    if (!engine || id == 0) return;
    Perform(*engine, id);
    ShowDisplay(calculator, *engine);
}

// Ctrl+C and Ctrl+Insert copy the display, so a result can be pasted into an amount; Ctrl+V and
// Shift+Insert take a number, and refuse anything else with a beep. True when the key was one of them.
bool ClipboardKey(Wnd calculator, int code) {
    std::optional<controls::ClipboardCommand> command =
        controls::ClipboardCommandFor(code, IsKeyDown(key::Control), IsKeyDown(key::Shift));
    auto* engine = controls::FindState<CalculatorEngine>(calculator);
    if (!engine || !command || *command == controls::ClipboardCommand::Cut) return false;
    if (*command == controls::ClipboardCommand::Copy) {
        controls::SetClipboardText(engine->display());
    } else if (engine->enter(controls::ClipboardText())) {
        ShowDisplay(calculator, *engine);
    } else {
        Beep();
    }
    return true;
}

// Places the display and the key grid in client coordinates. With base units of 8 by 16 a key is
// 40 by 28 and the display 26 high, so key 6 (row 1, column 2) lies at x = 8 + 2 * 44 = 96 and y =
// 8 + 26 + 8 + 32 = 74.
struct Layout {
    Size key;
    int gap = 4;
    int margin = 8;
    int displayHeight = 0;
    Rect keyRect(int index) const {
        int row = index / Columns, column = index % Columns;
        return Rect::fromSize(margin + column * (key.width + gap),
                              margin + displayHeight + gap * 2 + row * (key.height + gap), key.width,
                              key.height);
    }
    // The same example gives a width of 16 + 160 + 12 = 188 and a height of 16 + 26 + 8 + 140 + 16
    // = 206.
    Size client() const {
        int rows = int(Keys.size()) / Columns;
        return {margin * 2 + Columns * key.width + (Columns - 1) * gap,
                margin * 2 + displayHeight + gap * 2 + rows * key.height + (rows - 1) * gap};
    }
};

// Sizes follow the dialog base units, so keys and display grow with the system font.
Layout MakeLayout() {
    Size base = DialogBaseUnits();
    Layout l;
    l.key = {base.width * 5, base.height * 7 / 4};
    l.displayHeight = base.height + 10;
    return l;
}

void CreateKeys(Wnd calculator) {
    Layout l = MakeLayout();
    CreateParams display;
    display.className = DisplayClass;
    display.text = std::string("0"); // moved in: GCC 12 at -O3 warns falsely (-Wrestrict) on "0" assigned
    display.style = style::Child | style::Visible;
    // As wide as the four keys and their gaps, so both edges line up with the grid.
    display.rect = Rect::fromSize(l.margin, l.margin, l.client().width - 2 * l.margin, l.displayHeight);
    display.parent = calculator;
    display.id = CalculatorDisplayId;
    CreateWindow(display);
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        CreateParams key;
        key.className = controlclass::Button;
        key.text = Keys[i].label;
        key.style = style::Child | style::Visible | buttonstyle::PushButton;
        key.rect = l.keyRect(int(i));
        key.parent = calculator;
        key.id = Keys[i].id;
        CreateWindow(key);
    }
}

LResult CalculatorProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    switch (id) {
    case msg::Create:
        controls::AttachState<CalculatorEngine>(w);
        CreateKeys(w);
        return 0;
    case msg::Destroy:
        controls::ReleaseState<CalculatorEngine>(w);
        return 0;
    case msg::Command:
        Press(w, int(LowWord(p1)));
        return 0;
    case msg::Char:
        Press(w, KeyForCharacter(static_cast<unsigned char>(p1)));
        return 0;
    case msg::KeyDown:
        if (!ClipboardKey(w, int(p1))) Press(w, KeyForKeyCode(int(p1)));
        return 0;
    case msg::Activate:
        if (p1) SetFocus(GetControl(w, CalculatorDisplayId));
        return 0;
    default:
        return DefaultWindowProc(w, id, p1, p2);
    }
}

void PaintDisplay(Wnd w) {
    PaintDC dc(w);
    Rect r = GetClientRect(w);
    dc.fillRect(r, SolidBrush(GetSysColor(SysColor::WindowBackground)));
    controls::DrawBevel(dc, r, controls::BevelKind::Sunken, 2);
    dc.selectFont(StockFont::SystemFixed);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColor(GetSysColor(SysColor::WindowText));
    dc.setTextAlign(TextAlign::Right);
    int y = (r.height() - dc.textMetrics().height) / 2;
    // With right alignment, x is where the text ends, so a longer number grows to the left.
    dc.textOut(r.right - 6, y, GetWindowText(w));
}

LResult DisplayProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    switch (id) {
    case msg::Paint:
        PaintDisplay(w);
        return 0;
    case msg::EraseBackground:
        return 1; // the paint covers it
    case msg::Char:
    case msg::KeyDown:
        // CalculatorProc turns keys into ids, and its answer goes back to the sender.
        return SendMessage(GetParent(w), id, p1, p2);
    case msg::LButtonDown:
        SetFocus(w);
        return 0;
    default:
        return DefaultWindowProc(w, id, p1, p2);
    }
}

} // namespace

void RegisterCalculatorClasses() {
    WindowClass calculator;
    calculator.name = CalculatorClass;
    calculator.procedure = CalculatorProc;
    calculator.background = SolidBrush(GetSysColor(SysColor::ButtonFace));
    RegisterPlatformClass(calculator);
    WindowClass display;
    display.name = DisplayClass;
    display.procedure = DisplayProc;
    RegisterPlatformClass(display);
}

Wnd FindCalculator() {
    return FindPlatformWindow(CalculatorClass);
}

Wnd OpenCalculator(Show how) {
    if (Wnd open = FindCalculator()) {
        // Normal becomes Restore so that a minimized calculator opens up again.
        ShowWindow(open, how == Show::Normal ? Show::Restore : how);
        if (how != Show::Minimized && how != Show::Hide) BringToTop(open);
        return open;
    }
    Size screen{GetSystemMetric(Metric::ScreenWidth), GetSystemMetric(Metric::ScreenHeight)};
    Size client = MakeLayout().client();
    CreateParams p;
    p.className = CalculatorClass;
    p.text = CalculatorTitle;
    p.style = WindowStyle;
    Rect r = PlatformWindowRect(WindowStyle, 0, 0, client);
    // On a screen 800 wide, a window of 190 moves right by 800 - 190 - 16 = 594; on a narrow
    // screen the maximum keeps its left edge in view.
    p.rect = r.offset(std::max(0, screen.width - r.width() - 16), 40);
    return CreatePlatformWindow(p, how);
}

} // namespace plat::desktop

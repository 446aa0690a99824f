// UI scripts: a headless run is driven by a UTF-8 text file of one action a line.
//
//   # a comment; blank lines are skipped
//   click 1                      click "OK"
//   type 101 "Ann's ""Jar"""     key Ctrl+Shift+F5
//   expect box "Error" "Amount too large."
//
// Texts go in double quotes; inside them every character stands for itself, backslash included, and a
// doubled quote stands for one quote. A control character, which a line cannot always hold as itself
// (a newline, a carriage return at its end), is written as its code 0 to 31 in angle brackets after a
// closing quote, against it: `type 101 "one"<13><10>"two"`, `""<10>` is a newline alone. Texts are
// turned into Windows-1252 here, so a character outside it fails the line. A control ID is a plain
// number; only `click` also takes a quoted button text.
#pragma once

#include "platform/api/Geometry.h"
#include "platform/api/MessageBox.h"
#include "platform/system/KeyStroke.h"
#include "platform/system/Result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat::script {

// A control by its id, or (for `click`) a push button by its text.
using ControlRef = std::variant<int, std::string>;

// Input actions.
struct Click {
    ControlRef control;
    friend bool operator==(const Click&, const Click&) = default;
};
struct DoubleClick {
    int id = 0;
    std::optional<int> line; // list lines count from 1
    friend bool operator==(const DoubleClick&, const DoubleClick&) = default;
};
// `dblclick ID char N` and `tripleclick ID [char N]`: clicks in quick succession on an edit field, the
// pointer over its Nth character (counting from 1) or at the field's centre.
struct ClickOnText {
    int id = 0;
    int clicks = 2;
    std::optional<int> character;
    friend bool operator==(const ClickOnText&, const ClickOnText&) = default;
};
struct Select {
    int id = 0;
    int line = 0;
    friend bool operator==(const Select&, const Select&) = default;
};
struct Type {
    int id = 0;
    std::string text; // empty: empties the field
    friend bool operator==(const Type&, const Type&) = default;
};
struct Key {
    KeyStroke stroke;
    friend bool operator==(const Key&, const Key&) = default;
};
struct Menu {
    std::optional<std::string> popup; // empty: a command on the menu bar itself
    std::string item;
    friend bool operator==(const Menu&, const Menu&) = default;
};
struct ClickAt {
    Point at; // client coordinates of the addressed window
    friend bool operator==(const ClickAt&, const ClickAt&) = default;
};
struct DoubleClickAt {
    Point at;
    friend bool operator==(const DoubleClickAt&, const DoubleClickAt&) = default;
};
enum class ScrollMove {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    LineLeft,
    LineRight,
    Thumb
};
struct Scroll {
    int id = 0;
    ScrollMove move = ScrollMove::LineDown;
    int thumb = 0; // the position for ScrollMove::Thumb
    friend bool operator==(const Scroll&, const Scroll&) = default;
};
struct Answer {
    BoxResult button = BoxResult::Ok;
    friend bool operator==(const Answer&, const Answer&) = default;
};

// Top-level windows and the run itself.
struct Minimize {
    std::string caption;
    friend bool operator==(const Minimize&, const Minimize&) = default;
};
struct Restore {
    std::string caption;
    friend bool operator==(const Restore&, const Restore&) = default;
};
struct Drag { // `drag "Caption" DX DY`: a top-level window dragged by its caption
    std::string caption;
    Point by; // screen pixels
    friend bool operator==(const Drag&, const Drag&) = default;
};
struct SelectWindow { // `window "Caption"`: address one of the platform's own windows
    std::string caption;
    friend bool operator==(const SelectWindow&, const SelectWindow&) = default;
};
struct Sleep {
    int ms = 0;
    friend bool operator==(const Sleep&, const Sleep&) = default;
};
struct Screenshot {
    std::string path; // a host file name, kept in UTF-8
    friend bool operator==(const Screenshot&, const Screenshot&) = default;
};
struct SetClipboard { // `clipboard "text"`: text put on the clipboard as another program would
    std::string text;
    friend bool operator==(const SetClipboard&, const SetClipboard&) = default;
};

// Expectations.
struct ExpectWindow {
    std::string caption;
    friend bool operator==(const ExpectWindow&, const ExpectWindow&) = default;
};
struct ExpectBox {
    std::string caption;
    std::string text;
    friend bool operator==(const ExpectBox&, const ExpectBox&) = default;
};
struct ExpectText {
    int id = 0;
    std::string text;
    friend bool operator==(const ExpectText&, const ExpectText&) = default;
};
enum class ControlState {
    Enabled,
    Disabled,
    Hidden,
    Visible,
    Checked,
    Unchecked
};
struct ExpectState {
    ControlState state = ControlState::Enabled;
    int id = 0;
    friend bool operator==(const ExpectState&, const ExpectState&) = default;
};
struct ExpectLine {
    int id = 0;
    int line = 0;
    std::string text;
    friend bool operator==(const ExpectLine&, const ExpectLine&) = default;
};
struct ExpectDrawn {
    std::string text;
    friend bool operator==(const ExpectDrawn&, const ExpectDrawn&) = default;
};
struct ExpectBeep {
    friend bool operator==(const ExpectBeep&, const ExpectBeep&) = default;
};
struct ExpectHelp {
    std::optional<int> topic; // empty: the help index
    friend bool operator==(const ExpectHelp&, const ExpectHelp&) = default;
};
enum class MenuState {
    Enabled,
    Grayed,
    Absent
};
struct ExpectMenu {
    std::string popup;
    std::optional<std::string> item; // empty: the popup's own entry on the menu bar
    MenuState state = MenuState::Enabled;
    friend bool operator==(const ExpectMenu&, const ExpectMenu&) = default;
};
struct ExpectAbsent {
    int id = 0;
    friend bool operator==(const ExpectAbsent&, const ExpectAbsent&) = default;
};
struct ExpectClipboard {
    std::string text;
    friend bool operator==(const ExpectClipboard&, const ExpectClipboard&) = default;
};
struct ExpectExit {
    int code = 0;
    friend bool operator==(const ExpectExit&, const ExpectExit&) = default;
};

using Action =
    std::variant<Click, DoubleClick, Select, Type, Key, Menu, ClickAt, DoubleClickAt, Scroll, Answer,
                 Minimize, Restore, Drag, SelectWindow, Sleep, Screenshot, ExpectWindow, ExpectBox,
                 ExpectText, ExpectState, ExpectLine, ExpectDrawn, ExpectBeep, ExpectHelp, ExpectMenu,
                 ExpectAbsent, ExpectExit, SetClipboard, ExpectClipboard, ClickOnText>;

struct ScriptLine {
    int number = 0;     // 1-based line number in the file
    std::string source; // the line as written, for messages
    Action action;
};
using Script = std::vector<ScriptLine>;

// One line; empty for a blank or comment line. The error gives the reason without a line number.
sys::Result<std::optional<Action>> ParseAction(std::string_view line);

// A whole script; the error names the first bad line ("line 7: unknown action 'clik'").
sys::Result<Script> ParseScript(std::string_view text);

// A Windows-1252 text written as a script's quoted text reads it back: in UTF-8, quotes doubled and
// control characters as codes.
std::string QuoteScriptText(std::string_view cp1252);

// The largest script read: far beyond any test's, small enough to refuse a runaway file at once.
inline constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

// Reads and parses a script file; a file that cannot be read, one that is not a regular file (a
// folder, a device) and one larger than kMaxScriptBytes are errors naming it.
sys::Result<Script> LoadScript(const std::string& path);

} // namespace plat::script

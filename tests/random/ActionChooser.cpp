/*
 * Builds one line of script at a time for a random run against a window: a click, typed text, a
 * list or scroll bar move, a menu command or a key. The entry method rolls a kind of action and
 * asks a helper to word it for the controls the window has at that moment. A helper that finds
 * nothing to act on returns an empty string, which means "roll again", not an error. Finished
 * lines then pass a filter that holds back many presses of one avoided control. Every choice draws
 * from the same below(n), used as 0 to n-1, so adding or reordering a draw changes all the choices
 * after it.
 */
#include "tests/random/ActionChooser.h"

#include "platform/api/Dialog.h"
#include "platform/api/ListBox.h"
#include "platform/api/Menu.h"
#include "platform/api/Window.h"
#include "platform/controls/Mnemonic.h"
#include "platform/system/Script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>

namespace tjr::random {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// Class names are matched without regard to case.
bool OfClass(plat::Wnd w, std::string_view name) {
    return Lower(plat::GetClassName(w)) == Lower(name);
}

std::vector<plat::Wnd> UsableControls(plat::Wnd target) {
    std::vector<plat::Wnd> usable;
    for (plat::Wnd c : plat::GetChildren(target)) {
        if (plat::IsWindowVisible(c) && plat::IsWindowEnabled(c)) usable.push_back(c);
    }
    return usable;
}

std::vector<plat::Wnd> OfClassOnly(const std::vector<plat::Wnd>& controls, std::string_view name) {
    std::vector<plat::Wnd> chosen;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(chosen),
                 [&](plat::Wnd c) { return OfClass(c, name); });
    return chosen;
}

// The control's ID when a script line naming it reaches this control and no other.
std::optional<int> AddressById(plat::Wnd target, plat::Wnd control) {
    const int id = plat::GetControlId(control);
    // The lookup back from the ID rejects duplicates: if two children share an ID, the one the
    // lookup doesn't return gets no address, and callers must name it another way or give up.
    if (id < 0 || id > 65535 || plat::GetControl(target, id) != control) return std::nullopt;
    return id;
}

std::string Shown(std::string_view text) {
    return plat::controls::ParseMnemonic(text).shown;
}

// A quoted button text that reaches this control first, as `click "Text"` looks it up.
std::optional<std::string> AddressByText(plat::Wnd target, plat::Wnd control) {
    const std::string text = plat::GetWindowText(control);
    if (Shown(text).empty()) return std::nullopt;
    // Walks all children, hidden and disabled ones too, and stops at the first with the same shown
    // text. If that is another control, the text would reach the wrong one, so there is no
    // address.
    for (plat::Wnd c : plat::GetChildren(target)) {
        if (Shown(plat::GetWindowText(c)) == Shown(text))
            return c == control ? std::optional(plat::script::QuoteScriptText(text)) : std::nullopt;
    }
    return std::nullopt;
}

std::string Centred(plat::Wnd target, plat::Wnd control, std::string_view action) {
    const plat::Rect r = plat::GetWindowRect(control);
    // Window rectangles are in screen coordinates while the script's points are relative to the
    // target's client area, hence the conversion.
    const plat::Point at = plat::ScreenToClient(target, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return std::string(action) + " " + std::to_string(at.x) + " " + std::to_string(at.y);
}

// Keys a user presses anywhere; the menu's letters come with Alt. Alt+F4 is left to the end of a run.
constexpr std::array<std::string_view, 40> kKeys = {
    "Enter",  "Escape",       "Tab",         "Shift+Tab", "Up",       "Down",   "Left",
    "Right",  "Home",         "End",         "PageUp",    "PageDown", "Delete", "Backspace",
    "Space",  "Insert",       "F1",          "Ctrl+Home", "Ctrl+End", "Ctrl+C", "Ctrl+V",
    "Ctrl+X", "Shift+Insert", "Ctrl+Insert", "Alt+A",     "Alt+S",    "Alt+H",  "Alt+P",
    "Alt+M",  "Alt+O",        "Alt+D",       "Alt+W",     "Alt+E",    "Alt+G",  "Alt+C",
    "Alt+N",  "F10",          "A",           "5",         "Shift+F1"};

} // namespace

// With a usable field, rolls 0-39 give Enter one time in four and typing otherwise, and 40-51 type
// too. Without one, 0-29 click a control and 30-51 come back empty and are rolled again. The loop
// ends because a key press needs no control and is never empty.
std::string ActionChooser::next(plat::Wnd target) {
    const std::vector<plat::Wnd> controls = UsableControls(target);
    const std::vector<plat::Wnd> fields = OfClassOnly(controls, plat::controlclass::Edit);
    const std::vector<plat::Wnd> lists = OfClassOnly(controls, plat::controlclass::ListBox);
    const std::vector<plat::Wnd> bars = OfClassOnly(controls, plat::controlclass::ScrollBar);
    for (;;) {
        const int roll = below(100);
        std::string line;
        // A dialog with fields is mostly filled in and confirmed, so that entries, transactions, goals
        // and accounts come about.
        if (!fields.empty() && roll < 40) {
            line = below(4) == 0 ? "key Enter" : typeIntoField(target, fields);
        } else if (roll < 30) {
            line = clickControl(target, controls);
        } else if (roll < 52) {
            line = typeIntoField(target, fields);
        } else if (roll < 62) {
            line = chooseListLine(target, lists);
        } else if (roll < 65) {
            line = moveScrollBar(bars);
        } else if (roll < 77) {
            line = menuCommand(target);
        } else if (roll < 87) {
            line = clickAtRandomPoint(target);
        } else {
            line = pressKey();
        }
        if (!line.empty() && !endsTheRun(target, line)) return line;
    }
}

// A press of the avoided control (a click on it, a key that presses it while it has the focus) is
// taken only now and then.
bool ActionChooser::endsTheRun(plat::Wnd target, const std::string& line) {
    // Without an avoided control nothing is drawn here. With one, each candidate line costs a
    // draw, harmless or not, and one in 25 passes unchecked.
    if (!avoided_ || below(25) == 0) return false;
    if (line == "key Enter" || line == "key Space") return plat::GetFocus() == avoided_;
    const bool at = line.starts_with("clickat ") || line.starts_with("dblclickat ");
    if (!at) return line == "click " + std::to_string(plat::GetControlId(avoided_));
    int x = 0, y = 0;
    // Parsing starts at the first blank, so "clickat 12 34" and "dblclickat 12 34" both give x 12
    // and y 34. The point is then turned back into screen coordinates to compare with the
    // control's window rectangle.
    if (std::sscanf(line.c_str() + line.find(' '), "%d %d", &x, &y) != 2) return false;
    const plat::Rect r = plat::GetWindowRect(avoided_);
    const plat::Point screen = plat::ClientToScreen(target, {x, y});
    return r.contains(screen);
}

std::string ActionChooser::clickControl(plat::Wnd target, const std::vector<plat::Wnd>& controls) {
    std::vector<plat::Wnd> clickable;
    for (plat::Wnd c : controls) {
        if (!OfClass(c, plat::controlclass::Static)) clickable.push_back(c);
    }
    if (clickable.empty()) return {};
    const plat::Wnd c = clickable[std::size_t(below(int(clickable.size())))];
    // One in eight is a double click at the centre. Otherwise a control with an ID is named by it
    // half the time; the rest go by text, and by a click at the centre when the text is empty or
    // reaches another control.
    if (below(8) == 0) return Centred(target, c, "dblclickat");
    if (std::optional<int> id = AddressById(target, c); id && below(2) == 0)
        return "click " + std::to_string(*id);
    if (std::optional<std::string> text = AddressByText(target, c)) return "click " + *text;
    return Centred(target, c, "clickat");
}

std::string ActionChooser::typeIntoField(plat::Wnd target, const std::vector<plat::Wnd>& fields) {
    if (fields.empty()) return {};
    const plat::Wnd field = fields[std::size_t(below(int(fields.size())))];
    const std::optional<int> id = AddressById(target, field);
    if (!id) return {};
    std::string text;
    const bool atPasswordPrompt = plat::GetWindowText(target).starts_with("Enter Password");
    // At a password prompt with known passwords, rolls 0-5 take one of them and 6-9 random text,
    // so no amounts are typed there. Elsewhere 0-3 give an amount and 4-9 random text.
    const int roll = below(10);
    if (atPasswordPrompt && !passwords_.empty() && roll < 6) {
        text = passwords_[std::size_t(below(int(passwords_.size())))];
    } else if (roll < 4) {
        text = amountText();
    } else {
        text = randomText();
    }
    return "type " + std::to_string(*id) + " " + plat::script::QuoteScriptText(text);
}

std::string ActionChooser::chooseListLine(plat::Wnd target, const std::vector<plat::Wnd>& lists) {
    if (lists.empty()) return {};
    const plat::Wnd list = lists[std::size_t(below(int(lists.size())))];
    const std::optional<int> id = AddressById(target, list);
    const int count = id ? plat::ListGetCount(target, *id) : 0;
    if (count <= 0) return {};
    // Script lines count list entries from 1: a list of three gives 1, 2 or 3.
    const std::string line = std::to_string(*id) + " " + std::to_string(1 + below(count));
    return (below(4) == 0 ? "dblclick " : "select ") + line;
}

std::string ActionChooser::moveScrollBar(const std::vector<plat::Wnd>& bars) {
    if (bars.empty()) return {};
    const plat::Wnd bar = bars[std::size_t(below(int(bars.size())))];
    const std::optional<int> id = AddressById(plat::GetParent(bar), bar);
    if (!id) return {};
    // Page moves and the thumb need room beside the thumb, which differs from bar to bar; the arrows
    // always go (clicks at random points reach the rest).
    const bool horizontal = (plat::GetWindowStyle(bar) & plat::scrollstyle::Horizontal) != 0;
    const bool back = below(2) == 0;
    return "scroll " + std::to_string(*id) +
           (horizontal ? (back ? " lineleft" : " lineright") : (back ? " lineup" : " linedown"));
}

std::string ActionChooser::menuCommand(plat::Wnd target) {
    const plat::Menu bar = plat::GetWindowMenu(target);
    // A menu command is offered only while the target is the active window.
    if (!bar || plat::GetActiveWindow() != target) return {};
    const int count = plat::GetMenuItemCount(bar);
    if (count <= 0) return {};
    const int barItem = below(count);
    const std::optional<plat::MenuItemInfo> barInfo = plat::GetMenuItem(bar, barItem);
    if (!barInfo || barInfo->state == plat::MenuItemState::Grayed || barInfo->text.empty()) return {};
    // Text after a tab is the shortcut shown beside the item and is cut off. Without a tab, find
    // returns npos and substr keeps the whole text.
    const std::string barText = barInfo->text.substr(0, barInfo->text.find('\t'));
    const plat::Menu popup = plat::GetSubMenu(bar, barItem);
    // A bar item without a popup is itself the command, so its text alone makes the line.
    if (!popup) return "menu " + plat::script::QuoteScriptText(barText);
    const int items = plat::GetMenuItemCount(popup);
    if (items <= 0) return {};
    const std::optional<plat::MenuItemInfo> info = plat::GetMenuItem(popup, below(items));
    // Separators, grayed items and items without text give an empty line; the next attempt starts
    // from a new roll, not from this menu.
    if (!info || info->kind != plat::MenuItemKind::Command || info->state == plat::MenuItemState::Grayed ||
        info->text.empty())
        return {};
    return "menu " + plat::script::QuoteScriptText(barText) + " " +
           plat::script::QuoteScriptText(info->text.substr(0, info->text.find('\t')));
}

std::string ActionChooser::clickAtRandomPoint(plat::Wnd target) {
    const plat::Rect r = plat::GetClientRect(target);
    // An empty client area has no point to click, and below needs a positive bound.
    if (r.right <= 0 || r.bottom <= 0) return {};
    const std::string at = std::to_string(below(r.right)) + " " + std::to_string(below(r.bottom));
    return (below(6) == 0 ? "dblclickat " : "clickat ") + at;
}

std::string ActionChooser::pressKey() {
    // The array's declared size must match its names: a larger one would leave empty names at the
    // end and yield a key line without a key.
    return "key " + std::string(kKeys[std::size_t(below(int(kKeys.size())))]);
}

// Any Windows-1252 text, mostly short, now and then far longer than any field takes: printable
// characters, quotes, the upper half and control characters alike.
std::string ActionChooser::randomText() {
    const int roll = below(20);
    // Half the texts have 0-5 characters, six in twenty 6-25, three in twenty 26-65 and one in
    // twenty 66-305. An empty text is a valid result.
    const int length = roll < 10   ? below(6)
                       : roll < 16 ? 6 + below(20)
                       : roll < 19 ? 26 + below(40)
                                   : 66 + below(240);
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int kind = below(20);
        // Of twenty kinds, thirteen give 32-126, three 128-255, two 0-31 and two a double quote;
        // 127 never comes up. A zero byte can occur, so the string's length, not a terminator,
        // marks its end.
        int byte = kind < 13 ? 32 + below(95) : kind < 16 ? 128 + below(128) : kind < 18 ? below(32) : '"';
        text += static_cast<char>(byte);
    }
    return text;
}

// An amount as a user types one: whole units, cents, a sign or too many digits now and then.
std::string ActionChooser::amountText() {
    // One time in three the bound is ten million, giving up to seven digits; otherwise the units
    // are 0-999.
    std::string text = std::to_string(below(below(3) == 0 ? 10'000'000 : 1000));
    // Cents are drawn from 10-99, so they always have two digits: 250 and a draw of 27 make
    // "250.37".
    if (below(2) == 0) text += "." + std::to_string(10 + below(90));
    if (below(10) == 0) text = "-" + text;
    return text;
}

} // namespace tjr::random

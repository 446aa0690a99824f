/*
 * Turns the text of a key press into a KeyStroke. ParseKeyStroke cuts a prefix off at each '+',
 * TakeModifier turns the prefix into a flag, and KeyCode looks up what is left as a single
 * character, a function key or a table name. Failures come back as an Error that quotes the whole
 * name as it was given.
 */
#include "platform/system/KeyStroke.h"

#include "platform/api/Keys.h"

#include <optional>
#include <string>

namespace plat::script {

namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

constexpr NamedKey kNamedKeys[] = {
    {"enter", key::Enter},
    {"escape", key::Escape},
    {"tab", key::Tab},
    {"up", key::Up},
    {"down", key::Down},
    {"left", key::Left},
    {"right", key::Right},
    {"home", key::Home},
    {"end", key::End},
    {"pageup", key::PageUp},
    {"pagedown", key::PageDown},
    {"delete", key::Delete},
    {"backspace", key::Backspace},
    {"space", key::Space},
    {"insert", key::Insert},
};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// F1..F12.
std::optional<int> FunctionKey(std::string_view name) {
    if (name.size() < 2 || Lower(name[0]) != 'f') return std::nullopt;
    int number = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
        // Stopping as soon as the number passes 12 also keeps a long run of digits from
        // overflowing the int.
        if (number > 12) return std::nullopt;
    }
    // The second test refuses leading zeros, so "F01" is no key although its number is 1. For
    // "F10" the number is 10 and the code key::F1 + 9, which needs the function key codes to be
    // consecutive.
    if (number < 1 || name[1] == '0') return std::nullopt;
    return key::F1 + number - 1;
}

std::optional<int> KeyCode(std::string_view name) {
    // A single character is settled here, so "f" is the letter key and does not reach FunctionKey.
    // Punctuation has no code.
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= '0' && c <= '9') return c;
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if (c >= 'A' && c <= 'Z') return c;
        return std::nullopt;
    }
    if (auto f = FunctionKey(name)) return f;
    for (const NamedKey& k : kNamedKeys) {
        if (SameNoCase(k.name, name)) return k.code;
    }
    return std::nullopt;
}

// Sets the modifier a prefix names; false for anything that is not a modifier or is given twice.
bool TakeModifier(std::string_view prefix, KeyStroke& stroke) {
    bool* flag = nullptr;
    if (SameNoCase(prefix, "ctrl")) flag = &stroke.ctrl;
    if (SameNoCase(prefix, "shift")) flag = &stroke.shift;
    if (SameNoCase(prefix, "alt")) flag = &stroke.alt;
    // A null flag means an unknown word and a flag already true means a repeat: "Ctrl+Ctrl+A"
    // stops at the second prefix.
    if (!flag || *flag) return false;
    *flag = true;
    return true;
}

// The messages are built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about an inlined
// "literal" + std::string&&.
sys::Error NotAModifier(std::string_view part, std::string_view name) {
    std::string message = "'";
    message.append(part).append("' in '").append(name).append(
        "' is not a modifier (Ctrl, Shift, Alt, each once)");
    return sys::Error{message};
}

sys::Error UnknownKey(std::string_view name) {
    std::string message = "unknown key '";
    message.append(name).append("'");
    return sys::Error{message};
}

} // namespace

sys::Result<KeyStroke> ParseKeyStroke(std::string_view name) {
    KeyStroke stroke;
    std::string_view rest = name;
    // For "Ctrl+Alt+Delete" the passes take "Ctrl" and "Alt" and leave "Delete". "Ctrl+" leaves an
    // empty rest, which KeyCode does not know, so it ends as an unknown key.
    for (auto plus = rest.find('+'); plus != std::string_view::npos; plus = rest.find('+')) {
        if (!TakeModifier(rest.substr(0, plus), stroke)) return NotAModifier(rest.substr(0, plus), name);
        rest.remove_prefix(plus + 1);
    }
    const std::optional<int> code = KeyCode(rest);
    if (!code) return UnknownKey(name);
    stroke.code = *code;
    return stroke;
}

} // namespace plat::script

/*
 * Maps key presses to clipboard commands, cuts pasted text down to one line and exchanges
 * clipboard text with the current session's front end, keeping no state itself.
 */
#include "platform/controls/EditClipboard.h"

#include "platform/api/Keys.h"
#include "platform/wm/Session.h"

namespace plat::controls {

std::optional<ClipboardCommand> ClipboardCommandFor(int keyCode, bool ctrl, bool shift) {
    if (ctrl && !shift && keyCode == key::Insert) return ClipboardCommand::Copy;
    if (shift && !ctrl && keyCode == key::Insert) return ClipboardCommand::Paste;
    if (shift && !ctrl && keyCode == key::Delete) return ClipboardCommand::Cut;
    if (!ctrl) return std::nullopt;
    // Shift is not tested for the letters, so Ctrl+Shift+C copies too, while Ctrl+Shift+Insert
    // gives no command.
    switch (keyCode) {
    case 'C':
        return ClipboardCommand::Copy;
    case 'X':
        return ClipboardCommand::Cut;
    case 'V':
        return ClipboardCommand::Paste;
    }
    return std::nullopt;
}

std::string SingleLinePaste(std::string_view text) {
    std::string line;
    for (char c : text.substr(0, text.find_first_of("\r\n"))) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the 0x20 test
        // without this cast.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) line += c;
    }
    return line;
}

std::string ClipboardText() {
    return wm::Session::current().frontend().clipboardText();
}

void SetClipboardText(std::string_view cp1252) {
    wm::Session::current().frontend().setClipboardText(cp1252);
}

} // namespace plat::controls

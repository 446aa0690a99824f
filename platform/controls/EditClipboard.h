// The edit field's clipboard keys and what a field takes from the clipboard.
//
// Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste, and so do their older equivalents Ctrl+Insert,
// Shift+Delete and Shift+Insert. The clipboard is the front end's: the host's in a real window, one of
// the platform's own when headless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat::controls {

enum class ClipboardCommand {
    Copy,
    Cut,
    Paste
};

// The command a key pressed with these modifiers gives, if any.
std::optional<ClipboardCommand> ClipboardCommandFor(int keyCode, bool ctrl, bool shift);

// What a single-line field takes of a pasted text: the text up to its first line break (CR or LF), since
// a field of one line cannot hold the lines after it and gluing them together would make up a text nobody
// copied; other control characters (tabs) are left out, as typing cannot enter them either.
std::string SingleLinePaste(std::string_view text);

std::string ClipboardText();
void SetClipboardText(std::string_view cp1252);

} // namespace plat::controls

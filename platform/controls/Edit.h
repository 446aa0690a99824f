// The "Edit" window class: a single-line entry field.
//
// The field's border is its window border (style::Border); inside it the text keeps a margin of 2 px on
// either side, so a field as wide as n cells of the fixed-pitch font plus 6 px holds n characters. The
// caret is a 1-px line shown while the field has the focus, the selection shows in the highlight colours.
// Without editstyle::AutoHScroll, what is typed must fit the field's width; with it the text scrolls to
// keep the caret in view. A character limit (editmsg::LimitText) refuses longer texts; refused typing
// beeps. editstyle::Password shows one '*' per character while the window text stays the real one, and
// never lets it out through the clipboard. editstyle::ReadOnly refuses the user's changes (typing, erasing,
// cut, paste) but not the program's. The clipboard keys (EditClipboard.h) copy, cut and paste; a paste
// obeys the limit and the width as typing does, and one that does not fit whole is refused with a beep. After
// a change made by typing, a cut or paste, or editmsg::ReplaceSel the parent gets notify::EditChange.
#pragma once

#include "platform/api/Window.h"

namespace plat::controls {

WindowClass EditClass();

} // namespace plat::controls

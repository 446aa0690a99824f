// Typed calls on a list box control of a dialog (or of any window): the list messages without their
// casts. Lines count from 0. A control that is missing or is not a list box holds no lines: calls on it
// change nothing and answer as for a bad index.
#pragma once

#include "platform/api/Window.h"

#include <string>
#include <string_view>

namespace plat {

// Adds a line (in order in a liststyle::Sort box, else at the end); the new line's index, or -1.
int ListAddString(Wnd dialog, int id, std::string_view text);
// Inserts a line before `index` (-1 or the count: at the end), unsorted; the new line's index, or -1.
int ListInsertString(Wnd dialog, int id, int index, std::string_view text);
void ListDeleteString(Wnd dialog, int id, int index); // a bad index changes nothing
void ListResetContent(Wnd dialog, int id);
int ListGetCount(Wnd dialog, int id);
int ListGetCurSel(Wnd dialog, int id);                  // -1 when no line is selected
void ListSetCurSel(Wnd dialog, int id, int index);      // -1, or a bad index, selects none
std::string ListGetText(Wnd dialog, int id, int index); // empty for a bad index

} // namespace plat

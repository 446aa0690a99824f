// The three message boxes every message goes through, each owned by the current window, and the
// blank-field check of entry fields. Code 0 shows the prepared caption and text (PrepareMessage).
#pragma once

namespace tjr {

// The error box (stop icon, OK) with a numbered error text and the caption "Error".
void ShowError(int code);
// The question box (question icon, OK and Cancel, Cancel the default) for code 0 or 11 ("Print");
// true only when the user chose OK.
bool AskOkCancel(int code);
// The information box (information icon, OK) for code 0.
void ShowInfo(int code);
// True, after showing error 15, when the field's text is empty or only spaces; false and silent
// otherwise.
bool IsBlankField(const char* text);

} // namespace tjr

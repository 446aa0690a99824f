/*
 * Holds a text and two positions that stay within 0..size, so no replacement starts past the end.
 * Typing and erasing share replaceSelection, which collapses the selection.
 */
#include "platform/controls/EditText.h"

#include <algorithm>

namespace plat::controls {

void EditText::setText(std::string_view text) {
    text_ = text;
    anchor_ = caret_ = 0;
}

void EditText::select(std::size_t anchor, std::size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
}

void EditText::moveCaret(std::size_t to, bool extend) {
    caret_ = std::min(to, text_.size());
    if (!extend) anchor_ = caret_;
}

std::string EditText::withSelectionReplaced(std::string_view insert) const {
    std::string result = text_;
    result.replace(selectionStart(), selectionEnd() - selectionStart(), insert);
    return result;
}

void EditText::replaceSelection(std::string_view insert) {
    // With 1..3 of "abcd" selected, inserting "X" gives "aXd" and both positions become 2.
    std::size_t start = selectionStart();
    text_ = withSelectionReplaced(insert);
    anchor_ = caret_ = start + insert.size();
}

bool EditText::eraseBackward() {
    if (!hasSelection()) {
        if (caret_ == 0) return false;
        // Selects the character before the caret for replaceSelection to remove: from caret 3 in
        // "abcd", 'c' goes and the caret lands on 2.
        anchor_ = caret_ - 1;
    }
    replaceSelection({});
    return true;
}

bool EditText::eraseForward() {
    if (!hasSelection()) {
        if (caret_ == text_.size()) return false;
        anchor_ = caret_ + 1;
    }
    replaceSelection({});
    return true;
}

} // namespace plat::controls

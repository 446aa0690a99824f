// The edit field's one level of undo, as the classic field has it: the field keeps the text as it was
// before its last change, and undoing swaps the two, so that a second undo redoes the change.
//
// A change is a run of typing (characters, and Backspace or Delete of single characters) for as long as
// the caret is not moved in between, a paste, a cut, a delete of a selection or a replacement by the
// program. A new text set by the program leaves nothing to undo.
#pragma once

#include "platform/controls/EditText.h"

#include <optional>

namespace plat::controls {

enum class ChangeKind {
    Typing, // continues the run of typing before it
    Whole   // a change of its own
};

class EditUndo {
public:
    // Called just before the text changes.
    void beforeChange(const EditText& now, ChangeKind kind);
    // The caret or the selection moved: the next typing starts a change of its own.
    void caretMoved() { typing_ = false; }
    // Puts back the text as it was before the last change and keeps the present one for the next undo;
    // false when there is nothing to undo.
    bool undo(EditText& text);
    void clear();

private:
    std::optional<EditText> before_;
    bool typing_ = false; // the last change was typing, and the caret stayed where it left it
};

} // namespace plat::controls

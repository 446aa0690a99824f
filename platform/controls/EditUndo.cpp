/*
 * Keeps one EditText snapshot, caret and selection included, taken ahead of a change and exchanged
 * on undo.
 */
#include "platform/controls/EditUndo.h"

#include <utility>

namespace plat::controls {

void EditUndo::beforeChange(const EditText& now, ChangeKind kind) {
    bool continuesTyping = kind == ChangeKind::Typing && typing_ && before_;
    if (!continuesTyping) before_ = now;
    typing_ = kind == ChangeKind::Typing;
}

bool EditUndo::undo(EditText& text) {
    if (!before_) return false;
    std::swap(*before_, text);
    // Otherwise typing after an undo would skip its snapshot and leave the undone text in before_.
    typing_ = false;
    return true;
}

void EditUndo::clear() {
    before_.reset();
    typing_ = false;
}

} // namespace plat::controls

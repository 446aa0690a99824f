#include "platform/controls/EditUndo.h"

#include <utility>

namespace plat::controls {

void EditUndo::beforeChange(const EditText& now, EditChange kind) {
    bool continuesTyping = kind == EditChange::Typing && typing_ && before_;
    if (!continuesTyping) before_ = now;
    typing_ = kind == EditChange::Typing;
}

bool EditUndo::undo(EditText& text) {
    if (!before_) return false;
    std::swap(*before_, text);
    typing_ = false;
    return true;
}

void EditUndo::clear() {
    before_.reset();
    typing_ = false;
}

} // namespace plat::controls

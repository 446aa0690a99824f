/*
 * Reports a control's event to its parent in a Command message, waiting until it is handled;
 * without a parent, nothing is sent.
 */
#include "platform/controls/ControlState.h"

namespace plat::controls {

void NotifyParent(Wnd control, int code) {
    Wnd parent = GetParent(control);
    if (!parent) return;
    auto id = static_cast<unsigned>(GetControlId(control));
    SendMessage(parent, msg::Command, MakeWords(id, static_cast<unsigned>(code)),
                static_cast<std::intptr_t>(control.value));
}

} // namespace plat::controls

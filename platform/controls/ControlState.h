// What every standard control shares: its per-window state, kept in the window class's own slot (never
// in the program's data slot, SetWindowData), and the Command notifications it sends to its parent.
//
// A control allocates its state on msg::Create and frees it on msg::Destroy; messages that arrive before
// Create or after Destroy find no state.
#pragma once

#include "platform/api/Window.h"
#include "platform/wm/ClassState.h"

namespace plat::controls {

template <class State> State& AttachState(Wnd w) {
    return wm::AttachClassState<State>(w);
}

template <class State> State* FindState(Wnd w) {
    return wm::FindClassState<State>(w);
}

template <class State> void ReleaseState(Wnd w) {
    wm::ReleaseClassState(w);
}

// Sends msg::Command with the control's id and the notification code to its parent.
void NotifyParent(Wnd control, int code);

} // namespace plat::controls

// What every standard control shares: its per-window state kept behind the window's data slot, and the
// Command notifications it sends to its parent.
//
// A control allocates its state on msg::Create and frees it on msg::Destroy; in between, the window's
// data slot holds the pointer. Messages that arrive before Create or after Destroy find no state.
#pragma once

#include "platform/api/Window.h"

#include <memory>

namespace plat::controls {

template <class State> State& AttachState(Wnd w) {
    auto state = std::make_unique<State>();
    State& ref = *state;
    SetWindowData(w, reinterpret_cast<std::intptr_t>(state.release()));
    return ref;
}

template <class State> State* FindState(Wnd w) {
    return reinterpret_cast<State*>(GetWindowData(w));
}

template <class State> void ReleaseState(Wnd w) {
    std::unique_ptr<State> state(FindState<State>(w));
    SetWindowData(w, 0);
}

// Sends msg::Command with the control's id and the notification code to its parent.
void NotifyParent(Wnd control, int code);

} // namespace plat::controls

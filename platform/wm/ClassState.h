// What a window class keeps for each of its windows (a control's lines, a viewer's page), in a slot of its
// own. The data slot of SetWindowData stays the program's whatever the window's class, so a program that
// tags a button or a list box with its own value leaves the control working.
//
// The state belongs to the window: it goes with the window at the latest, and may go sooner (a control
// lets it go on msg::Destroy, so that later messages find none).
#pragma once

#include "platform/api/Window.h"

#include <memory>

namespace plat::wm {

struct ClassState {
    virtual ~ClassState() = default;
};

// Replaces the window's class state (null: frees it); a handle that names no window is ignored.
void SetClassState(Wnd w, std::unique_ptr<ClassState> state);
ClassState* GetClassState(Wnd w);

template <class State> struct ClassStateOf final : ClassState { State value{}; };

template <class State> State& AttachClassState(Wnd w) {
    auto held = std::make_unique<ClassStateOf<State>>();
    State& value = held->value;
    SetClassState(w, std::move(held));
    return value;
}

// The window's state when it is of this type; null otherwise, and before it is attached or after it goes.
template <class State> State* FindClassState(Wnd w) {
    auto* held = dynamic_cast<ClassStateOf<State>*>(GetClassState(w));
    return held ? &held->value : nullptr;
}

inline void ReleaseClassState(Wnd w) {
    SetClassState(w, nullptr);
}

} // namespace plat::wm

/*
 * Hangs class state on the window object, which owns it; handles are looked up at each call, so
 * stale ones find none.
 */
#include "platform/wm/ClassState.h"

#include "platform/wm/Session.h"

namespace plat::wm {

void SetClassState(Wnd w, std::unique_ptr<ClassState> state) {
    if (WindowObject* o = Session::current().find(w)) o->classState = std::move(state);
}

ClassState* GetClassState(Wnd w) {
    WindowObject* o = Session::current().find(w);
    return o ? o->classState.get() : nullptr;
}

} // namespace plat::wm

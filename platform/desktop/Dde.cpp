/*
 * Sends a message to the top-level windows in turn, rechecking each one because an earlier
 * receiver may have destroyed it.
 */
#include "platform/api/Dde.h"

#include "platform/api/Window.h"

namespace plat {

void BroadcastMessage(MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    for (Wnd w : GetTopLevelWindows()) {
        if (IsWindow(w)) SendMessage(w, id, p1, p2);
    }
}

} // namespace plat

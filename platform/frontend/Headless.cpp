/*
 * Runs an idle turn by advancing the virtual clock and calling the driver, and passes the
 * program's clipboard texts to the watcher once they are stored.
 */
#include "platform/frontend/Headless.h"

#include <cstdio>
#include <cstdlib>

namespace plat::frontend {

void HeadlessFrontend::waitForInput(InputSink& sink, std::optional<std::uint32_t>) {
    clock_ += 1000;
    // With no driver no input could ever come, so the process ends instead of hanging.
    if (!driver_) {
        std::fprintf(stderr, "platform: the program waits for input, but nothing drives it\n");
        std::exit(125);
    }
    driver_(sink);
}

void HeadlessFrontend::setClipboardText(std::string_view cp1252) {
    Frontend::setClipboardText(cp1252);
    if (clipboardWatcher_) clipboardWatcher_(cp1252);
}

} // namespace plat::frontend

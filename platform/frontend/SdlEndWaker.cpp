/*
 * One thread blocks in poll on two descriptors, the end request's and a private pipe's, so either
 * a requested end or the destructor finishes it.
 */
#include "platform/frontend/SdlEndWaker.h"

#include <SDL.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>

namespace plat::frontend {

SdlEndWaker::SdlEndWaker(int wakeDescriptor) {
    int fds[2];
    // Without a descriptor or a pipe no thread starts, and the destructor finds nothing to join.
    if (wakeDescriptor < 0 || ::pipe2(fds, O_CLOEXEC) != 0) return;
    stopRead_ = sys::Descriptor(fds[0]);
    stopWrite_ = sys::Descriptor(fds[1]);
    thread_ = std::thread([this, wakeDescriptor] { watch(wakeDescriptor); });
}

SdlEndWaker::~SdlEndWaker() {
    if (!thread_.joinable()) return;
    const char byte = 1;
    (void)!::write(stopWrite_.get(), &byte, 1);
    // The thread uses stopRead_ through this, so it has to finish before the members go.
    thread_.join();
}

void SdlEndWaker::watch(int wakeDescriptor) const {
    pollfd fds[2] = {{wakeDescriptor, POLLIN, 0}, {stopRead_.get(), POLLIN, 0}};
    int ready = 0;
    do {
        ready = ::poll(fds, 2, -1);
    } while (ready < 0 && errno == EINTR);
    // A stop byte alone pushes nothing; if both are readable, the event still goes out.
    if (ready <= 0 || !(fds[0].revents & POLLIN)) return;
    // One event is enough: the request stays, and a second signal ends the process by itself.
    SDL_Event wake = {};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

} // namespace plat::frontend

// Wakes SDL's wait for events when the session is asked to end. A signal handler may not call SDL, so a
// thread watches the request's wake descriptor and pushes an event, which SDL's wait returns with; the
// message loop then sees the request.
#pragma once

#include "platform/system/Descriptor.h"

#include <thread>

namespace plat::frontend {

class SdlEndWaker {
public:
    // Watches wakeDescriptor (readable once the end is requested); -1 watches nothing.
    explicit SdlEndWaker(int wakeDescriptor);
    ~SdlEndWaker();
    SdlEndWaker(const SdlEndWaker&) = delete;
    SdlEndWaker& operator=(const SdlEndWaker&) = delete;

private:
    void watch(int wakeDescriptor) const;

    sys::Descriptor stopRead_, stopWrite_; // the destructor's way to end the watch
    std::thread thread_;
};

} // namespace plat::frontend

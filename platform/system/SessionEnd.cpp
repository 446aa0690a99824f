#include "platform/system/SessionEnd.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace plat::sys {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kNoSignal = -1; // the request of a lost display

// Plain atomics and descriptors: all a signal handler may touch.
std::atomic<int> g_request{0}; // 0 none, else the signal (or kNoSignal)
std::atomic<int> g_wakeRead{-1};
std::atomic<int> g_wakeWrite{-1};

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

// Runs inside the handler, so errno is put back for the code it interrupted. When the non-blocking
// pipe is full the write just fails, as bytes are already waiting.
void Wake() {
    const int saved = errno;
    const int fd = g_wakeWrite.load();
    const char byte = 1;
    if (fd >= 0) (void)!::write(fd, &byte, 1);
    errno = saved;
}

void OnEndSignal(int signal) {
    int none = 0;
    // Only the first request finds 0 here; a signal after it exits, SIGTERM (15) with code 143.
    if (!g_request.compare_exchange_strong(none, signal)) _exit(128 + signal);
    Wake();
}

} // namespace

void CatchEndSignals() {
    if (g_wakeRead.load() >= 0) return;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        g_wakeRead = fds[0];
        g_wakeWrite = fds[1];
    }
    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    action.sa_flags = SA_RESTART; // the program's own system calls go on; the message loop looks
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

bool EndRequested() {
    return g_request.load() != 0;
}

void RequestEnd() {
    int none = 0;
    g_request.compare_exchange_strong(none, kNoSignal);
}

int EndWakeDescriptor() {
    return g_wakeRead.load();
}

void ForgetEndRequest() {
    g_request = 0;
    char buffer[16];
    const int fd = g_wakeRead.load();
    // Stale bytes would wake the next wait at once. An empty non-blocking pipe makes read fail,
    // which ends the loop.
    while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) {
    }
}

} // namespace plat::sys

/*
 * Asks for one line on the controlling terminal while its echo is off. It opens /dev/tty, so
 * redirected standard streams don't matter. The terminal object lives as long as the call, and its
 * destructor restores the saved mode on each way out.
 */
#include "platform/api/Terminal.h"

#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace plat {

namespace {

// The controlling terminal, open for reading and writing, closed with its echo as it was.
class TerminalWithoutEcho {
public:
    TerminalWithoutEcho() : fd_(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        if (fd_ < 0 || ::tcgetattr(fd_, &saved_) != 0) return;
        termios quiet = saved_;
        // ECHONL would show the newline even with ECHO off.
        quiet.c_lflag &= tcflag_t(~(ECHO | ECHONL));
        // Line mode lets the terminal handle erasing, so readLine gets finished lines.
        quiet.c_lflag |= ICANON;
        // TCSAFLUSH also drops input typed before the echo went off.
        echoOff_ = ::tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
    }
    ~TerminalWithoutEcho() {
        if (echoOff_) ::tcsetattr(fd_, TCSAFLUSH, &saved_);
        if (fd_ >= 0) ::close(fd_);
    }
    TerminalWithoutEcho(const TerminalWithoutEcho&) = delete;
    TerminalWithoutEcho& operator=(const TerminalWithoutEcho&) = delete;

    bool usable() const { return echoOff_; }
    void write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t n = ::write(fd_, text.data(), text.size());
            if (n <= 0) return;
            text.remove_prefix(std::size_t(n));
        }
    }
    std::optional<std::string> readLine() const {
        std::string line;
        char c = 0;
        for (;;) {
            const ssize_t n = ::read(fd_, &c, 1);
            if (n < 0) return std::nullopt;
            // End of input returns what was read so far, perhaps nothing; only a read error gives
            // nullopt.
            if (n == 0 || c == '\n') return line;
            line.push_back(c);
        }
    }

private:
    int fd_;
    termios saved_{};
    bool echoOff_ = false;
};

} // namespace

std::optional<std::string> ReadSecretFromTerminal(std::string_view prompt) {
    const TerminalWithoutEcho terminal;
    if (!terminal.usable()) return std::nullopt;
    terminal.write(prompt);
    std::optional<std::string> line = terminal.readLine();
    // The user's Enter was not echoed, so the cursor is moved on here.
    terminal.write("\n");
    return line;
}

} // namespace plat

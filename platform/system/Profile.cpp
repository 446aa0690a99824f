#include "platform/system/Profile.h"

#include "platform/system/TemporaryFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::sys {

namespace {

// write may take only part of the text or be interrupted by a signal, so the loop drops what was
// taken and tries again until nothing is left. A count of 0 is a failure, since retrying it could
// go on forever.
bool WriteWhole(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        text.remove_prefix(std::size_t(count));
    }
    return true;
}

// Reads the whole file into `text`; false when it holds more than `limit` bytes or a read fails.
bool ReadAtMost(int fd, std::size_t limit, std::string& text) {
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        text.append(chunk, std::size_t(count));
        if (text.size() > limit) return false;
    }
}

// A profile that reads as empty says why on standard error, once for each path rather than at every
// lookup.
void TellOnce(const std::string& path, const char* refusal) {
    static std::set<std::string> told;
    if (!told.insert(path).second) return;
    std::fprintf(stderr, "platform: the profile %s %s; it reads as empty\n", path.c_str(), refusal);
}

} // namespace

std::string ProfilePath(const std::string& home) {
    return home + "/WIN.INI";
}

std::string DefaultDriveC(const std::string& home) {
    return home + "/drive-c";
}

std::string DefaultProfileText(const std::string& home) {
    return "[windows]\ndevice=Tallyjar PDF,PDF,TALLYJAR.PDF\n\n[drives]\nC=" + DefaultDriveC(home) + "\n";
}

std::string ReadProfileText(const std::string& path) {
    // Opened without waiting (a FIFO would wait for a writer) and read only when it is a regular file
    // of a sensible size: a device such as /dev/zero would be read without end.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat status {};
    std::string text;
    const char* refusal = nullptr;
    if (::fstat(fd, &status) != 0) {
        refusal = "cannot be examined";
    } else if (!S_ISREG(status.st_mode)) {
        refusal = "is not a regular file";
    } else if (!ReadAtMost(fd, kMaxProfileBytes, text)) {
        refusal = text.size() > kMaxProfileBytes ? "is larger than 64 KB" : "cannot be read";
    }
    ::close(fd);
    if (!refusal) return text;
    TellOnce(path, refusal);
    return {};
}

// Two programs may start at once: the text goes to a private file, made under a name of its own and
// never through a name already there, that is then linked to the profile's name, which fails
// harmlessly when the other program was first.
bool WriteDefaultProfile(const std::string& home) {
    const std::string path = ProfilePath(home);
    std::error_code error;
    std::filesystem::create_directories(home, error);
    if (std::filesystem::exists(path, error)) return true;
    Temporary staging = CreateTemporary(home, 0644);
    if (staging.path.empty()) return false;
    const int fd = staging.descriptor.get();
    const bool written = WriteWhole(fd, DefaultProfileText(home)) && ::fsync(fd) == 0;
    const bool closed = staging.descriptor.close();
    const bool linked =
        written && closed && (::link(staging.path.c_str(), path.c_str()) == 0 || errno == EEXIST);
    ::unlink(staging.path.c_str());
    return linked;
}

} // namespace plat::sys

#include "platform/system/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace plat::sys {

namespace {

// Keeps the name to letters, digits, '-' and '_' so that it cannot leave the folder.
std::string LockFileName(std::string_view programName) {
    std::string name;
    for (char c : programName) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    return (name.empty() ? std::string("program") : name) + ".lock";
}

bool IsRegularFile(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// The reason of a failed call in a few words: the system's text with a lower-case first letter.
std::string Reason(int error) {
    std::string text = std::strerror(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = char(text[0] - 'A' + 'a');
    return text;
}

// The last part of a path, which is enough to tell the user which lock it was.
std::string ShortName(const std::string& path) {
    const std::filesystem::path p(path);
    const std::string last = p.filename().string();
    return last.empty() ? p.parent_path().filename().string() : last;
}

} // namespace

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), anotherRuns_(other.anotherRuns_),
      failure_(std::move(other.failure_)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        anotherRuns_ = other.anotherRuns_;
        failure_ = std::move(other.failure_);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

InstanceLock InstanceLock::Take(const std::string& path, int descriptor, int openError) {
    InstanceLock lock;
    if (descriptor < 0) {
        lock.failure_ = ShortName(path) + ": " + Reason(openError);
        return lock;
    }
    int result;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        lock.descriptor_ = descriptor;
        return lock;
    }
    if (errno == EWOULDBLOCK) {
        lock.anotherRuns_ = true;
    } else {
        lock.failure_ = ShortName(path) + ": " + Reason(errno);
    }
    ::close(descriptor);
    return lock;
}

InstanceLock InstanceLock::Claim(const std::string& folder, std::string_view programName) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/" + LockFileName(programName);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A lock file that another user made, or in a folder that cannot be written, still locks when it
    // can be read.
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const int openError = errno;
    if (fd >= 0 && !IsRegularFile(fd)) {
        ::close(fd);
        return Take(path, -1, EISDIR);
    }
    return Take(path, fd, openError);
}

InstanceLock InstanceLock::ClaimFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return Take(folder, fd, errno);
}

} // namespace plat::sys

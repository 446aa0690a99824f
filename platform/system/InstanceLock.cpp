#include "platform/system/InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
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

} // namespace

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), anotherRuns_(other.anotherRuns_) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        anotherRuns_ = other.anotherRuns_;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

InstanceLock InstanceLock::Claim(const std::string& folder, std::string_view programName) {
    InstanceLock lock;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/" + LockFileName(programName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return lock;
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        lock.descriptor_ = fd;
        return lock;
    }
    lock.anotherRuns_ = errno == EWOULDBLOCK;
    ::close(fd);
    return lock;
}

} // namespace plat::sys

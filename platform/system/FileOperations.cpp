// Whole-file operations of platform/api/Files.h: atomic replacement, removal and copy.
#include "platform/api/Files.h"

#include "platform/system/FileCalls.h"
#include "platform/system/HostErrors.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace plat {

namespace {

using sys::FileErrorOf;
using sys::InjectedFailure;

// A host descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the result.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

FileError WriteFailure(int error) {
    return sys::IsDiskFull(error) ? FileError::DiskFull : FileErrorOf(error, true);
}

// Copies every byte from one descriptor to the other; an injected error fails the first write.
FileError CopyBytes(int from, int to, int injected) {
    std::array<std::byte, 65536> chunk;
    while (true) {
        const ssize_t count = ::read(from, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return FileErrorOf(errno, false);
        if (count == 0) return injected != 0 ? WriteFailure(injected) : FileError::None;
        for (ssize_t done = 0; done < count;) {
            if (injected != 0) return WriteFailure(injected);
            const ssize_t written = ::write(to, chunk.data() + done, std::size_t(count - done));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return written == 0 ? FileError::DiskFull : WriteFailure(errno);
            done += written;
        }
    }
}

// The copy is made under a hidden name beside the target and renamed over it when complete, so that
// a failed copy leaves the target as it was.
FileError CopyHostFile(const std::string& from, const std::string& to, int injected) {
    Descriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) return sys::OpenError(errno, from, false);
    if (SameFile(from, to)) return FileError::AccessDenied;
    const std::string folder = sys::FolderOf(to);
    const std::string staging =
        (folder.empty() ? std::string() : folder + "/") + ".tjr-copy-" + std::to_string(::getpid());
    Descriptor target(::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (target.get() < 0) return sys::OpenError(errno, staging, true);
    FileError error = CopyBytes(source.get(), target.get(), injected);
    if (error == FileError::None && ::fsync(target.get()) != 0) error = WriteFailure(errno);
    if (!target.close() && error == FileError::None) error = WriteFailure(errno);
    if (error == FileError::None && ::rename(staging.c_str(), to.c_str()) != 0)
        error = FileErrorOf(errno, true);
    if (error != FileError::None) {
        ::unlink(staging.c_str());
        return error;
    }
    sys::FlushFolder(folder);
    return FileError::None;
}

} // namespace

FileError ReplaceFileAtomically(std::string_view replacement, std::string_view target) {
    const sys::HostPath from = sys::ResolveName(replacement);
    const sys::HostPath to = sys::ResolveName(target);
    if (from.error != FileError::None) return from.error;
    if (to.error != FileError::None) return to.error;
    int error = 0;
    if (InjectedFailure("replace", &error)) return FileErrorOf(error, true);
    if (::rename(from.path.c_str(), to.path.c_str()) != 0) {
        error = errno;
        return error == ENOENT ? sys::MissingNameError(from.path) : FileErrorOf(error, true);
    }
    // The new file is in place whatever happens now; a failed flush cannot be undone.
    sys::FlushFolder(sys::FolderOf(to.path));
    return FileError::None;
}

FileError RemoveFile(std::string_view name) {
    const sys::HostPath host = sys::ResolveName(name);
    if (host.error != FileError::None) return host.error;
    int error = 0;
    if (InjectedFailure("delete", &error)) return sys::OpenError(error, host.path, false);
    if (::unlink(host.path.c_str()) != 0) return sys::OpenError(errno, host.path, false);
    return FileError::None;
}

FileError CopyWholeFile(std::string_view from, std::string_view to) {
    const sys::HostPath source = sys::ResolveName(from);
    const sys::HostPath target = sys::ResolveName(to);
    if (source.error != FileError::None) return source.error;
    if (target.error != FileError::None) return target.error;
    int error = 0;
    InjectedFailure("copy", &error);
    return CopyHostFile(source.path, target.path, error);
}

} // namespace plat

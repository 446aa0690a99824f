// The file calls of platform/api/Files.h on the host's files. Every call first asks the fault plan
// whether this use is to fail, so that tests can reach each failure without permissions or full disks.
#include "platform/api/Files.h"

#include "platform/system/FileCalls.h"
#include "platform/system/HostErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace plat {

namespace {

using sys::FileErrorOf;
using sys::InjectedFailure;
using sys::OpenError;

// Asks the open descriptor, not the path, so the answer concerns the very file that was opened
// even if the name has since been replaced.
bool IsFolder(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

FileOpening Refused(FileError error) {
    return FileOpening{File(), error};
}

// Opens a resolved name for reading; a folder is refused.
FileOpening OpenHostForReading(const sys::HostPath& host) {
    // A name that did not resolve returns before the fault check, so it does not use up a counted
    // "open".
    if (host.error != FileError::None) return Refused(host.error);
    int error = 0;
    if (InjectedFailure("open", &error)) return Refused(OpenError(error, host.path, false));
    const int fd = ::open(host.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Refused(OpenError(errno, host.path, false));
    // The host lets a folder be opened read-only, so it has to be refused after the open, and its
    // descriptor closed here because no File owns it yet.
    if (IsFolder(fd)) {
        ::close(fd);
        return Refused(FileError::AccessDenied);
    }
    return FileOpening{sys::FileAccess::Adopt(fd, sys::FolderOf(host.path), false), FileError::None};
}

} // namespace

File::File(int descriptor, std::string hostFolder, bool writing)
    : descriptor_(descriptor), hostFolder_(std::move(hostFolder)), writing_(writing) {}

// The source is left with -1, so just one of the two objects closes the descriptor.
File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), hostFolder_(std::move(other.hostFolder_)),
      writing_(other.writing_) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far must be closed before it is overwritten, or it would leak.
        if (isOpen()) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        hostFolder_ = std::move(other.hostFolder_);
        writing_ = other.writing_;
    }
    return *this;
}

File::~File() {
    if (isOpen()) ::close(descriptor_);
}

FileTransfer File::read(std::span<std::byte> buffer) {
    if (!isOpen()) return {0, FileError::InvalidHandle};
    if (writing_) return {0, FileError::AccessDenied};
    int error = 0;
    if (InjectedFailure("read", &error)) return {0, FileErrorOf(error, false)};
    std::size_t done = 0;
    // The host may return fewer bytes than asked, so reading goes on until the buffer is full or
    // the file ends. A short count without an error therefore means the end of the file; with an
    // error, the count tells how many bytes arrived before it.
    while (done < buffer.size()) {
        const ssize_t count = ::read(descriptor_, buffer.data() + done, buffer.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {done, FileErrorOf(errno, false)};
        if (count == 0) break;
        done += std::size_t(count);
    }
    return {done, FileError::None};
}

FileTransfer File::write(std::span<const std::byte> data) {
    if (!isOpen()) return {0, FileError::InvalidHandle};
    if (!writing_) return {0, FileError::AccessDenied};
    int error = 0;
    if (InjectedFailure("write", &error))
        return {0, sys::IsDiskFull(error) ? FileError::None : FileErrorOf(error, true)};
    // An empty write sets the file's length to the current position: at position 10 the file
    // becomes 10 bytes long. The lseek by 0 just reads the position.
    if (data.empty()) {
        const off_t here = ::lseek(descriptor_, 0, SEEK_CUR);
        if (here < 0 || ::ftruncate(descriptor_, here) != 0) return {0, FileErrorOf(errno, true)};
        return {0, FileError::None};
    }
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t count = ::write(descriptor_, data.data() + done, data.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count == 0 || (count < 0 && sys::IsDiskFull(errno))) break; // a short write: the disk is full
        if (count < 0) return {done, FileErrorOf(errno, true)};
        done += std::size_t(count);
    }
    return {done, FileError::None};
}

// Makes the same cut as an empty write, but counts as a use of "truncate" instead of "write".
FileError File::truncate() {
    if (!isOpen()) return FileError::InvalidHandle;
    if (!writing_) return FileError::AccessDenied;
    int error = 0;
    if (InjectedFailure("truncate", &error)) return FileErrorOf(error, true);
    const off_t here = ::lseek(descriptor_, 0, SEEK_CUR);
    if (here < 0 || ::ftruncate(descriptor_, here) != 0) return FileErrorOf(errno, true);
    return FileError::None;
}

FileError File::flush() {
    if (!isOpen()) return FileError::InvalidHandle;
    int error = 0;
    if (InjectedFailure("flush", &error)) return FileErrorOf(error, true);
    if (::fsync(descriptor_) != 0) return FileErrorOf(errno, true);
    // fsync on the file covers its contents, not its entry in the folder, so a new file needs both
    // to survive a crash.
    if (!sys::FlushFolder(hostFolder_)) return FileErrorOf(errno, true);
    return FileError::None;
}

FileError File::close() {
    if (!isOpen()) return FileError::InvalidHandle;
    // The descriptor is given up before the outcome is known. Even after a failed close the File
    // counts as closed, so the destructor does not close the number again and a second close()
    // gives InvalidHandle.
    const int descriptor = std::exchange(descriptor_, -1);
    int error = 0;
    // An injected failure still closes the real descriptor, so that tests do not leak one.
    if (InjectedFailure("close", &error)) {
        ::close(descriptor);
        return FileErrorOf(error, writing_);
    }
    return ::close(descriptor) == 0 ? FileError::None : FileErrorOf(errno, writing_);
}

FileOpening OpenForReading(std::string_view name) {
    return OpenHostForReading(sys::ResolveName(name));
}

FileOpening OpenDataFileForReading(std::string_view name) {
    return OpenHostForReading(sys::ResolveName(name, sys::Reach::DataFile));
}

FileOpening CreateForWriting(std::string_view name) {
    const sys::HostPath host = sys::ResolveName(name);
    if (host.error != FileError::None) return Refused(host.error);
    int error = 0;
    // Asked before the open, because O_TRUNC empties an existing file at once; an injected failure
    // leaves its contents alone.
    if (InjectedFailure("create", &error)) return Refused(OpenError(error, host.path, true));
    const int fd = ::open(host.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Refused(OpenError(errno, host.path, true));
    return FileOpening{sys::FileAccess::Adopt(fd, sys::FolderOf(host.path), true), FileError::None};
}

} // namespace plat

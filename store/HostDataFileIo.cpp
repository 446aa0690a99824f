/*
 * Reads a whole file into a caller's buffer and replaces a file's contents with new data,
 * returning 0 or a fileerror code. Both operations turn bare names into paths under folder_ and
 * reach the system through the small virtual wrappers near the end, whose errno decides the code a
 * failed open gets. A replacement relies on the order of its steps: each one leaves a complete old
 * or new file under the real name. Descriptors are opened and closed within one call, so none is
 * kept between calls.
 */
#include "store/HostDataFileIo.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tjr {

namespace {

// A sibling of `name` with another extension: KIDSDATA.TJR -> KIDSDATA.NEW.
std::string WithExtension(std::string_view name, std::string_view extension) {
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    // A dot counts only after the last slash, so one in a folder name is not taken for an
    // extension: in a.b/DATA the dot is at 1 and the slash at 3, and the new extension is added to
    // the whole name.
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(hasExtension ? name.substr(0, dot) : name) + std::string(extension);
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    // An empty path stands for the current folder, as in PathOf; stat on an empty string would
    // fail.
    return ::stat(path.empty() ? "." : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

constexpr int kReadFlags = O_RDONLY | O_CLOEXEC;
// O_TRUNC empties a file already there under the same name, so no old bytes remain beyond the new
// data.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;

} // namespace

HostDataFileIo::HostDataFileIo(std::string folder) : folder_(std::move(folder)) {}

std::string HostDataFileIo::PathOf(std::string_view name) const {
    return folder_.empty() ? std::string(name) : folder_ + "/" + std::string(name);
}

// Classifies a failed open as DOS did: file or path not found, out of handles, or another fault.
int HostDataFileIo::OpenFailure(int error, bool writing) const {
    switch (error) {
    // On a read, ENOENT does not tell a missing file from a missing folder, so the folder is
    // looked up to choose the code.
    case ENOENT:
        // Creating fails with ENOENT only when the folder is missing.
        return writing || !IsFolder(folder_) ? fileerror::kPathNotFound : fileerror::kFileNotFound;
    case ENOTDIR:
        return fileerror::kPathNotFound;
    case EMFILE:
    case ENFILE:
        return fileerror::kTooManyOpenFiles;
    default:
        return writing ? fileerror::kWriteFault : fileerror::kReadFault;
    }
}

int HostDataFileIo::ReadWholeFile(std::string_view name, std::span<std::byte> buffer) {
    const int fd = Open(PathOf(name), kReadFlags);
    if (fd < 0) return OpenFailure(errno, false);
    std::size_t done = 0;
    while (done < buffer.size()) {
        // A read may return fewer bytes than asked for, so the loop goes on from done until the
        // buffer is full or the file ends.
        const ssize_t count = Read(fd, buffer.data() + done, buffer.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            Close(fd);
            return fileerror::kReadFault;
        }
        // A file shorter than the buffer is not an error: the remaining bytes keep what they held
        // and the result is still 0.
        if (count == 0) break;
        done += static_cast<std::size_t>(count);
    }
    return Close(fd) == 0 ? 0 : fileerror::kReadFault;
}

int HostDataFileIo::ReplaceFile(std::string_view name, std::span<const std::byte> data,
                                std::string_view backupName) {
    const std::string target = PathOf(name);
    const std::string fresh = PathOf(WithExtension(name, ".NEW"));
    const std::string staging = PathOf(WithExtension(name, ".OLD"));
    if (const int code = WriteNewFile(fresh, data)) return code;
    // Must come before the rename, which takes the real name away from the old file; afterwards
    // the staged name would get the new data.
    const bool staged = StageBackup(target, staging);
    if (Rename(fresh, target) != 0) {
        Unlink(fresh);
        // The old file still has its own name here, so its second name can go.
        if (staged) Unlink(staging);
        return fileerror::kWriteFault;
    }
    if (staged) {
        Rename(staging, PathOf(backupName));
        Unlink(staging); // still there when the rename failed, or when both names were links to one file
    }
    SyncFolder();
    return 0;
}

int HostDataFileIo::WriteNewFile(const std::string& path, std::span<const std::byte> data) {
    const int fd = Open(path, kCreateFlags);
    if (fd < 0) return OpenFailure(errno, true);
    int code = WriteAll(fd, data);
    // Flushed before the caller renames it; otherwise a crash could leave the real name on a file
    // whose data never reached the disk.
    if (code == 0 && Sync(fd) != 0) code = fileerror::kWriteFault;
    // Close runs whatever happened before, so the descriptor is released, but its failure does not
    // replace an earlier code.
    if (Close(fd) != 0 && code == 0) code = fileerror::kWriteFault;
    if (code != 0) Unlink(path);
    return code;
}

int HostDataFileIo::WriteAll(int fd, std::span<const std::byte> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t count = Write(fd, data.data() + done, data.size() - done);
        if (count < 0 && errno == EINTR) continue;
        // Any failure other than an interruption is reported as a full disk. Zero is included
        // because retrying it could loop forever.
        if (count <= 0) return fileerror::kDiskFull;
        done += static_cast<std::size_t>(count);
    }
    return 0;
}

// Makes `staging` a second name (or else a copy) of the current file; false when there is no
// current file or neither could be made.
bool HostDataFileIo::StageBackup(const std::string& target, const std::string& staging) {
    // The name has to be free, since link fails when its new name already exists.
    Unlink(staging); // left over from a save that was interrupted
    if (Link(target, staging) == 0) return true;
    // ENOENT means there is no current file to back up, as on a first save. Other failures, such
    // as a file system without hard links, go on to the copy.
    if (errno == ENOENT) return false;
    return CopyFile(target, staging);
}

bool HostDataFileIo::CopyFile(const std::string& from, const std::string& to) {
    const int source = Open(from, kReadFlags);
    if (source < 0) return false;
    const int copy = Open(to, kCreateFlags);
    if (copy < 0) {
        Close(source);
        return false;
    }
    std::array<std::byte, 8192> chunk;
    bool ok = true;
    for (;;) {
        const ssize_t count = Read(source, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // Zero is the normal end of the source; a negative count is a failed read, and the
            // partial copy is removed below.
            ok = count == 0;
            break;
        }
        if (WriteAll(copy, std::span(chunk).first(static_cast<std::size_t>(count))) != 0) {
            ok = false;
            break;
        }
    }
    ok = ok && Sync(copy) == 0;
    // Close stands first in the expression so that it runs even when ok is already false.
    ok = Close(copy) == 0 && ok;
    Close(source);
    if (!ok) Unlink(to);
    return ok;
}

// Flushes the folder's entries so that the renames survive a crash. Nothing more can be done when
// it fails: the new file is already in place.
void HostDataFileIo::SyncFolder() {
    const int fd = Open(folder_.empty() ? std::string(".") : folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    Sync(fd);
    Close(fd);
}

int HostDataFileIo::Open(const std::string& path, int flags) {
    // The mode matters only when O_CREAT makes the file, and the process's umask may reduce it.
    return ::open(path.c_str(), flags, 0644);
}

ssize_t HostDataFileIo::Read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t HostDataFileIo::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int HostDataFileIo::Sync(int fd) {
    return ::fsync(fd);
}

int HostDataFileIo::Close(int fd) {
    return ::close(fd);
}

int HostDataFileIo::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

int HostDataFileIo::Link(const std::string& from, const std::string& to) {
    return ::link(from.c_str(), to.c_str());
}

int HostDataFileIo::Unlink(const std::string& path) {
    return ::unlink(path.c_str());
}

DataFileIo& ProgramDataFileIo() {
    static HostDataFileIo files;
    return files;
}

} // namespace tjr

#include "platform/system/TemporaryFiles.h"

#include "platform/system/FileCalls.h"
#include "platform/system/HostErrors.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <unistd.h>

namespace plat::sys {

namespace {

constexpr std::string_view kPrefix = ".tjr-tmp-";     // .tjr-tmp-<pid>-<random>
constexpr std::string_view kOldPrefix = ".tjr-copy-"; // .tjr-copy-<pid>, made by earlier versions
constexpr int kAttempts = 100;

struct FolderCloser {
    void operator()(DIR* listing) const { ::closedir(listing); }
};

// The process that made a temporary file, from the digits after its prefix; 0 when there are none.
pid_t CreatorOf(std::string_view name) {
    const std::string_view prefix = name.starts_with(kPrefix) ? kPrefix : kOldPrefix;
    name.remove_prefix(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || pid <= 0) return 0;
    const std::string_view rest(end, std::size_t(name.data() + name.size() - end));
    if (prefix == kOldPrefix ? !rest.empty() : !rest.starts_with('-')) return 0;
    return pid;
}

bool IsRunning(pid_t pid) {
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

FileError WriteFailure(int error) {
    return IsDiskFull(error) ? FileError::DiskFull : FileErrorOf(error, true);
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

// Sixteen hex digits from the system's random source.
std::string RandomPart() {
    static std::random_device source;
    const std::uint64_t value = (std::uint64_t(source()) << 32) ^ source();
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return digits;
}

} // namespace

Temporary CreateTemporary(const std::string& folder, mode_t mode) {
    // The pid tells the next run whether the file's maker still runs; the random part keeps anyone from
    // planting, in advance, every name this process would try.
    const std::string stem = (folder.empty() ? std::string() : folder + "/") + std::string(kPrefix) +
                             std::to_string(::getpid()) + "-";
    Temporary made;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        made.path = stem + RandomPart();
        made.descriptor =
            Descriptor(::open(made.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (made.descriptor.get() >= 0) return made;
        made.error = errno;
        if (made.error != EEXIST) break; // only a name already taken is worth another try
    }
    made.path.clear();
    return made;
}

bool IsTemporaryName(std::string_view name) {
    return (name.starts_with(kPrefix) || name.starts_with(kOldPrefix)) && CreatorOf(name) != 0;
}

void RemoveStaleTemporaries(const std::string& folder) {
    std::unique_ptr<DIR, FolderCloser> listing(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        // unlinkat without AT_REMOVEDIR removes a link itself, never what it names, and no folder.
        if (IsTemporaryName(name) && !IsRunning(CreatorOf(name)))
            ::unlinkat(::dirfd(listing.get()), entry->d_name, 0);
    }
}

bool TakeOwnershipAndMode(int fd, const struct stat& like) {
    // The owner first: changing it may clear the set-id bits that the mode then restores. A process
    // that may not give the file away (EPERM) keeps it as its own.
    if (::fchown(fd, like.st_uid, like.st_gid) != 0 && errno != EPERM) return false;
    return ::fchmod(fd, like.st_mode & 07777) == 0;
}

TemporaryCopy CopyToTemporary(const std::string& from, const std::string& folder, int injected) {
    Descriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) return {{}, OpenError(errno, from, false)};
    struct stat info {};
    if (::fstat(source.get(), &info) != 0) return {{}, FileErrorOf(errno, false)};
    Temporary target = CreateTemporary(folder, 0600);
    if (target.path.empty()) return {{}, OpenError(target.error, folder + "/", true)};
    FileError error = CopyBytes(source.get(), target.descriptor.get(), injected);
    if (error == FileError::None && !TakeOwnershipAndMode(target.descriptor.get(), info))
        error = FileErrorOf(errno, true);
    if (error == FileError::None && ::fsync(target.descriptor.get()) != 0) error = WriteFailure(errno);
    if (!target.descriptor.close() && error == FileError::None) error = WriteFailure(errno);
    if (error == FileError::None) return {target.path, FileError::None};
    ::unlink(target.path.c_str());
    return {{}, error};
}

} // namespace plat::sys

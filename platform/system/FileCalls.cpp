/*
 * Gives the file calls their common ground: fault checks and drive lookups go through the active
 * context, and errno values are sorted into file errors.
 */
#include "platform/system/FileCalls.h"

#include "platform/system/Context.h"
#include "platform/system/HostErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace plat::sys {

bool InjectedFailure(std::string_view call, int* error) {
    return ActiveContext().faults.fail(call, error);
}

HostPath ResolveName(std::string_view name, Reach reach) {
    return ResolveDosName(ActiveContext().drives, name, reach);
}

FileError OpenError(int error, const std::string& hostPath, bool creating) {
    if (error != ENOENT) return FileErrorOf(error, creating);
    // Creating a file makes its last name, so ENOENT then means that the folder is missing.
    return creating ? FileError::PathNotFound : MissingNameError(hostPath);
}

bool IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool FlushFolder(const std::string& folder) {
    // FolderOf gives an empty string for a bare name such as "a.txt", whose folder is the current
    // one.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

std::string FolderOf(const std::string& hostPath) {
    return std::filesystem::path(hostPath).parent_path().string();
}

} // namespace plat::sys

/*
 * Reduces host failures to the small set of FileError codes. FileErrorOf works from the errno
 * value alone, while MissingNameError looks at the host's folders to tell which part of a missing
 * name is absent.
 */
#include "platform/system/HostErrors.h"

#include <cerrno>
#include <filesystem>

namespace plat::sys {

FileError FileErrorOf(int error, bool writing) {
    switch (error) {
    case 0:
        return FileError::None;
    case ENOENT:
        return FileError::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return FileError::PathNotFound;
    case EMFILE:
    case ENFILE:
        return FileError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
        return FileError::AccessDenied;
    case EBADF:
        return FileError::InvalidHandle;
    case ENOMEM:
        return FileError::NotEnoughMemory;
    case EXDEV:
        return FileError::NotSameDevice;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::DiskFull;
    case EIO:
        return writing ? FileError::WriteFault : FileError::ReadFault;
    default:
        // A value not listed above, such as EINVAL, ends here, so a nonzero errno is never
        // reported as None.
        return FileError::GeneralFailure;
    }
}

FileError MissingNameError(const std::string& hostPath) {
    const std::filesystem::path folder = std::filesystem::path(hostPath).parent_path();
    std::error_code ignored;
    // A bare name such as "a.txt" has an empty parent and lies in the current folder, so its
    // folder counts as present. A lookup that fails yields false and so PathNotFound.
    const bool folderExists = folder.empty() || std::filesystem::is_directory(folder, ignored);
    return folderExists ? FileError::FileNotFound : FileError::PathNotFound;
}

} // namespace plat::sys

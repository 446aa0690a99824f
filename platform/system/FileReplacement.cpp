/*
 * Replaces a file as a whole: the new contents are gathered in a temporary file beside the target
 * and take over its name in one rename. CreateReplacement checks both names and the target before
 * it creates anything, then hands the open file and the two paths to a FileReplacement. From there
 * commit puts the file in place, and destruction without a commit deletes it. A non-empty
 * temporaryPath_ means there is still a temporary file to remove.
 */
#include "platform/api/FileReplacement.h"

#include "platform/system/FileCalls.h"
#include "platform/system/HostErrors.h"
#include "platform/system/TemporaryFiles.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace plat {

namespace {

using sys::FileErrorOf;
using sys::InjectedFailure;

// A target the replacement may not take the place of: a folder, or a file nobody may write (DOS's
// read-only attribute; the permission bits are asked as well as the process's rights, since root's
// rights pass every file).
FileError TargetRefusal(const std::string& target) {
    struct stat info {};
    // A link is judged as itself, because rename replaces the link and not the file it names.
    if (::lstat(target.c_str(), &info) != 0) return FileError::None; // made anew
    if (S_ISDIR(info.st_mode)) return FileError::AccessDenied;
    if (S_ISREG(info.st_mode) && ((info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return FileError::AccessDenied;
    return FileError::None;
}

} // namespace

FileReplacement::FileReplacement(File file, std::string temporaryPath, std::string targetPath)
    : file_(std::move(file)), temporaryPath_(std::move(temporaryPath)), targetPath_(std::move(targetPath)) {}

// The path is exchanged for an empty one because a moved-from string may keep its text, and the
// other object's destructor would then delete the file this one now owns.
FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : file_(std::move(other.file_)), temporaryPath_(std::exchange(other.temporaryPath_, {})),
      targetPath_(std::move(other.targetPath_)) {}

FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept {
    if (this != &other) {
        // Its own unfinished file goes first; overwriting the path would leave that file behind in
        // the folder.
        abandon();
        file_ = std::move(other.file_);
        temporaryPath_ = std::exchange(other.temporaryPath_, {});
        targetPath_ = std::move(other.targetPath_);
    }
    return *this;
}

FileReplacement::~FileReplacement() {
    abandon();
}

void FileReplacement::abandon() {
    if (file_.isOpen()) file_.close();
    if (!temporaryPath_.empty()) ::unlink(std::exchange(temporaryPath_, {}).c_str());
}

FileError FileReplacement::commit() {
    if (temporaryPath_.empty()) return FileError::InvalidHandle;
    // Flush and close come before the rename, so an error from either leaves the target untouched.
    // The first error is the one reported.
    FileError error = file_.flush();
    const FileError closed = file_.close();
    if (error == FileError::None) error = closed;
    int injected = 0;
    // A "replace" use is counted only when flush and close succeeded.
    if (error == FileError::None && InjectedFailure("replace", &injected))
        error = FileErrorOf(injected, true);
    if (error == FileError::None && ::rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0)
        error = FileErrorOf(errno, true);
    if (error != FileError::None) {
        abandon();
        return error;
    }
    // From here the destructor has nothing to delete, and a second commit returns InvalidHandle.
    temporaryPath_.clear();
    // The new file is in place whatever happens now; a failed flush cannot be undone.
    sys::FlushFolder(sys::FolderOf(targetPath_));
    return FileError::None;
}

FileReplacementOpening CreateReplacement(std::string_view target, std::string_view permissionsOf) {
    const sys::HostPath host = sys::ResolveName(target);
    if (host.error != FileError::None) return {{}, host.error};
    struct stat model {};
    if (!permissionsOf.empty()) {
        const sys::HostPath from = sys::ResolveName(permissionsOf);
        if (from.error != FileError::None) return {{}, from.error};
        if (::stat(from.path.c_str(), &model) != 0) return {{}, sys::OpenError(errno, from.path, false)};
    }
    if (const FileError refused = TargetRefusal(host.path); refused != FileError::None) return {{}, refused};
    // The same folder keeps the rename within one file system, where it can work.
    const std::string folder = sys::FolderOf(host.path);
    int injected = 0;
    if (InjectedFailure("create", &injected)) return {{}, sys::OpenError(injected, host.path, true)};
    sys::RemoveStaleTemporaries(folder);
    // With a model file the temporary starts private at 0600, then takes the model's bits: 0100640
    // & 0777 gives 0640.
    sys::Temporary fresh = sys::CreateTemporary(folder, permissionsOf.empty() ? 0644 : 0600);
    if (fresh.path.empty()) return {{}, sys::OpenError(fresh.error, host.path, true)};
    if (!permissionsOf.empty() && ::fchmod(fresh.descriptor.get(), model.st_mode & 0777) != 0) {
        const FileError error = FileErrorOf(errno, true);
        ::unlink(fresh.path.c_str());
        return {{}, error};
    }
    File file = sys::FileAccess::Adopt(fresh.descriptor.release(), folder, true);
    return {FileReplacement(std::move(file), fresh.path, host.path), FileError::None};
}

} // namespace plat

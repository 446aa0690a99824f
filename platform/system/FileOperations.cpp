// Whole-file operations of platform/api/Files.h: atomic replacement, removal and copy.
#include "platform/api/Files.h"

#include "platform/system/FileCalls.h"
#include "platform/system/FileIdentity.h"
#include "platform/system/HostErrors.h"
#include "platform/system/TemporaryFiles.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace plat {

namespace {

using sys::FileErrorOf;
using sys::InjectedFailure;

// The copy is made under a temporary name beside the target and renamed over it when complete, so
// that a failed copy leaves the target as it was.
FileError CopyHostFile(const std::string& from, const std::string& to, int injected) {
    if (sys::SameHostFile(from, to)) return FileError::AccessDenied;
    const std::string folder = sys::FolderOf(to);
    const sys::TemporaryCopy copy = sys::CopyToTemporary(from, folder, injected);
    if (copy.error != FileError::None) return copy.error;
    if (::rename(copy.path.c_str(), to.c_str()) != 0) {
        const FileError error = FileErrorOf(errno, true);
        ::unlink(copy.path.c_str());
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

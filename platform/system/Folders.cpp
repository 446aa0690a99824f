// Folders and drives of platform/api/Files.h: the current folder, making folders, free space, and
// joining DOS paths.
#include "platform/api/Files.h"

#include "platform/api/System.h"
#include "platform/system/Context.h"
#include "platform/system/Cp1252.h"
#include "platform/system/DosPath.h"
#include "platform/system/FileCalls.h"
#include "platform/system/HostErrors.h"
#include "platform/system/TemporaryFiles.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

using sys::FileErrorOf;
using sys::InjectedFailure;

// A host name as DOS shows it: Windows-1252 where it can be, '?' for what cannot.
std::string ShownName(const std::string& hostName) {
    // Conversion is all or nothing. When it fails, each character outside ASCII becomes '?', even
    // one Windows-1252 has. In UTF-8 the bytes C5 81 are one character: C5 adds the mark, and 81
    // is skipped because 81 & C0 is 80.
    sys::Result<std::string> converted = sys::Utf8ToCp1252(hostName);
    if (converted) return *converted;
    std::string shown;
    for (char c : hostName) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            shown += c;
        else if ((byte & 0xC0) != 0x80)
            shown += '?'; // one mark for each character
    }
    return shown;
}

// Missing parts of a folder path are a missing path, as DOS said for folders.
FileError FolderError(int error, bool writing) {
    return error == ENOENT ? FileError::PathNotFound : FileErrorOf(error, writing);
}

} // namespace

std::string CurrentFolder() {
    const auto location = sys::ActiveContext().drives.locate(sys::HostCurrentFolder());
    // No drive holds the current folder, so it has no DOS name and the result is empty.
    if (!location) return {};
    std::vector<std::string> parts;
    for (const std::string& part : location->parts)
        parts.push_back(ShownName(part));
    return WindowsToOem(sys::FormatDosPath(location->drive, parts));
}

FileError ChangeFolder(std::string_view path) {
    const sys::HostPath host = sys::ResolveName(path);
    if (host.error != FileError::None) return host.error;
    int error = 0;
    if (InjectedFailure("chdir", &error)) return FolderError(error, false);
    // The process has one current folder, not one for each drive: ResolveDosName starts "X:A"
    // there only when X is the current drive, otherwise at the root of X.
    if (::chdir(host.path.c_str()) != 0) return FolderError(errno, false);
    return FileError::None;
}

FileError MakeFolder(std::string_view path) {
    const sys::HostPath host = sys::ResolveName(path);
    if (host.error != FileError::None) return host.error;
    int error = 0;
    if (InjectedFailure("mkdir", &error)) return FolderError(error, true);
    // Only the last part is made; a missing parent gives PathNotFound.
    if (::mkdir(host.path.c_str(), 0755) != 0) return FolderError(errno, true);
    return FileError::None;
}

FileError ProbeFolderForWriting(std::string_view path) {
    const sys::HostPath host = sys::ResolveName(path);
    if (host.error != FileError::None) return host.error;
    int error = 0;
    if (InjectedFailure("create", &error)) return FolderError(error, true);
    // Really creating a file also catches what permission bits do not show, such as a read-only
    // file system. The check uses up one "create" of the fault plan.
    const sys::Temporary probe = sys::CreateTemporary(host.path, 0600);
    if (probe.path.empty()) return FolderError(probe.error, true);
    ::unlink(probe.path.c_str());
    return FileError::None;
}

FreeSpace FreeBytesOnDrive(char driveLetter) {
    sys::Context& context = sys::ActiveContext();
    const auto folder = context.drives.folderOf(driveLetter);
    if (!folder) return {0, FileError::InvalidDrive};
    int error = 0;
    if (InjectedFailure("freespace", &error)) return {0, FileErrorOf(error, false)};
    // A negative figure becomes 0, since -1 cast to unsigned would report about 18 quintillion
    // bytes.
    if (const auto figure = context.faults.figure("freespace"))
        return {std::uint64_t(std::max(*figure, 0LL)), FileError::None};
    struct statvfs info {};
    // A mapped folder that has since vanished counts as a drive that is not there.
    if (::statvfs(folder->c_str(), &info) != 0)
        return {0, errno == ENOENT ? FileError::InvalidDrive : FileErrorOf(errno, false)};
    // Widened before multiplying so that the product is computed in 64 bits: 1000 blocks of 4096
    // give 4096000.
    return {std::uint64_t(info.f_bavail) * info.f_frsize, FileError::None};
}

// Exactly one backslash is put between the two when the folder ends in none or one: "C:\A" and
// "\B" give "C:\A\B". An empty folder gives a rooted path, "\B", and "C:" with "B" gives "C:\B",
// not "C:B".
std::string JoinDosPath(std::string_view folder, std::string_view name) {
    while (!name.empty() && name.front() == '\\')
        name.remove_prefix(1);
    std::string joined(folder);
    if (joined.empty() || joined.back() != '\\') joined += '\\';
    return joined + std::string(name);
}

} // namespace plat

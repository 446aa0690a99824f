// The save of a program's data file (platform/api/Files.h): the new data in a temporary file beside
// the real one, renamed over it, and a copy of the old one kept as the backup.
#include "platform/api/Files.h"

#include "platform/system/DosPath.h"
#include "platform/system/FileCalls.h"
#include "platform/system/HostErrors.h"
#include "platform/system/TemporaryFiles.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

using sys::FileErrorOf;
using sys::InjectedFailure;

// Writes the data to the new file and closes it: the stage and error of the first step that fails.
DataFileSave WriteAndClose(File& file, std::span<const std::byte> data) {
    DataFileSave result;
    const FileTransfer written = file.write(data);
    if (written.error != FileError::None || written.count < data.size()) {
        result = {SaveStage::Write, written.error != FileError::None ? written.error : FileError::DiskFull};
    } else if (const FileError error = file.truncate(); error != FileError::None) {
        result = {SaveStage::Finish, error};
    } else if (const FileError flushError = file.flush(); flushError != FileError::None) {
        result = {SaveStage::Finish, flushError};
    }
    const FileError closed = file.close();
    if (closed != FileError::None && result.failed == SaveStage::Done) result = {SaveStage::Finish, closed};
    return result;
}

// Creates the file for the new data in `folder`, private until it takes the old file's permissions
// (`old`, when there is one) and owner; a first save gets the usual permissions.
DataFileSave CreateFresh(const std::string& folder, const struct stat* old, sys::Temporary& fresh) {
    int injected = 0;
    if (InjectedFailure("create", &injected))
        return {SaveStage::Create, sys::OpenError(injected, folder + "/", true)};
    fresh = sys::CreateTemporary(folder, old ? 0600 : 0644);
    if (fresh.path.empty()) return {SaveStage::Create, sys::OpenError(fresh.error, folder + "/", true)};
    if (old && !sys::TakeOwnershipAndMode(fresh.descriptor.get(), *old)) {
        const FileError error = FileErrorOf(errno, true);
        ::unlink(fresh.path.c_str());
        return {SaveStage::Create, error};
    }
    return {};
}

// The rename of the new data over the old file; the "replace" fault's first use of a save.
FileError PutInPlace(const std::string& fresh, const std::string& target) {
    int injected = 0;
    if (InjectedFailure("replace", &injected)) return FileErrorOf(injected, true);
    if (::rename(fresh.c_str(), target.c_str()) != 0) return FileErrorOf(errno, true);
    return FileError::None;
}

// Renames the copy of the old file to the backup's name. The save has succeeded whatever happens
// here, so a backup that cannot be kept is only named on standard error; false then.
bool KeepBackup(const sys::TemporaryCopy& copy, const std::string& backupPath, std::string_view name,
                std::string_view backupName) {
    FileError error = copy.error;
    if (error == FileError::None) error = PutInPlace(copy.path, backupPath);
    if (error == FileError::None) return true;
    if (!copy.path.empty()) ::unlink(copy.path.c_str());
    std::fprintf(stderr,
                 "platform: %.*s was saved without a new backup: %.*s could not be written (DOS error %d)\n",
                 int(name.size()), name.data(), int(backupName.size()), backupName.data(), int(error));
    return false;
}

} // namespace

DataFileSave SaveDataFile(std::string_view name, std::span<const std::byte> data,
                          std::string_view backupName) {
    const sys::HostPath target = sys::ResolveName(name, sys::Reach::DataFile);
    if (target.error != FileError::None) return {SaveStage::Create, target.error};
    if (!backupName.empty() && !sys::IsDosNamePart(backupName))
        return {SaveStage::Create, FileError::PathNotFound};
    const std::string folder = sys::FolderOf(target.path);
    sys::RemoveStaleTemporaries(folder);
    struct stat old {};
    const bool hadFile = ::stat(target.path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // An empty file holds no family: the backup of an earlier run is worth more than a copy of it.
    const bool backingUp = hadFile && old.st_size > 0 && !backupName.empty();

    sys::Temporary fresh;
    if (DataFileSave created = CreateFresh(folder, hadFile ? &old : nullptr, fresh);
        created.failed != SaveStage::Done)
        return created;
    File file = sys::FileAccess::Adopt(fresh.descriptor.release(), folder, true);
    if (DataFileSave written = WriteAndClose(file, data); written.failed != SaveStage::Done) {
        ::unlink(fresh.path.c_str());
        return written;
    }
    int injected = 0;
    InjectedFailure("copy", &injected);
    const sys::TemporaryCopy backup =
        backingUp ? sys::CopyToTemporary(target.path, folder, injected) : sys::TemporaryCopy{};
    if (const FileError error = PutInPlace(fresh.path, target.path); error != FileError::None) {
        ::unlink(fresh.path.c_str());
        if (!backup.path.empty()) ::unlink(backup.path.c_str());
        return {SaveStage::Replace, error};
    }
    // The new file is in place whatever happens now; a failed flush cannot be undone.
    sys::FlushFolder(folder);
    DataFileSave saved;
    if (backingUp)
        saved.backupFailed =
            !KeepBackup(backup, folder + "/" + sys::MatchEntry(folder, backupName), name, backupName);
    return saved;
}

} // namespace plat

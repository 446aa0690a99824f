#include "store/PlatformDataFileIo.h"

#include "platform/api/Files.h"

#include <string>

namespace tjr {

namespace {

using plat::FileError;

// A sibling of `name` with another extension: KIDSDATA.TJR -> KIDSDATA.NEW.
std::string WithExtension(std::string_view name, std::string_view extension) {
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('\\');
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(hasExtension ? name.substr(0, dot) : name) + std::string(extension);
}

// An open that failed, as the file routine classifies it: file or path not found and out of handles
// keep their codes, anything else is a fault of the direction.
int OpenFailure(FileError error, bool writing) {
    switch (error) {
    case FileError::FileNotFound:
    case FileError::PathNotFound:
    case FileError::TooManyOpenFiles:
        return static_cast<int>(error);
    default:
        return writing ? fileerror::kWriteFault : fileerror::kReadFault;
    }
}

// Creates `path` with `data`, flushed to the disk; removes it again when any step fails.
int WriteNewFile(const std::string& path, std::span<const std::byte> data) {
    plat::FileOpening created = plat::CreateForWriting(path);
    if (created.error != FileError::None) return OpenFailure(created.error, true);
    const plat::FileTransfer written = created.file.write(data);
    int code = 0;
    if (written.error != FileError::None || written.count < data.size()) code = fileerror::kDiskFull;
    if (code == 0 && created.file.truncate() != FileError::None) code = fileerror::kWriteFault;
    if (code == 0 && created.file.flush() != FileError::None) code = fileerror::kWriteFault;
    if (created.file.close() != FileError::None && code == 0) code = fileerror::kWriteFault;
    if (code != 0) plat::RemoveFile(path);
    return code;
}

} // namespace

int PlatformDataFileIo::ReadWholeFile(std::string_view name, std::span<std::byte> buffer) {
    plat::FileOpening opened = plat::OpenForReading(name);
    if (opened.error != FileError::None) return OpenFailure(opened.error, false);
    const bool read = opened.file.read(buffer).error == FileError::None;
    const bool closed = opened.file.close() == FileError::None;
    return read && closed ? 0 : fileerror::kReadFault;
}

int PlatformDataFileIo::ReplaceFile(std::string_view name, std::span<const std::byte> data,
                                    std::string_view backupName) {
    const std::string fresh = WithExtension(name, ".NEW");
    const std::string staging = WithExtension(name, ".OLD");
    if (const int code = WriteNewFile(fresh, data)) return code;
    plat::RemoveFile(staging); // left over from a save that was interrupted
    const bool staged = plat::CopyWholeFile(name, staging) == FileError::None;
    if (plat::ReplaceFileAtomically(fresh, name) != FileError::None) {
        plat::RemoveFile(fresh);
        if (staged) plat::RemoveFile(staging);
        return fileerror::kWriteFault;
    }
    if (staged && plat::ReplaceFileAtomically(staging, backupName) != FileError::None)
        plat::RemoveFile(staging);
    return 0;
}

DataFileIo& ProgramDataFileIo() {
    static PlatformDataFileIo files;
    return files;
}

} // namespace tjr

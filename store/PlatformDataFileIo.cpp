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

// A save that failed, as the file routine classifies it: an open's codes, a full disk for a write
// that ran out of room or fell short, a write fault for any other failed write (an input/output error,
// a refusal) and for the steps that finish and rename the file.
int SaveFailure(const plat::DataFileSave& save) {
    switch (save.failed) {
    case plat::SaveStage::Create:
        return OpenFailure(save.error, true);
    case plat::SaveStage::Write:
        return save.error == FileError::DiskFull ? fileerror::kDiskFull : fileerror::kWriteFault;
    default:
        return fileerror::kWriteFault;
    }
}

} // namespace

int PlatformDataFileIo::ReadWholeFile(std::string_view name, std::span<std::byte> buffer,
                                      std::size_t& length) {
    length = 0;
    plat::FileOpening opened = plat::OpenDataFileForReading(name);
    if (opened.error != FileError::None) return OpenFailure(opened.error, false);
    const plat::FileTransfer transfer = opened.file.read(buffer);
    length = transfer.count;
    const bool read = transfer.error == FileError::None;
    const bool closed = opened.file.close() == FileError::None;
    return read && closed ? 0 : fileerror::kReadFault;
}

int PlatformDataFileIo::ReplaceFile(std::string_view name, std::span<const std::byte> data,
                                    std::string_view backupName) {
    // Earlier versions saved through these fixed names; what an interrupted save of theirs left goes.
    plat::RemoveFile(WithExtension(name, ".NEW"));
    plat::RemoveFile(WithExtension(name, ".OLD"));
    const plat::DataFileSave save = plat::SaveDataFile(name, data, backupKept_ ? "" : backupName);
    if (save.failed != plat::SaveStage::Done) return SaveFailure(save);
    if (!save.backupFailed) backupKept_ = true;
    return 0;
}

DataFileIo& ProgramDataFileIo() {
    static PlatformDataFileIo files;
    return files;
}

} // namespace tjr

/*
 * Takes a job's bytes into a replacement file and ends it in one of two ways: deliver commits the
 * replacement, discard drops it. Both set finished_, and the destructor discards only when neither
 * has run. A failed write is remembered in failed_, so that later writes fail at once, and
 * diskFull tells the caller whether space was the cause.
 */
#include "platform/print/SpoolFile.h"

#include "platform/api/Printer.h"
#include "platform/system/FileCalls.h"
#include "platform/system/ProtectedFiles.h"

#include <filesystem>
#include <span>

namespace plat::print {
namespace {

// A target that can name a file: not empty, not a drive or folder path, not an existing folder, and not
// the program's data file or its backup under any name.
bool CanNameAFile(std::string_view target) {
    if (target.empty() || target.back() == '\\' || target.back() == ':') return false;
    const sys::HostPath host = sys::ResolveName(target);
    std::error_code ignored;
    return host.error == FileError::None && !std::filesystem::is_directory(host.path, ignored) &&
           !sys::IsProtectedDataFile(host.path);
}

int ResultOfFileError(FileError error) {
    if (error == FileError::DiskFull) return printresult::OutOfDisk;
    if (error == FileError::NotEnoughMemory) return printresult::OutOfMemory;
    return printresult::GeneralError;
}

} // namespace

std::unique_ptr<SpoolFile> SpoolFile::create(std::string_view target) {
    if (!CanNameAFile(target)) return nullptr;
    FileReplacementOpening created = CreateReplacement(target);
    if (created.error != FileError::None) return nullptr;
    return std::unique_ptr<SpoolFile>(new SpoolFile(std::move(created.replacement)));
}

SpoolFile::SpoolFile(FileReplacement replacement) : replacement_(std::move(replacement)) {}

SpoolFile::~SpoolFile() {
    if (!finished_) discard();
}

bool SpoolFile::write(const unsigned char* data, std::size_t length) {
    // Once the job has ended, further bytes are dropped and reported as written.
    if (finished_) return true;
    if (failed_) return false;
    const FileTransfer written = replacement_.file().write(std::as_bytes(std::span(data, length)));
    if (written.error == FileError::None && written.count == length) return true;
    failed_ = true;
    // A short count without an error also means a full disk: 4096 bytes asked, 1000 written and no
    // error sets diskFull_.
    diskFull_ = written.error == FileError::None || written.error == FileError::DiskFull;
    return false;
}

int SpoolFile::deliver(std::string_view /*title*/) {
    // Set before the commit, so that the destructor does not discard afterwards, even when the
    // commit fails.
    finished_ = true;
    const FileError committed = replacement_.commit();
    return committed == FileError::None ? 1 : ResultOfFileError(committed);
}

void SpoolFile::discard() {
    finished_ = true;
    replacement_ = FileReplacement();
}

} // namespace plat::print

#include "platform/print/SpoolFile.h"

#include "platform/system/FileCalls.h"

#include <filesystem>
#include <span>

namespace plat::print {
namespace {

// The spool file's name: the target's followed by "~", in the same folder so that it can replace it.
std::string SpoolName(std::string_view target) {
    return std::string(target) + "~";
}

// A target that can name a file: not empty, not a drive or folder path, not an existing folder.
bool CanNameAFile(std::string_view target) {
    if (target.empty() || target.back() == '\\' || target.back() == ':') return false;
    const sys::HostPath host = sys::ResolveName(target);
    std::error_code ignored;
    return host.error == FileError::None && !std::filesystem::is_directory(host.path, ignored);
}

} // namespace

std::unique_ptr<SpoolFile> SpoolFile::create(std::string_view target) {
    if (!CanNameAFile(target)) return nullptr;
    FileOpening created = CreateForWriting(SpoolName(target));
    if (created.error != FileError::None) return nullptr;
    return std::unique_ptr<SpoolFile>(
        new SpoolFile(std::move(created.file), SpoolName(target), std::string(target)));
}

SpoolFile::SpoolFile(File file, std::string name, std::string target)
    : file_(std::move(file)), name_(std::move(name)), target_(std::move(target)) {}

SpoolFile::~SpoolFile() {
    if (!finished_) discard();
}

bool SpoolFile::write(const unsigned char* data, std::size_t length) {
    if (finished_) return true;
    if (failed_) return false;
    const FileTransfer written = file_.write(std::as_bytes(std::span(data, length)));
    if (written.error == FileError::None && written.count == length) return true;
    failed_ = true;
    diskFull_ = written.error == FileError::None || written.error == FileError::DiskFull;
    return false;
}

FileError SpoolFile::commit() {
    finished_ = true;
    FileError error = file_.flush();
    const FileError closed = file_.close();
    if (error == FileError::None) error = closed;
    if (error == FileError::None) error = ReplaceFileAtomically(name_, target_);
    if (error != FileError::None) RemoveFile(name_);
    return error;
}

void SpoolFile::discard() {
    finished_ = true;
    if (file_.isOpen()) file_.close();
    RemoveFile(name_);
}

} // namespace plat::print

// A file written in place of another only when it is whole.
//
// The new bytes go to a temporary file beside the target, created under a name of its own (never through
// an existing name or link), and are renamed over the target in one step when the writer commits. Until
// then the target is as it was; a failure, an abandoned replacement or a killed process leaves it so,
// and a target that is a symbolic link is replaced as a link, never written through. What a killed
// process left in the folder is removed by the next replacement there.
#pragma once

#include "platform/api/Files.h"

#include <string>
#include <string_view>

namespace plat {

struct FileReplacementOpening;

class FileReplacement {
public:
    FileReplacement() = default;
    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&& other) noexcept;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // Removes the temporary file when it was not committed.
    ~FileReplacement();

    // The file to write the new bytes to.
    File& file() { return file_; }
    // Puts the file on the disk, closes it and renames it over the target ("flush", "close" and
    // "replace" faults). On failure the temporary file is removed and the target is as it was.
    FileError commit();

private:
    friend FileReplacementOpening CreateReplacement(std::string_view, std::string_view);
    FileReplacement(File file, std::string temporaryPath, std::string targetPath);
    void abandon();

    File file_;
    std::string temporaryPath_; // empty once committed or abandoned
    std::string targetPath_;
};

struct FileReplacementOpening {
    FileReplacement replacement;
    FileError error = FileError::None;
};

// Starts a replacement of the file `target` names, which need not exist ("create" fault). An existing
// target that is a folder or read-only gives AccessDenied. The new file takes the permission bits of
// `permissionsOf` (a DOS name) when one is given, the usual ones otherwise.
FileReplacementOpening CreateReplacement(std::string_view target, std::string_view permissionsOf = {});

} // namespace plat

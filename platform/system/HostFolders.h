// From DOS names to host paths: the current folder, and each part of a name matched against the host's
// files without regard to the case of A..Z.
#pragma once

#include "platform/api/Files.h"
#include "platform/system/DriveTable.h"

#include <string>
#include <string_view>

namespace plat::sys {

// The process's current folder as an absolute host path; empty when it cannot be had.
std::string HostCurrentFolder();

// The name of the entry of `folder` that `part` (Windows-1252) stands for: the entry of that very name,
// else the first (in byte order) that differs only in the case of A..Z, else the part itself in UTF-8.
std::string MatchEntry(const std::string& folder, std::string_view part);

struct HostPath {
    std::string path;
    FileError error = FileError::None; // PathNotFound for a refused name or an unmapped drive
};

// The host path a DOS name stands for on the drives, from the current folder.
HostPath ResolveDosName(const DriveTable& drives, std::string_view name);

} // namespace plat::sys

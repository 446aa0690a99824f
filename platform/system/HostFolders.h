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

// How far a name may reach. Every path stays under its drive's folder, links included, so a link
// inside a drive cannot lead a program out of it. The program's data file is the one exception: its
// user may make it a link to the family's real file elsewhere, and the data-file calls follow it.
enum class Reach {
    Drive,    // the path, links and all, lies under the drive's folder
    DataFile, // the folder does; a link in the last part is followed wherever it leads
};

// The host path a DOS name stands for on the drives, from the current folder; PathNotFound when it
// leaves its drive or ends in a link that names nothing (creating would follow it). With
// Reach::DataFile the path of the file a link names is returned, so that it is the file replaced.
HostPath ResolveDosName(const DriveTable& drives, std::string_view name, Reach reach = Reach::Drive);

} // namespace plat::sys

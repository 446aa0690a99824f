// What the file calls of platform/api/Files.h share: the names they resolve, the faults they honour
// and how they classify a host failure.
#pragma once

#include "platform/api/Files.h"
#include "platform/system/HostFolders.h"

#include <string>
#include <string_view>
#include <utility>

namespace plat::sys {

// True when this use of the call is to fail (the fault plan of the active context); its errno value
// goes to *error.
bool InjectedFailure(std::string_view call, int* error);

// The host path of a DOS name on the active context's drives.
HostPath ResolveName(std::string_view name, Reach reach = Reach::Drive);

// Makes File objects of host descriptors for the platform's own calls.
struct FileAccess {
    // Owns `descriptor`; `hostFolder` is the folder flushed with the file.
    static File Adopt(int descriptor, std::string hostFolder, bool writing) {
        return File(descriptor, std::move(hostFolder), writing);
    }
};

// A name that could not be opened: a missing name is a missing file, or a missing folder when creating.
FileError OpenError(int error, const std::string& hostPath, bool creating);

// ENOSPC, EDQUOT and EFBIG: the disk (or the user's share of it) is full.
bool IsDiskFull(int error);

// Puts a folder's entries on the disk, so that a file created or renamed in it survives a crash.
bool FlushFolder(const std::string& folder);

std::string FolderOf(const std::string& hostPath);

} // namespace plat::sys

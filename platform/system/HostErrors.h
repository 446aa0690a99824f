// The classic DOS error code of a failed host call.
#pragma once

#include "platform/api/Files.h"

#include <string>

namespace plat::sys {

// The code for an errno value; `writing` tells a write fault from a read fault. ENOENT gives
// FileNotFound: a caller that knows better (a missing folder) uses MissingNameError.
FileError FileErrorOf(int error, bool writing);

// For a name that does not exist: FileNotFound when its folder exists, else PathNotFound.
FileError MissingNameError(const std::string& hostPath);

} // namespace plat::sys

// Temporary files that the file calls build beside a target before renaming them over it.
//
// Each is created under a name of its own (".tjr-tmp-<pid>-<random hex>"), exclusively and without following
// links, so that nothing already there, a link planted under the name or a file a killed run left
// behind, is ever written through or reused. What a killed run left is removed by the next save.
#pragma once

#include "platform/api/Files.h"
#include "platform/system/Descriptor.h"

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace plat::sys {

struct Temporary {
    Descriptor descriptor;
    std::string path;
    int error = 0; // errno of the failed creation
};

// A new, empty temporary file in `folder` with the permission bits `mode`.
Temporary CreateTemporary(const std::string& folder, mode_t mode);

// True for the names this platform gives its temporary files, of this version and of earlier ones.
bool IsTemporaryName(std::string_view name);

// Removes the temporary files in `folder` whose process no longer runs. Links are removed as links.
void RemoveStaleTemporaries(const std::string& folder);

// Gives the file open as `fd` the permission bits of `like`, and its owner and group where the process
// may set them (a user who is not root keeps their own).
bool TakeOwnershipAndMode(int fd, const struct stat& like);

// Copies the host file `from` into a new temporary file in `folder`, flushed, with the source's
// permissions; an injected errno value (not 0) fails the copy's first write.
struct TemporaryCopy {
    std::string path; // empty when the copy failed
    FileError error = FileError::None;
};
TemporaryCopy CopyToTemporary(const std::string& from, const std::string& folder, int injected);

} // namespace plat::sys

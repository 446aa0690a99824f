// A temporary file only this user can read, in the host's temporary folder ($TMPDIR, else /tmp), never
// beside the family's data: created exclusively with mode 0600 and its name removed at once, so that
// nobody can open it by name and nothing is left behind when the process ends, however it ends. The
// open descriptor keeps it until it goes out of scope.
#pragma once

#include "platform/system/Descriptor.h"

#include <optional>
#include <string>

namespace plat::print {

class PrivateTempFile {
public:
    // A new, empty file open for reading and writing; nothing, with a reason, when none can be made.
    static std::optional<PrivateTempFile> create(std::string& reason);

    int fd() const { return descriptor_.get(); }

private:
    explicit PrivateTempFile(sys::Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

    sys::Descriptor descriptor_;
};

} // namespace plat::print

/*
 * Opens a uniquely named file in the temporary folder, removes the name and hands the open
 * descriptor to the returned object.
 */
#include "platform/print/PrivateTempFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace plat::print {
namespace {

std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    // A relative or empty TMPDIR is passed over.
    return folder && folder[0] == '/' ? folder : "/tmp";
}

} // namespace

std::optional<PrivateTempFile> PrivateTempFile::create(std::string& reason) {
    std::string name = TemporaryFolder() + "/tjr-print-XXXXXX";
    // mkostemp creates the file with O_EXCL and mode 0600, whatever the umask.
    sys::Descriptor descriptor(mkostemp(name.data(), O_CLOEXEC));
    if (descriptor.get() < 0) {
        reason = "no temporary file in " + TemporaryFolder() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // mkostemp has replaced the X's in `name`, so this removes the very file it made.
    unlink(name.c_str());
    return PrivateTempFile(std::move(descriptor));
}

} // namespace plat::print

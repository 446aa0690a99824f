#include "export/OutputTarget.h"

#include "platform/api/Files.h"
#include "store/DataFile.h"

#include <filesystem>

namespace tjr::exporting {

namespace {

namespace fs = std::filesystem;

// True when both name one existing file or folder, by identity; a name that does not exist names nothing.
bool SameFile(const fs::path& a, const fs::path& b) {
    return plat::SameHostFile(a.string(), b.string());
}

} // namespace

std::optional<std::string> RefusalOfOutput(const std::string& output, const std::string& dataFile) {
    const fs::path target(output);
    const fs::path folder = fs::absolute(fs::path(dataFile)).parent_path();
    for (const fs::path& family : {fs::path(dataFile), folder / kDataFileName, folder / kBackupFileName})
        if (SameFile(target, family)) return output + " is the family's data file or its backup";
    const fs::path targetFolder = fs::absolute(target).parent_path();
    if (SameFile(targetFolder, folder / plat::kDatedCopiesFolder))
        return output + " is in the family's backups folder";
    return std::nullopt;
}

} // namespace tjr::exporting

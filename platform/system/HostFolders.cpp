#include "platform/system/HostFolders.h"

#include "platform/system/Cp1252.h"
#include "platform/system/DosPath.h"

#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <optional>
#include <unistd.h>

namespace plat::sys {

namespace {

struct FolderCloser {
    void operator()(DIR* listing) const { ::closedir(listing); }
};

char FoldCase(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    }
    return true;
}

// The host folder a path starts from: the root of its drive, or the current folder. A name without a
// drive or a leading backslash follows the current folder even when no drive holds it.
std::optional<std::string> BaseFolder(const DriveTable& drives, const DosPath& path) {
    const std::string current = HostCurrentFolder();
    if (current.empty()) return std::nullopt;
    if (!path.rooted && path.drive == 0) return current;
    const auto currentDrive = drives.locate(current);
    const char drive = path.drive != 0 ? path.drive : (currentDrive ? currentDrive->drive : 0);
    if (drive == 0) return std::nullopt;
    const bool onCurrentDrive = currentDrive && currentDrive->drive == drive;
    if (!path.rooted && onCurrentDrive) return current;
    return drives.folderOf(drive);
}

} // namespace

std::string HostCurrentFolder() {
    std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    return folder ? std::string(folder.get()) : std::string();
}

std::string MatchEntry(const std::string& folder, std::string_view part) {
    const std::string wanted = Cp1252ToUtf8(part);
    std::unique_ptr<DIR, FolderCloser> listing(::opendir(folder.c_str()));
    if (!listing) return wanted;
    std::optional<std::string> match;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name == wanted) return wanted;
        if (SameIgnoringCase(name, wanted) && (!match || name < *match)) match = std::string(name);
    }
    return match.value_or(wanted);
}

HostPath ResolveDosName(const DriveTable& drives, std::string_view name) {
    const std::optional<DosPath> path = ParseDosPath(name);
    if (!path) return {{}, FileError::PathNotFound};
    std::optional<std::string> host = BaseFolder(drives, *path);
    if (!host) return {{}, FileError::PathNotFound};
    for (const std::string& part : path->parts) {
        const std::string entry = MatchEntry(*host, part);
        *host = (*host == "/" ? "" : *host) + "/" + entry;
    }
    return {*host, FileError::None};
}

} // namespace plat::sys

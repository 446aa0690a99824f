#include "platform/system/HostFolders.h"

#include "platform/system/Cp1252.h"
#include "platform/system/DosPath.h"

#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/stat.h>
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

// Where a path starts and what it must stay under.
struct Base {
    std::string folder; // the root of its drive, or the current folder
    std::string bound;  // the drive's folder, or the current folder when no drive holds it
};

// A name without a drive or a leading backslash follows the current folder even when no drive holds
// it, and then stays under it.
std::optional<Base> BaseFolder(const DriveTable& drives, const DosPath& path) {
    const std::string current = HostCurrentFolder();
    if (current.empty()) return std::nullopt;
    const auto currentDrive = drives.locate(current);
    const char drive = path.drive != 0 ? path.drive : (currentDrive ? currentDrive->drive : 0);
    if (drive == 0) {
        if (!path.rooted && path.drive == 0) return Base{current, current};
        return std::nullopt;
    }
    const std::optional<std::string> root = drives.folderOf(drive);
    if (!root) return std::nullopt;
    const bool onCurrentDrive = currentDrive && currentDrive->drive == drive;
    if (!path.rooted && onCurrentDrive) return Base{current, *root};
    return Base{*root, *root};
}

bool IsLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The path with every link and "." / ".." resolved as far as it exists; none for a link in the last
// part that names nothing.
std::optional<std::string> RealPath(const std::string& path) {
    std::error_code error;
    if (IsLink(path) && !std::filesystem::exists(path, error)) return std::nullopt;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path(path).lexically_normal().string() : real.string();
}

bool IsUnder(const std::optional<std::string>& path, const std::string& folder) {
    const std::optional<std::string> bound = RealPath(folder);
    if (!path || !bound) return false;
    if (*path == *bound || *bound == "/") return true;
    return path->size() > bound->size() && path->compare(0, bound->size(), *bound) == 0 &&
           (*path)[bound->size()] == '/';
}

// The host path of a resolved name as far as `reach` lets it go.
HostPath Confine(const std::string& host, const std::string& bound, Reach reach) {
    if (reach == Reach::Drive) {
        if (!IsUnder(RealPath(host), bound)) return {{}, FileError::PathNotFound};
        return {host, FileError::None};
    }
    const std::string folder = std::filesystem::path(host).parent_path().string();
    if (!IsUnder(RealPath(folder), bound)) return {{}, FileError::PathNotFound};
    if (!IsLink(host)) return {host, FileError::None};
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(host, error);
    if (error) return {{}, FileError::PathNotFound};
    return {target.string(), FileError::None};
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

HostPath ResolveDosName(const DriveTable& drives, std::string_view name, Reach reach) {
    const std::optional<DosPath> path = ParseDosPath(name);
    if (!path) return {{}, FileError::PathNotFound};
    const std::optional<Base> base = BaseFolder(drives, *path);
    if (!base) return {{}, FileError::PathNotFound};
    std::string host = base->folder;
    for (const std::string& part : path->parts) {
        const std::string entry = MatchEntry(host, part);
        host = (host == "/" ? "" : host) + "/" + entry;
    }
    return Confine(host, base->bound, reach);
}

} // namespace plat::sys

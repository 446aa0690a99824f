// The data file's dated copies in the backups folder beside it (platform/api/Files.h).
#include "platform/api/Files.h"

#include "platform/system/FileCalls.h"
#include "platform/system/HostFolders.h"
#include "platform/system/TemporaryFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

// KIDSDATA.TJR -> KIDSDATA and .TJR.
struct NameParts {
    std::string stem;
    std::string extension;
};

// Cuts after the last backslash or colon first, so that a dot in a folder name is not taken for
// the extension's: C:\MY.DIR\KIDS gives KIDS and an empty extension. The extension keeps its dot,
// and of several dots the last one counts.
NameParts PartsOf(std::string_view name) {
    const std::size_t slash = name.find_last_of("\\:");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {std::string(name), ""};
    return {std::string(name.substr(0, dot)), std::string(name.substr(dot))};
}

// The zero-padded fields make text order the same as date order, which Prune relies on:
// KIDSDATA.TJR on 5 March 2024 gives KIDSDATA-2024-03-05.TJR.
std::string DatedName(const NameParts& parts, CalendarDate day) {
    char date[16];
    std::snprintf(date, sizeof date, "-%04d-%02d-%02d", day.year, day.month, day.day);
    return parts.stem + date + parts.extension;
}

// True for exactly STEM-YYYY-MM-DD.EXT, digits where the date's digits go.
bool IsDatedName(const std::string& entry, const NameParts& parts) {
    const std::size_t dateLength = std::strlen("-YYYY-MM-DD");
    if (entry.size() != parts.stem.size() + dateLength + parts.extension.size()) return false;
    if (!entry.starts_with(parts.stem) || !entry.ends_with(parts.extension)) return false;
    const std::string date = entry.substr(parts.stem.size(), dateLength);
    for (std::size_t i = 0; i < date.size(); ++i) {
        // Offsets within -YYYY-MM-DD. The digits are not checked against the calendar, so
        // -2024-99-99 passes too.
        const bool dash = i == 0 || i == 5 || i == 8;
        if (dash ? date[i] != '-' : !std::isdigit(static_cast<unsigned char>(date[i]))) return false;
    }
    return true;
}

// Returns false every time, so that a caller can report and fail in one statement.
bool Refused(std::string_view name, const std::string& why) {
    std::fprintf(stderr, "platform: no dated copy of %.*s was kept: %s\n", int(name.size()), name.data(),
                 why.c_str());
    return false;
}

// The backups folder beside `file`, made when missing; empty when it cannot be used.
std::string BackupsFolder(const std::string& file, std::string& why) {
    const std::string folder = sys::FolderOf(file) + "/" + std::string(kDatedCopiesFolder);
    struct stat found {};
    if (::lstat(folder.c_str(), &found) == 0) {
        if (S_ISDIR(found.st_mode)) return folder;
        why = folder + " is not a folder (a link is not followed)";
        return {};
    }
    // errno is still lstat's here: a folder is made only when nothing has the name. If mkdir then
    // fails, errno is mkdir's and the reason below gives that.
    if (errno == ENOENT && ::mkdir(folder.c_str(), 0700) == 0) return folder;
    why = folder + ": " + std::strerror(errno);
    return {};
}

// Deletes the oldest dated copies beyond the number kept; names of any other pattern stay.
void Prune(const std::string& folder, const NameParts& parts) {
    std::vector<std::string> dated;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (IsDatedName(entry->d_name, parts)) dated.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    std::sort(dated.begin(), dated.end());
    // The sizes are compared first because they are unsigned and a short list would wrap around.
    // Two names over the limit give 2, and the two oldest, dated[0] and dated[1], go.
    const std::size_t extra =
        dated.size() > std::size_t(kKeptDatedCopies) ? dated.size() - kKeptDatedCopies : 0;
    for (std::size_t i = 0; i < extra; ++i)
        ::unlink((folder + "/" + dated[i]).c_str());
}

} // namespace

// Copies the file to a temporary in the backups folder and then renames it, so that a partial copy
// does not get the dated name. False means that a copy was due and could not be kept.
bool KeepDatedCopy(std::string_view name, CalendarDate day) {
    const sys::HostPath target = sys::ResolveName(name, sys::Reach::DataFile);
    if (target.error != FileError::None) return Refused(name, "the data file cannot be found");
    struct stat file {};
    // A missing or empty file leaves nothing to copy, which counts as success.
    if (::stat(target.path.c_str(), &file) != 0 || !S_ISREG(file.st_mode) || file.st_size == 0) return true;
    std::string why;
    const std::string folder = BackupsFolder(target.path, why);
    if (folder.empty()) return Refused(name, why);
    const NameParts parts = PartsOf(name);
    const std::string copyPath = folder + "/" + DatedName(parts, day);
    struct stat kept {};
    if (::lstat(copyPath.c_str(), &kept) == 0)
        return true; // the day's copy holds the file before its first change
    sys::RemoveStaleTemporaries(folder);
    int injected = 0;
    sys::InjectedFailure("copy", &injected);
    const sys::TemporaryCopy copy = sys::CopyToTemporary(target.path, folder, injected);
    if (copy.error != FileError::None)
        return Refused(name, "the copy failed (DOS error " + std::to_string(int(copy.error)) + ")");
    if (::rename(copy.path.c_str(), copyPath.c_str()) != 0) {
        // Saved first, since unlink may change errno.
        const int error = errno;
        ::unlink(copy.path.c_str());
        return Refused(name, copyPath + ": " + std::strerror(error));
    }
    sys::FlushFolder(folder);
    // Pruned last, so that the new copy is counted and older ones go only once it is in place.
    Prune(folder, parts);
    return true;
}

} // namespace plat

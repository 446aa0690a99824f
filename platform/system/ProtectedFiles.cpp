#include "platform/system/ProtectedFiles.h"

#include "platform/api/Files.h"
#include "platform/system/Context.h"
#include "platform/system/FileCalls.h"
#include "platform/system/FileIdentity.h"

#include <algorithm>
#include <filesystem>

namespace plat {

void ProtectDataFile(std::string_view name, std::string_view backupName) {
    const sys::HostPath host = sys::ResolveName(name, sys::Reach::DataFile);
    if (host.error != FileError::None) return;
    // Kept absolute, so that the files stay known wherever the current folder goes; compared only when
    // asked, so that a file made later (the first backup) is protected too. The backup lies beside the
    // real file, where the save keeps it.
    const std::string file = std::filesystem::absolute(host.path).string();
    const std::string folder = sys::FolderOf(file);
    std::vector<std::string>& files = sys::ActiveContext().protectedFiles;
    files.push_back(file);
    files.push_back(folder + "/" + sys::MatchEntry(folder, backupName));
    // Every file in the folder of the dated copies (KeepDatedCopy) is the family's too.
    sys::ActiveContext().protectedFolders.push_back(folder + "/" + std::string(kDatedCopiesFolder));
}

namespace sys {

bool IsProtectedDataFile(const std::string& hostPath) {
    const std::vector<std::string>& files = ActiveContext().protectedFiles;
    const std::vector<std::string>& folders = ActiveContext().protectedFolders;
    const std::string folderOfPath = FolderOf(std::filesystem::absolute(hostPath).string());
    return std::any_of(files.begin(), files.end(),
                       [&](const std::string& file) { return SameHostFile(file, hostPath); }) ||
           std::any_of(folders.begin(), folders.end(),
                       [&](const std::string& folder) { return SameHostFile(folder, folderOfPath); });
}

} // namespace sys

} // namespace plat

/*
 * Maps drive letters to host folders and finds the drive that holds a host path. Folders are made
 * canonical when stored, but locate compares plain text, so a path given to it must be in the same
 * form, as Map ensures for the start folder.
 */
#include "platform/system/DriveTable.h"

#include <filesystem>

namespace plat::sys {

namespace {

char UpperLetter(char c) {
    if (c >= 'a' && c <= 'z') return char(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c : 0;
}

// The folder's absolute form with symbolic links and "." / ".." resolved as far as it exists.
std::string Canonical(const std::string& folder) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(folder, error);
    if (error) path = std::filesystem::path(folder).lexically_normal();
    std::string text = path.string();
    // PartsBelow adds its own slash, so a stored one would spoil the comparison; the size test
    // keeps "/" itself.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

// The parts of `path` below `folder`, or empty when `folder` does not hold it.
std::optional<std::vector<std::string>> PartsBelow(const std::string& folder, const std::string& path) {
    if (path == folder) return std::vector<std::string>{};
    // The closing slash keeps "/home/ab" from passing as a path below "/home/a".
    const std::string prefix = folder == "/" ? folder : folder + "/";
    if (path.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::vector<std::string> parts;
    for (const auto& part : std::filesystem::path(path.substr(prefix.size()))) {
        if (!part.empty()) parts.push_back(part.string());
    }
    return parts;
}

} // namespace

DriveTable DriveTable::Map(const std::vector<std::pair<std::string, std::string>>& entries,
                           const std::string& defaultC, const std::string& startFolder) {
    DriveTable table;
    for (const auto& [key, folder] : entries) {
        const char letter = key.size() == 1 ? UpperLetter(key[0]) : 0;
        // When a letter occurs twice, the later valid entry replaces the earlier one.
        if (letter != 0 && !folder.empty() && folder.front() == '/') table.set(letter, folder);
    }
    if (!table.folderOf('C') && !defaultC.empty()) table.set('C', defaultC);
    // This comes after C: is settled, so a start folder inside the default C: gets no drive of its
    // own. Otherwise it takes A:, even from an entry that named A:.
    if (!startFolder.empty() && !table.locate(Canonical(startFolder))) table.set('A', startFolder);
    return table;
}

void DriveTable::set(char letter, const std::string& folder) {
    folders_[letter] = Canonical(folder);
}

std::optional<std::string> DriveTable::folderOf(char letter) const {
    const auto found = folders_.find(UpperLetter(letter));
    if (found == folders_.end()) return std::nullopt;
    return found->second;
}

std::optional<DriveLocation> DriveTable::locate(const std::string& hostPath) const {
    std::optional<DriveLocation> best;
    std::size_t bestLength = 0;
    for (const auto& [letter, folder] : folders_) {
        auto parts = PartsBelow(folder, hostPath);
        // The longest holding folder wins: with C on /data and D on /data/work, the path
        // /data/work/x gives D and the part "x". Two letters for the same folder tie, and the
        // lower letter stays.
        if (parts && (!best || folder.size() > bestLength)) {
            best = DriveLocation{letter, std::move(*parts)};
            bestLength = folder.size();
        }
    }
    return best;
}

} // namespace plat::sys

// Drive letters and the host folders they stand for.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat::sys {

// Where a host path lies on the drives: the drive and the parts below its folder (host names, UTF-8).
struct DriveLocation {
    char drive = 0;
    std::vector<std::string> parts;
    friend bool operator==(const DriveLocation&, const DriveLocation&) = default;
};

class DriveTable {
public:
    DriveTable() = default;

    // The profile's [drives] entries (letter=absolute host folder; others are ignored), C: defaulting
    // to `defaultC` when the entries lack it (and defaultC is not empty), and the start folder as A:
    // when it lies outside every other drive.
    static DriveTable Map(const std::vector<std::pair<std::string, std::string>>& entries,
                          const std::string& defaultC, const std::string& startFolder);

    // The host folder of a drive letter (either case).
    std::optional<std::string> folderOf(char letter) const;
    // The drive whose folder holds the absolute host path; the deepest one when folders nest.
    std::optional<DriveLocation> locate(const std::string& hostPath) const;

private:
    void set(char letter, const std::string& folder);

    std::map<char, std::string> folders_; // canonical absolute paths
};

} // namespace plat::sys

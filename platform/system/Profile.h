// The platform profile file (WIN.INI): where it is, its defaults, and reading its sections.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::sys {

using ProfileEntries = std::vector<std::pair<std::string, std::string>>;

std::string ProfilePath(const std::string& home);
// The folder drive C: stands for unless the profile names another.
std::string DefaultDriveC(const std::string& home);
std::string DefaultProfileText(const std::string& home);

// The largest profile read; a larger one reads as empty.
inline constexpr std::size_t kMaxProfileBytes = 64 * 1024;

// The profile's text; empty when there is none or it cannot be read. One that is not a regular file
// (a folder, a FIFO, a device) or is larger than kMaxProfileBytes reads as empty too, and one line on
// standard error says so.
std::string ReadProfileText(const std::string& path);
// Writes the default profile when there is none, creating the home folder; never replaces one.
// False when it could not be written.
bool WriteDefaultProfile(const std::string& home);

// The key=value lines of every [section] heading of that name (either case), in order; spaces around
// keys and values are dropped, and lines starting with ';' are comments.
ProfileEntries ProfileSection(std::string_view text, std::string_view section);
// The first value of the key (either case) in the section.
std::optional<std::string> ProfileValue(std::string_view text, std::string_view section,
                                        std::string_view key);

} // namespace plat::sys

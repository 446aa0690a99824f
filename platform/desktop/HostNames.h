// Host file names matched the way DOS names are: without regard to the case of A..Z.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace plat::desktop {

// The entry of the folder with that very name, else the first (in byte order) whose name differs from
// it only in the case of A..Z; empty when there is none or the folder cannot be read.
std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& folder,
                                                           std::string_view name);

// The path with every part matched that way from the root down; empty when a part has no match.
std::optional<std::filesystem::path> ResolveIgnoringCase(const std::filesystem::path& absolute);

} // namespace plat::desktop

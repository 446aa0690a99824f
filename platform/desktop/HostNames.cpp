/*
 * Finds files on a case-sensitive host by names whose case may differ. ResolveIgnoringCase walks a
 * path from its root, handing each part to FindEntryIgnoringCase with the folder resolved so far.
 */
#include "platform/desktop/HostNames.h"

#include "platform/desktop/TextCase.h"

#include <algorithm>

namespace plat::desktop {

std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& folder,
                                                           std::string_view name) {
    std::error_code ec;
    std::filesystem::path exact = folder / std::string(name);
    if (std::filesystem::exists(exact, ec)) return exact;
    std::optional<std::string> best;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // Directory order is unspecified, so the smallest match is kept: of "Readme" and "README",
        // "README" wins.
        if (EqualIgnoringCase(entry, name) && (!best || entry < *best)) best = entry;
    }
    if (!best) return std::nullopt;
    return folder / *best;
}

std::optional<std::filesystem::path> ResolveIgnoringCase(const std::filesystem::path& absolute) {
    std::error_code ec;
    if (std::filesystem::exists(absolute, ec)) return absolute;
    if (!absolute.is_absolute()) return std::nullopt;
    std::filesystem::path resolved = absolute.root_path();
    // Each match replaces the asked spelling, so the next search opens a folder that exists.
    for (const auto& part : absolute.relative_path()) {
        auto found = FindEntryIgnoringCase(resolved, part.string());
        if (!found) return std::nullopt;
        resolved = *found;
    }
    return resolved;
}

} // namespace plat::desktop

// The reading of a profile's text: its sections and their key=value lines (platform/system/Profile.h).
// Apart from the profile's file, so that what reads outside text needs nothing of the disk.
#include "platform/system/Profile.h"

namespace plat::sys {

namespace {

// Only the back loses a '\r', so lines ended by CR LF read like those ended by LF alone.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Folds the letters a to z only; other bytes must be equal as they stand.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

} // namespace

ProfileEntries ProfileSection(std::string_view text, std::string_view section) {
    ProfileEntries entries;
    bool inSection = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // A last line without a newline takes all the rest: npos + 1 would wrap to 0, remove
        // nothing and loop without end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            // For `[ Drives ]`, close is 9 and the eight characters from index 1 trim to `Drives`.
            // A heading without ']' names no section, so the lines under it are skipped until the
            // next heading.
            inSection =
                close != std::string_view::npos && SameIgnoringCase(Trim(line.substr(1, close - 1)), section);
            continue;
        }
        const auto equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        // Splits at the first '=', so a value may hold more of them; the key or the value may be
        // empty.
        entries.emplace_back(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    }
    return entries;
}

std::optional<std::string> ProfileValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
    for (auto& [name, value] : ProfileSection(text, section)) {
        if (SameIgnoringCase(name, key)) return value;
    }
    return std::nullopt;
}

} // namespace plat::sys

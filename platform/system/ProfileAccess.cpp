// Reading the platform profile for programs (platform/api/Profile.h).
#include "platform/api/Profile.h"

#include "platform/system/Context.h"
#include "platform/system/Cp1252.h"
#include "platform/system/Profile.h"

namespace plat {

// The profile is read from disk on each call, so an edit to it shows at the next one.
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view fallback) {
    const std::string& home = sys::ActiveContext().settings.home;
    if (home.empty()) return std::string(fallback);
    const std::string text = sys::ReadProfileText(sys::ProfilePath(home));
    const std::optional<std::string> value = sys::ProfileValue(text, section, key);
    // Only an absent key gives the fallback: a line "key=" gives an empty string. A missing file
    // reads as empty text and so ends here too.
    if (!value) return std::string(fallback);
    sys::Result<std::string> windows = sys::Utf8ToCp1252(*value);
    // A value that cannot be converted is returned with its bytes unchanged.
    return windows ? *windows : *value;
}

} // namespace plat

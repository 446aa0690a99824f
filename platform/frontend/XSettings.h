// The desktop's settings as X11 desktops publish them (the XSETTINGS protocol of freedesktop.org): the
// settings manager keeps them in one property, a list of named integers, strings and colours. The
// desktop's double-click time is the integer "Net/DoubleClickTime", in milliseconds.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace plat::frontend {

inline constexpr std::string_view XSettingsDoubleClickTime = "Net/DoubleClickTime";

// The integer setting `name` in the property's bytes; nothing when it is missing, is not an integer or
// the bytes are malformed.
std::optional<int> FindXSettingsInteger(std::span<const unsigned char> property, std::string_view name);

} // namespace plat::frontend

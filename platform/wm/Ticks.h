// Tick counts are milliseconds in 32 bits, so they wrap after 49.7 days of uptime. Two of them compare by
// their difference taken as signed, which is right across the wrap while they lie within 24.8 days of
// each other (a timer's interval is an int of milliseconds).
#pragma once

#include <cstdint>

namespace plat::wm {

constexpr bool TickReached(std::uint32_t now, std::uint32_t due) {
    return std::int32_t(now - due) >= 0;
}

// Milliseconds from now until due; 0 once it is reached.
constexpr std::uint32_t TicksUntil(std::uint32_t now, std::uint32_t due) {
    return TickReached(now, due) ? 0 : due - now;
}

} // namespace plat::wm
